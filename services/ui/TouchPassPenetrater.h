#pragma once
// On an object of the engine's own UI that must not swallow input: every pointer, selection and
// drag event it receives goes on to the next object under the pointer that handles that kind.
#include <vector>

#include "framework/input/PassVisits.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

class TouchPassPenetrater : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerEnterHandler,
                            public engine::ISelectHandler,
                            public engine::IDeselectHandler,
                            public engine::ISubmitHandler,
                            public engine::IMoveHandler,
                            public engine::IInitializePotentialDragHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IScrollHandler {
public:
    static constexpr const char* SubmitButton = "Submit";

    engine::Handle<engine::GameObject> dragTarget;

    void OnPointerClick(engine::PointerEventData& e) override { PassEvent(e, &IPointerClickHandler::OnPointerClick); }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override { PassEvent(e, &IPointerUpHandler::OnPointerUp); }
    void OnPointerEnter(engine::PointerEventData& e) override { PassEvent(e, &IPointerEnterHandler::OnPointerEnter); }
    void OnSelect(engine::BaseEventData& e) override { PassEvent(e, &ISelectHandler::OnSelect); }
    void OnDeselect(engine::BaseEventData& e) override { PassEvent(e, &IDeselectHandler::OnDeselect); }
    void OnSubmit(engine::BaseEventData& e) override { PassEvent(e, &ISubmitHandler::OnSubmit); }
    void OnMove(engine::AxisEventData& e) override { PassEvent(e, &IMoveHandler::OnMove); }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override { PassEvent(e, &IBeginDragHandler::OnBeginDrag); }
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

    // Walks what lies under the pointer, skipping the object the pointer is on (else its drag
    // object); the first handler of the kind, on a hit object or its nearest ancestor, receives the
    // event and is answered. A handler that is itself a pass-through, or a hit object that blocks
    // raycasts without handling, ends the walk with none. Events without a pointer (selection,
    // submit, move) have nothing under them and go nowhere.
    template <class H, class D, class E>
    engine::GameObject* PassEvent(E& eventData, void (H::*kind)(D&)) {
        auto* pointer = dynamic_cast<engine::PointerEventData*>(&eventData);
        if (!pointer) return nullptr;
        engine::Handle<engine::GameObject> skip = pointer->pointerCurrentRaycast.gameObject;
        if (!skip.Alive()) skip = pointer->pointerDrag;
        Raycast(*pointer);
        // Stacked pass-throughs could hand the event round for ever: whoever had it once is passed.
        PassVisits visits;
        visits.Visit(skip.Get());
        visits.Visit(gameObject());
        // The delivery is the walk's last step, so a handler that raycasts through this component
        // again cannot change the list under it.
        for (const engine::RaycastResult& r : raycastResults) {
            engine::GameObject* obj = r.gameObject.Get();
            if (!obj || r.gameObject == skip) continue;
            engine::GameObject* handler = engine::ExecuteEvents::GetEventHandler<H>(obj);
            if (!handler) {
                if (BlocksRaycasts(obj)) return nullptr;
                continue;
            }
            if (handler->GetComponent<TouchPassPenetrater>()) return nullptr;
            if (!visits.Visit(handler)) continue;
            engine::ExecuteEvents::Execute(handler, eventData, kind);
            return handler;
        }
        return nullptr;
    }

    // Reused by every hand-on.
    std::vector<engine::RaycastResult> raycastResults;

private:
    void Raycast(const engine::PointerEventData& eventData);
    static bool BlocksRaycasts(const engine::GameObject* obj);
};

}  // namespace tovrane
