/*
 * Implements two pass-through components, one for clicks and one for drags, which can be attached
 * and removed independently. Each handler gives RaycastUtil the event, the interface method to
 * call below and the component's own isPenetrateOnce. Attaching goes through get-or-add, and
 * removal through one shared helper.
 */
#include "framework/input/Penetraters.h"

#include "framework/input/RaycastUtil.h"
#include "framework/object/ObjectUtil.h"

namespace tovrane {

namespace {
// T selects which component goes, so removing one kind leaves the other on the object. A null
// object or a missing component is a no-op.
template <class T>
void RemoveFrom(engine::GameObject* obj) {
    if (!obj) return;
    if (T* c = obj->GetComponent<T>()) engine::Object::Destroy(c);
}
}  // namespace

ClickPenetrater* ClickPenetrater::Add(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<ClickPenetrater>(obj); }
ClickPenetrater* ClickPenetrater::Add(engine::Component* c) { return ObjectUtil::GetOrAddComponent<ClickPenetrater>(c); }
void ClickPenetrater::Remove(engine::GameObject* obj) { RemoveFrom<ClickPenetrater>(obj); }
// A null component becomes a null object here, which RemoveFrom ignores.
void ClickPenetrater::Remove(engine::Component* c) { RemoveFrom<ClickPenetrater>(c ? c->gameObject() : nullptr); }

// Naming the interface method tells the pass which handler type to call, so a press below arrives
// as a press.
void ClickPenetrater::OnPointerDown(engine::PointerEventData& e) {
    RaycastUtil::PassClickBelow(e, &engine::IPointerDownHandler::OnPointerDown, isPenetrateOnce);
}
void ClickPenetrater::OnPointerUp(engine::PointerEventData& e) {
    RaycastUtil::PassClickBelow(e, &engine::IPointerUpHandler::OnPointerUp, isPenetrateOnce);
}
void ClickPenetrater::OnPointerClick(engine::PointerEventData& e) {
    RaycastUtil::PassClickBelow(e, &engine::IPointerClickHandler::OnPointerClick, isPenetrateOnce);
}

DragPenetrater* DragPenetrater::Add(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<DragPenetrater>(obj); }
DragPenetrater* DragPenetrater::Get(engine::Component* c) { return ObjectUtil::GetOrAddComponent<DragPenetrater>(c); }
void DragPenetrater::Remove(engine::GameObject* obj) { RemoveFrom<DragPenetrater>(obj); }
void DragPenetrater::Remove(engine::Component* c) { RemoveFrom<DragPenetrater>(c ? c->gameObject() : nullptr); }

// Begin, move and end are passed separately, each as its own call with the current
// isPenetrateOnce.
void DragPenetrater::OnBeginDrag(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IBeginDragHandler::OnBeginDrag, isPenetrateOnce);
}
void DragPenetrater::OnDrag(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IDragHandler::OnDrag, isPenetrateOnce);
}
void DragPenetrater::OnEndDrag(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IEndDragHandler::OnEndDrag, isPenetrateOnce);
}

}  // namespace tovrane
