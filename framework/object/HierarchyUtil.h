#pragma once
#include <string>
#include <string_view>

#include "framework/object/ObjectUtil.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

class HierarchyUtil {
public:
    static bool IsNull(const engine::Object* obj) { return !obj || !obj->IsAlive(); }
    // Only onto a live parent; worldPositionStays false keeps the local placement.
    static void SetParent(engine::GameObject* obj, engine::GameObject* parent, bool worldPositionStays = false);
    static void SetParent(engine::GameObject* obj, engine::Transform* parent, bool worldPositionStays = false);
    // Itself and its active descendants.
    static void SetLayerDeep(engine::GameObject* obj, std::string_view layerName);
    static void SetLayerDeep(engine::GameObject* obj, int layer);
    static void DestroyChildren(engine::GameObject* obj);
    template <class T>
    static T* GetOrAdd(engine::GameObject* obj) {
        return ObjectUtil::GetOrAddComponent<T>(obj);
    }
    static std::string FullPath(const engine::GameObject* obj);
    // The path below root; empty for root itself and for an object outside it.
    static std::string RelativePath(const engine::GameObject* root, const engine::GameObject* obj);
};

}  // namespace tovrane
