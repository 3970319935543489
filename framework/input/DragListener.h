/*
 * Maps nine handler interfaces one to one onto callback fields. A caller gets the listener through
 * the attach operations and fills the fields it wants; each event then goes straight to its field,
 * with no state kept between events.
 */
#pragma once
// Turns the engine's drag, press and selection events on a world object into callback fields.
#include "framework/input/EventCallback.h"
#include "framework/input/ListenerAttach.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/Physics.h"

namespace tovrane {

// ListenerAttach is given this class as its parameter, so Get and the GetForm calls return a
// DragListener and the collider calls can reach this component's object.
class DragListener : public engine::Component,
                     public input_detail::ListenerAttach<DragListener>,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IUpdateSelectedHandler {
public:
    PointerEventCallback onInitializePotentialDrag;
    PointerEventCallback onBeginDrag;
    PointerEventCallback onDrag;
    PointerEventCallback onEndDrag;
    PointerEventCallback onDrop;
    // Hears the pointer going down, with no check that a click follows; onClickUp likewise hears
    // the pointer going up.
    PointerEventCallback onClickDown;
    PointerEventCallback onClickUp;
    PointerEventCallback onClick;
    // The only field here whose targets receive BaseEventData instead of PointerEventData.
    SelectEventCallback onUpdateSelect;
    // boxCollider2D and boxCollider come with the attach operations.

    void ClearAllEvent();

    void OnInitializePotentialDrag(engine::PointerEventData& e) override { onInitializePotentialDrag.Invoke(e); }
    void OnBeginDrag(engine::PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(engine::PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(engine::PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnDrop(engine::PointerEventData& e) override { onDrop.Invoke(e); }
    void OnPointerDown(engine::PointerEventData& e) override { onClickDown.Invoke(e); }
    void OnPointerUp(engine::PointerEventData& e) override { onClickUp.Invoke(e); }
    void OnPointerClick(engine::PointerEventData& e) override { onClick.Invoke(e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { onUpdateSelect.Invoke(e); }

protected:
    // Targets are dropped with the component, so a handler called during the rest of its teardown
    // invokes nothing.
    void OnDestroy() override { ClearAllEvent(); }
};

}  // namespace tovrane
