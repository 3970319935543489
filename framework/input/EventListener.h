/*
 * Maps fifteen handler interfaces one to one onto callback fields. A caller gets the listener
 * through the attach operations and fills the fields it wants; from then on each event invokes its
 * own field, and nothing is timed, filtered or remembered. Event data travels by reference, so all
 * targets of a field work on the same object and see changes made by earlier ones.
 */
#pragma once
// Turns each event of the engine's event system on an object into a callback field, so code can
// attach handlers to any object without a component of its own. An empty field ignores its event.
#include "framework/input/EventCallback.h"
#include "framework/input/ListenerAttach.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

// Carries no connector mark, so an EventConnector at the end of its chain on the same object hands
// events to this listener while it is active and enabled.
class EventListener : public engine::Component,
                      public input_detail::ListenerAttach<EventListener>,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IDropHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IScrollHandler,
                      public engine::ISubmitHandler,
                      public engine::ISelectHandler,
                      public engine::IDeselectHandler,
                      public engine::IUpdateSelectedHandler {
public:
    PointerEventCallback onClickDown;
    PointerEventCallback onClickUp;
    // Hears each click event, whatever its clickCount. Unlike ClickListener, it does not hold back
    // the click that follows a long press.
    PointerEventCallback onClick;
    PointerEventCallback onInitializePotentialDrag;
    PointerEventCallback onBeginDrag;
    PointerEventCallback onDrag;
    PointerEventCallback onEndDrag;
    PointerEventCallback onDrop;
    PointerEventCallback onPointerEnter;
    PointerEventCallback onPointerExit;
    PointerEventCallback onScroll;
    // This field and the three below carry BaseEventData, so a target written for pointer events
    // does not fit them.
    SelectEventCallback onSubmit;
    SelectEventCallback onSelect;
    SelectEventCallback onDeselect;
    SelectEventCallback onUpdateSelect;
    // boxCollider2D and boxCollider come with the attach operations.

    // All fifteen fields empty; also when the component is destroyed.
    void ClearAllEvent();

    // The handlers are public, so an event can also be fed in by a direct call, with the same
    // effect as one from the engine.
    void OnPointerDown(engine::PointerEventData& e) override { onClickDown.Invoke(e); }
    void OnPointerUp(engine::PointerEventData& e) override { onClickUp.Invoke(e); }
    void OnPointerClick(engine::PointerEventData& e) override { onClick.Invoke(e); }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { onInitializePotentialDrag.Invoke(e); }
    void OnBeginDrag(engine::PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(engine::PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(engine::PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnDrop(engine::PointerEventData& e) override { onDrop.Invoke(e); }
    void OnPointerEnter(engine::PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(engine::PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnScroll(engine::PointerEventData& e) override { onScroll.Invoke(e); }
    void OnSubmit(engine::BaseEventData& e) override { onSubmit.Invoke(e); }
    void OnSelect(engine::BaseEventData& e) override { onSelect.Invoke(e); }
    void OnDeselect(engine::BaseEventData& e) override { onDeselect.Invoke(e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { onUpdateSelect.Invoke(e); }

protected:
    // Releases the targets, and whatever they hold, without waiting for the component's memory to
    // go.
    void OnDestroy() override { ClearAllEvent(); }
};

}  // namespace tovrane
