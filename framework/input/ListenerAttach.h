#pragma once
// The attach steps both world listeners share.
#include "framework/object/ObjectUtil.h"
#include "platform/engine/GameObject.h"

namespace tovrane::input_detail {

// The object's listener L (added when missing), after adding a collider C when asked and missing.
template <class L, class C>
L* GetWithCollider(engine::GameObject* obj, bool addCollider) {
    if (obj && addCollider && !obj->GetComponent<C>()) obj->AddComponent<C>();
    return ObjectUtil::GetOrAddComponent<L>(obj);
}

// The collider kept in slot while it lives; else a new one on obj, kept there.
template <class C>
C* OwnCollider(engine::Handle<C>& slot, engine::GameObject* obj) {
    if (C* own = slot.Get()) return own;
    slot = obj->AddComponent<C>();
    return slot.Get();
}

}  // namespace tovrane::input_detail
