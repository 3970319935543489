#pragma once
// Passes the pointer and drag events its object receives on to the objects below it: the nearest
// one only, or with isPenetrateOnce false every one.
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

class EventPenetrater : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IScrollHandler {
public:
    bool isPenetrateOnce = true;

    static EventPenetrater* Get(engine::GameObject* obj);
    static EventPenetrater* Get(engine::Component* component);
    static void Remove(engine::GameObject* obj);
    static void Remove(engine::Component* component);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;
};

}  // namespace tovrane
