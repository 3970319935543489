#pragma once
// A keyed list of object references set up with a template. The entries are looked up through
// `lookup`, which is filled from `data` after loading (OnAfterDeserialize) or by SetData.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

enum class ReferenceCollectorType : std::int32_t {
    GameObject = 0,
    Transform = 1,  // the referenced object is the transform's scene object
    Rigidbody = 2,
    BoxCollider = 3,
    Rigidbody2D = 4,
    BoxCollider2D = 5,
    MeshFilter = 6,
    MeshRenderer = 7,
    SpriteRenderer = 8,
    Animator = 9,
    SkeletonAnimation = 10,
};

struct ReferenceCollectorData {
    std::int32_t index = 0;
    std::string key;
    engine::Handle<engine::Object> obj;
    ReferenceCollectorType type = ReferenceCollectorType::GameObject;

    // The scene object behind the entry; none when it is gone or of another kind than its type says.
    engine::GameObject* GetSceneObject() const;
};

struct ReferenceKeyComparer {
    bool operator()(const ReferenceCollectorData& a, const ReferenceCollectorData& b) const { return a.key < b.key; }
};
struct ReferenceIndexComparer {
    bool operator()(const ReferenceCollectorData& a, const ReferenceCollectorData& b) const {
        return a.index < b.index;
    }
};

class ReferenceCollectorMB : public engine::Component {
public:
    bool isAutoDestroy = false;
    std::vector<ReferenceCollectorData> data;
    std::unordered_map<std::string, engine::Handle<engine::Object>> lookup;

    engine::Object* Get(const std::string& key) const;
    template <class T>
    T* Get(const std::string& key) const {
        return dynamic_cast<T*>(Get(key));
    }

    // Sets the entries and refreshes the lookup from them.
    void SetData(std::vector<ReferenceCollectorData> entries);
    void OnBeforeSerialize() {}
    // Fills the lookup from the entries; the first entry of a key wins.
    void OnAfterDeserialize();
    // Empties both and destroys this component, while it is alive.
    void Dispose();

protected:
    void Awake() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ReferenceCollectorMB>(*this); }
};

}  // namespace tovrane
