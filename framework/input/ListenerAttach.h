#pragma once
// The attach operations both world listeners share: get or add the listener (after a box collider
// when asked), and the box colliders a listener adds for itself.
#include "framework/object/ObjectUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"

namespace tovrane::input_detail {

template <class Self>
class ListenerAttach {
public:
    engine::Handle<engine::BoxCollider2D> boxCollider2D;
    engine::Handle<engine::BoxCollider> boxCollider;

    static Self* Get(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<Self>(obj); }
    static Self* Get(engine::Component* component) { return component ? Get(component->gameObject()) : nullptr; }
    // With addCollider, first adds a 2-D (3-D) box collider unless the object has one.
    static Self* GetForm2D(engine::GameObject* obj, bool addCollider) {
        return GetWith<engine::BoxCollider2D>(obj, addCollider);
    }
    static Self* GetForm2D(engine::Component* component, bool addCollider) {
        return component ? GetForm2D(component->gameObject(), addCollider) : nullptr;
    }
    static Self* GetForm3D(engine::GameObject* obj, bool addCollider) {
        return GetWith<engine::BoxCollider>(obj, addCollider);
    }
    static Self* GetForm3D(engine::Component* component, bool addCollider) {
        return component ? GetForm3D(component->gameObject(), addCollider) : nullptr;
    }

    // The collider this listener added while it lives; else a new one (also beside an existing one).
    engine::BoxCollider2D* GetBoxCollider2D() { return Own(boxCollider2D); }
    engine::BoxCollider* GetBoxCollider() { return Own(boxCollider); }

private:
    template <class C>
    static Self* GetWith(engine::GameObject* obj, bool addCollider) {
        if (obj && addCollider && !obj->GetComponent<C>()) obj->AddComponent<C>();
        return Get(obj);
    }
    template <class C>
    C* Own(engine::Handle<C>& slot) {
        if (C* own = slot.Get()) return own;
        slot = static_cast<Self*>(this)->gameObject()->template AddComponent<C>();
        return slot.Get();
    }
};

}  // namespace tovrane::input_detail
