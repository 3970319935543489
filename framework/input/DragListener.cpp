#include "framework/input/DragListener.h"

#include "framework/input/ListenerAttach.h"

namespace tovrane {

DragListener* DragListener::Get(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<DragListener>(obj); }
DragListener* DragListener::Get(engine::Component* component) {
    return component ? Get(component->gameObject()) : nullptr;
}
DragListener* DragListener::GetForm2D(engine::GameObject* obj, bool addCollider) {
    return input_detail::GetWithCollider<DragListener, engine::BoxCollider2D>(obj, addCollider);
}
DragListener* DragListener::GetForm2D(engine::Component* component, bool addCollider) {
    return component ? GetForm2D(component->gameObject(), addCollider) : nullptr;
}
DragListener* DragListener::GetForm3D(engine::GameObject* obj, bool addCollider) {
    return input_detail::GetWithCollider<DragListener, engine::BoxCollider>(obj, addCollider);
}
DragListener* DragListener::GetForm3D(engine::Component* component, bool addCollider) {
    return component ? GetForm3D(component->gameObject(), addCollider) : nullptr;
}

engine::BoxCollider2D* DragListener::GetBoxCollider2D() { return input_detail::OwnCollider(boxCollider2D, gameObject()); }
engine::BoxCollider* DragListener::GetBoxCollider() { return input_detail::OwnCollider(boxCollider, gameObject()); }

void DragListener::ClearAllEvent() {
    onInitializePotentialDrag.Clear();
    onBeginDrag.Clear();
    onDrag.Clear();
    onEndDrag.Clear();
    onDrop.Clear();
    onClickDown.Clear();
    onClickUp.Clear();
    onClick.Clear();
    onUpdateSelect.Clear();
}

}  // namespace tovrane
