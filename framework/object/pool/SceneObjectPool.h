#pragma once
// Scene objects cloned from one template and reused: a taken object is active (under getRoot, else
// the template's parent), a free one inactive (under releaseRoot). The pool grows by one clone when
// nothing is free and never shrinks by itself. Main thread only.
#include <functional>
#include <string_view>
#include <vector>

#include "framework/object/pool/PoolRoots.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace tovrane {

class SceneObjectPool {
public:
    using Callback = std::function<void(engine::GameObject*)>;
    // The asset side's loader, asked for the template stored under a path; null when it is missing.
    using TemplateLoader = std::function<engine::GameObject*(std::string_view assetPath)>;

    // Starts over with no tracked objects; objects tracked before are left where they are.
    void Init(engine::GameObject* templateObject, engine::Transform* releaseRoot, engine::Transform* getRoot);
    // The same with the template loaded by asset path; a missing asset is logged and leaves no template.
    void Init(const TemplateLoader& loader, std::string_view assetPath, engine::Transform* releaseRoot,
              engine::Transform* getRoot);
    void SetCallbacks(Callback onCreate, Callback onGet, Callback onRelease);

    // The free object nearest the end of the list, else a new clone; null (logged) without a template.
    engine::GameObject* Get();
    // Objects the pool did not make are ignored; a second release of a free one changes nothing.
    void Release(engine::GameObject* obj);
    bool Contains(const engine::GameObject* obj) const;
    void ReleaseAll();
    // Destroys every tracked object (at the end of the frame) and forgets them.
    void Clear();

    engine::GameObject* templateObject() const { return template_.Get(); }
    const PoolRoots& roots() const { return roots_; }
    int countAll() const { return countAll_; }
    int countInactive() const { return countInactive_; }
    int countActive() const { return countAll_ - countInactive_; }

private:
    struct Entry {
        engine::Handle<engine::GameObject> object;
        // Counted in countInactive; kept apart from the active flag so that someone else toggling
        // the object cannot push the counters off the number of free objects.
        bool released = false;
    };

    int IndexOf(const engine::GameObject* obj) const;
    void Drop(int index);
    void ReleaseAt(int index);

    PoolRoots roots_;
    Callback onCreate_;
    Callback onGet_;
    Callback onRelease_;
    std::vector<Entry> objects_;
    engine::Handle<engine::GameObject> template_;
    int countAll_ = 0;
    int countInactive_ = 0;
};

}  // namespace tovrane
