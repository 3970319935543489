/*
 * Splits pass-through into a click part and a drag part, so an object can let one through and keep
 * the other. Both can sit on the same object, since they share no handler interface and each has
 * its own setting.
 */
#pragma once
// Components that pass the pointer events their object receives on to the objects below it.
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

class ClickPenetrater : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    // True passes an event to the nearest object below only; false passes it to every one.
    bool isPenetrateOnce = true;

    static ClickPenetrater* Add(engine::GameObject* obj);
    static ClickPenetrater* Add(engine::Component* component);
    static void Remove(engine::GameObject* obj);
    static void Remove(engine::Component* component);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

// Unlike EventPenetrater, neither this class nor ClickPenetrater takes scroll events.
class DragPenetrater : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    bool isPenetrateOnce = true;

    static DragPenetrater* Add(engine::GameObject* obj);
    // Also adds the component when it is missing, as Add does for an object.
    static DragPenetrater* Get(engine::Component* component);
    static void Remove(engine::GameObject* obj);
    static void Remove(engine::Component* component);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace tovrane
