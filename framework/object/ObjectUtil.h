#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/ObjectCloner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class ObjectUtil {
public:
    static engine::GameObject* Clone(const engine::GameObject* original, engine::GameObject* parent = nullptr);
    // Destroys when still alive; a dead or absent object is left alone.
    static void DestroySafe(engine::Object* obj);
    static void DestroySafe(engine::Object* obj, float delaySeconds);
    static bool HasTag(const engine::GameObject* obj, std::string_view tag);
    static void KeepAcrossScenes(engine::GameObject* obj);
    static int InstanceId(const engine::Object* obj);
    static std::size_t HashOf(const engine::Object* obj);

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* obj) {
        if (!obj) return nullptr;
        if (T* c = obj->GetComponent<T>()) return c;
        return obj->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(engine::Component* component) {
        return component ? GetOrAddComponent<T>(component->gameObject()) : nullptr;
    }

    // Depth-first: itself, then each child in order.
    static engine::GameObject* FindDeep(engine::GameObject* obj, const std::string& name);
    // Appends every object below node whose name is listed; stops descending once all were found.
    static void CollectNamed(const std::vector<std::string>& names, engine::GameObject* node,
                             std::vector<engine::GameObject*>& results);
    static void SetSortingOrderDeep(engine::GameObject* obj, int order);
    static engine::SpriteRenderer* CreateSpriteObject(std::shared_ptr<engine::Sprite> sprite, int order);
    static engine::GameObject* CreatePrimitive(engine::PrimitiveType kind);
    static float PlaybackSeconds(const engine::AudioSource* source);

    // A copy through the JSON record rules (ObjectCloner): T declares its fields as a JSON record.
    template <typename T>
    static T DeepCopy(const T& value) {
        return ObjectCloner::Clone(value);
    }
    template <typename T>
    static std::weak_ptr<T> MakeWeakReference(const std::shared_ptr<T>& obj) {
        return obj;
    }
    static std::pair<std::int32_t, std::int32_t> MakePair(std::int32_t a, std::int32_t b) { return {a, b}; }
};

}  // namespace tovrane
