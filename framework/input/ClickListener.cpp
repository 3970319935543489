#include "framework/input/ClickListener.h"

#include "framework/clock/TimeSource.h"

namespace tovrane {

void ClickListener::ClearAllEvent() {
    onPointerEnter.Clear();
    onPointerExit.Clear();
    onClickDown.Clear();
    onClickUp.Clear();
    onClick.Clear();
    onDblClick.Clear();
    onLongPress.Clear();
    onLongPressUp.Clear();
}

void ClickListener::OnPointerEnter(engine::PointerEventData& eventData) { onPointerEnter.Invoke(eventData); }

void ClickListener::OnPointerExit(engine::PointerEventData& eventData) {
    onPointerExit.Invoke(eventData);
    isPointerDown = false;
    isLongPressFired = false;
}

void ClickListener::OnPointerDown(engine::PointerEventData& eventData) {
    onClickDown.Invoke(eventData);
    isPointerDown = true;
    isLongPressFired = false;
    pointerDownTime = TimeSource::ScaledTime();
}

void ClickListener::OnPointerUp(engine::PointerEventData& eventData) {
    onClickUp.Invoke(eventData);
    isPointerDown = false;
    // The flag stays until the next press or exit: the click that follows reads it.
    if (isLongPressFired) onLongPressUp.Invoke(eventData);
}

void ClickListener::OnPointerClick(engine::PointerEventData& eventData) {
    if (!onDblClick.empty() && eventData.clickCount == 2) onDblClick.Invoke(eventData);
    if (!onLongPress.empty() && isLongPressFired) return;
    onClick.Invoke(eventData);
}

void ClickListener::Update() {
    if (!isPointerDown || isLongPressFired) return;
    if (TimeSource::ScaledTime() - pointerDownTime < longPressDuration) return;
    // Set before the call, and also with nobody listening, so a press reports at most once.
    isLongPressFired = true;
    onLongPress.Invoke(gameObject());
}

}  // namespace tovrane
