/*
 * Sends the events it receives on to what lies beneath, through the header's PassEvent walk, and
 * supplies that walk's raycast and blocking test. The object that takes the potential-drag event
 * is remembered, and drag, scroll and end-drag then go straight to it without a new raycast.
 */
#include "services/ui/TouchPassPenetrater.h"

#include "platform/engine/Input.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

void TouchPassPenetrater::Raycast(const engine::PointerEventData& eventData) {
    // Emptied first, so that without a current event system PassEvent sees no hits instead of the
    // last event's.
    raycastResults.clear();
    if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(eventData, raycastResults);
}

bool TouchPassPenetrater::BlocksRaycasts(const engine::GameObject* obj) {
    const auto* g = obj->GetComponent<engine::Graphic>();
    return g && g->enabled() && g->raycastTarget;
}

void TouchPassPenetrater::OnPointerDown(engine::PointerEventData& e) {
    PassEvent(e, &IPointerDownHandler::OnPointerDown);
    // The submit goes to the object the event's own raycast names, not to the handler PassEvent
    // chose.
    if (engine::Input::GetButtonDown(SubmitButton))
        engine::ExecuteEvents::Execute(e.pointerCurrentRaycast.gameObject.Get(), e, &engine::ISubmitHandler::OnSubmit);
}

void TouchPassPenetrater::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // Replaces the former target, with null when the walk found no handler.
    dragTarget = PassEvent(e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void TouchPassPenetrater::OnDrag(engine::PointerEventData& e) {
    engine::ExecuteEvents::Execute(dragTarget.Get(), e, &engine::IDragHandler::OnDrag);
}

void TouchPassPenetrater::OnScroll(engine::PointerEventData& e) {
    engine::ExecuteEvents::Execute(dragTarget.Get(), e, &engine::IScrollHandler::OnScroll);
}

void TouchPassPenetrater::OnEndDrag(engine::PointerEventData& e) {
    engine::ExecuteEvents::Execute(dragTarget.Get(), e, &engine::IEndDragHandler::OnEndDrag);
    dragTarget.Reset();
}

}  // namespace tovrane
