/*
 * Forwards each event to RaycastUtil together with the handler method to call on the objects
 * below. Press, release and click go through PassClickBelow; drag and scroll go through
 * PassDragBelow. The component keeps no record of its own between events.
 */
#include "framework/input/EventPenetrater.h"

#include "framework/input/RaycastUtil.h"
#include "framework/object/ObjectUtil.h"

namespace tovrane {

EventPenetrater* EventPenetrater::Get(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<EventPenetrater>(obj); }
EventPenetrater* EventPenetrater::Get(engine::Component* c) { return ObjectUtil::GetOrAddComponent<EventPenetrater>(c); }

// Does nothing for a null object or one without this component.
void EventPenetrater::Remove(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* c = obj->GetComponent<EventPenetrater>()) engine::Object::Destroy(c);
}
// The conditional has type GameObject*, so even a null component picks the overload above and ends
// at its null test.
void EventPenetrater::Remove(engine::Component* c) { Remove(c ? c->gameObject() : nullptr); }

// isPenetrateOnce is read at each event, so a change between press and release applies to the
// release.
void EventPenetrater::OnPointerDown(engine::PointerEventData& e) {
    RaycastUtil::PassClickBelow(e, &engine::IPointerDownHandler::OnPointerDown, isPenetrateOnce);
}
void EventPenetrater::OnPointerUp(engine::PointerEventData& e) {
    RaycastUtil::PassClickBelow(e, &engine::IPointerUpHandler::OnPointerUp, isPenetrateOnce);
}
void EventPenetrater::OnPointerClick(engine::PointerEventData& e) {
    RaycastUtil::PassClickBelow(e, &engine::IPointerClickHandler::OnPointerClick, isPenetrateOnce);
}
void EventPenetrater::OnBeginDrag(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IBeginDragHandler::OnBeginDrag, isPenetrateOnce);
}
void EventPenetrater::OnDrag(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IDragHandler::OnDrag, isPenetrateOnce);
}
void EventPenetrater::OnEndDrag(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IEndDragHandler::OnEndDrag, isPenetrateOnce);
}
// Scroll shares the drag route, not the click route.
void EventPenetrater::OnScroll(engine::PointerEventData& e) {
    RaycastUtil::PassDragBelow(e, &engine::IScrollHandler::OnScroll, isPenetrateOnce);
}

}  // namespace tovrane
