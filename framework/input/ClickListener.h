#pragma once
// Turns the engine's pointer events on a world object into callback fields, with a long press
// (held for longPressDuration of game time) and a double click (the event system's click count 2).
#include "framework/input/EventCallback.h"
#include "framework/input/ListenerAttach.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/Physics.h"

namespace tovrane {

class ClickListener : public engine::Component,
                      public input_detail::ListenerAttach<ClickListener>,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    PointerEventCallback onPointerEnter;
    PointerEventCallback onPointerExit;
    PointerEventCallback onClickDown;
    PointerEventCallback onClickUp;
    PointerEventCallback onClick;
    PointerEventCallback onDblClick;
    SceneObjectCallback onLongPress;  // hears the listener's own object
    PointerEventCallback onLongPressUp;
    float longPressDuration = 1;
    bool isPointerDown = false;
    bool isLongPressFired = false;
    float pointerDownTime = 0;
    // boxCollider2D and boxCollider come with the attach operations.

    void ClearAllEvent();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDestroy() override { ClearAllEvent(); }
};

}  // namespace tovrane
