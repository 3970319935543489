/*
 * Hands pointer events to a linked ClickListener by calling its handlers directly, and supplies
 * the get-or-add entry points of the three connector types. The forwarding bodies sit here because
 * the header only declares ClickListener. Press state stays in the listener, whose own Update
 * times the long press.
 */
#include "framework/input/Connectors.h"

#include "framework/input/ClickListener.h"
#include "framework/object/ObjectUtil.h"

namespace tovrane {

ClickConnector* ClickConnector::Get(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<ClickConnector>(obj); }
ClickConnector* ClickConnector::Get(engine::Component* c) { return ObjectUtil::GetOrAddComponent<ClickConnector>(c); }
DragConnector* DragConnector::Get(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<DragConnector>(obj); }
DragConnector* DragConnector::Get(engine::Component* c) { return ObjectUtil::GetOrAddComponent<DragConnector>(c); }
EventConnector* EventConnector::Get(engine::GameObject* obj) { return ObjectUtil::GetOrAddComponent<EventConnector>(obj); }
EventConnector* EventConnector::Get(engine::Component* c) { return ObjectUtil::GetOrAddComponent<EventConnector>(c); }

// The listener's own steps run with this connector's record, as if on the listener's object.
void ClickConnector::OnPointerEnter(engine::PointerEventData& e) {
    // The handle is asked again for each event, so the link may be set, changed or lost between
    // two events.
    if (ClickListener* l = listener.Get()) l->OnPointerEnter(e);
}
// Ends the listener's running press, even one begun through another connector that shares the
// listener.
void ClickConnector::OnPointerExit(engine::PointerEventData& e) {
    if (ClickListener* l = listener.Get()) l->OnPointerExit(e);
}
void ClickConnector::OnPointerDown(engine::PointerEventData& e) {
    if (ClickListener* l = listener.Get()) l->OnPointerDown(e);
}
void ClickConnector::OnPointerUp(engine::PointerEventData& e) {
    if (ClickListener* l = listener.Get()) l->OnPointerUp(e);
}
void ClickConnector::OnPointerClick(engine::PointerEventData& e) {
    if (ClickListener* l = listener.Get()) l->OnPointerClick(e);
}

}  // namespace tovrane
