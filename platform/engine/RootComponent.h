#pragma once
// A library's own root object, kept across scene loads, holding one component of its kind.
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tovrane::engine {

// The component on the top-level object of that name in the current engine, made when missing.
// None without a current engine.
template <class T>
T* EnsureRootComponent(std::string_view rootName) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (GameObject* root : engine->roots())
        if (root->name() == rootName)
            if (T* existing = root->GetComponent<T>()) return existing;
    GameObject* obj = GameObject::Create(std::string(rootName));
    Object::DontDestroyOnLoad(obj);
    return obj->AddComponent<T>();
}

}  // namespace tovrane::engine
