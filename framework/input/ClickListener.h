#pragma once
// Turns the engine's pointer events on a world object into callback fields, with a long press
// (held for longPressDuration of game time) and a double click (the event system's click count 2).
#include "framework/input/EventCallback.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/Physics.h"

namespace tovrane {

class ClickListener : public engine::Component,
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
    engine::Handle<engine::BoxCollider2D> boxCollider2D;
    engine::Handle<engine::BoxCollider> boxCollider;

    static ClickListener* Get(engine::GameObject* obj);
    static ClickListener* Get(engine::Component* component);
    // With addCollider, first adds a 2-D (3-D) box collider unless the object has one.
    static ClickListener* GetForm2D(engine::GameObject* obj, bool addCollider);
    static ClickListener* GetForm2D(engine::Component* component, bool addCollider);
    static ClickListener* GetForm3D(engine::GameObject* obj, bool addCollider);
    static ClickListener* GetForm3D(engine::Component* component, bool addCollider);

    // The collider this listener added while it lives; else a new one (also beside an existing one).
    engine::BoxCollider2D* GetBoxCollider2D();
    engine::BoxCollider* GetBoxCollider();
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
