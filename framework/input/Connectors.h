/*
 * Sends an event along a chain of linked connectors by nested calls: a handler on the first
 * connector runs Relay, Relay calls the same handler on the linked one, and that runs Relay again
 * until a link is empty. Only the last connector looks at the handlers beside it. The hop count is
 * one global for all Relay instantiations, so a chain started from inside another adds to the same
 * count, and it has no locking, which ties the walk to one thread. ClickConnector stays outside
 * this and makes a single direct call.
 */
#pragma once
// Connectors forward the pointer events of their object to another object's handler, so one
// listener can serve several colliders. ClickConnector feeds a ClickListener; DragConnector and
// EventConnector feed a connector of their own kind, whose own events then follow that connector's
// link. At the end of a chain (a connector without a listener) the event goes to the other
// handlers of that kind on the last connector's object, such as a DragListener beside it.
#include "platform/engine/Component.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

// A declaration is enough for the handle; the calls that need the full class are in the .cpp.
class ClickListener;

namespace input_detail {
// Marks connectors, which the end of a chain never hands an event to.
struct IConnector {
    // Because all three connector types carry this mark, the end of a DragConnector chain also
    // skips a ClickConnector or EventConnector on the same object, though both take pointer
    // presses.
    virtual ~IConnector() = default;
};
// Hops of the chain being walked: a chain that loops back stops here instead of recursing forever.
inline int relayDepth = 0;
// Example: two connectors linked to each other pass an event back and forth through 32 nested
// calls, at depths 0 to 31; the next call finds depth 32 and drops the event.
constexpr int kMaxRelayHops = 32;

// H is deduced from fn, so callers must name the handler interface: naming the connector's own
// method would make H the connector type, and the search at the end would find only connectors. D
// follows the handler's event type, so one template serves pointer, base and axis events. The call
// through fn is virtual and lands in the receiver's override.
template <class Self, class H, class D>
void Relay(Self* self, D& data, void (H::*fn)(D&)) {
    // Tested before the count goes up, so a refused call leaves it unchanged.
    if (relayDepth >= kMaxRelayHops) return;
    ++relayDepth;
    // Lowers the count on both ways out, and also when a handler throws; a count left raised would
    // take hops away from every later event.
    struct Hop {
        ~Hop() { --relayDepth; }
    } hop;
    // A live link takes the event alone: the handlers beside this connector do not hear it from
    // here.
    if (Self* next = self->listener.Get()) {
        (static_cast<H*>(next)->*fn)(data);
        return;
    }
    for (H* h : self->template GetComponents<H>()) {
        // This connector is itself among the handlers found, and calling it would start the walk
        // over on the same object.
        if (dynamic_cast<IConnector*>(h)) continue;
        // A handler interface says nothing about being enabled, so the cast goes across to the
        // component side. A handler that is no component, or is inactive or disabled, is passed
        // over.
        auto* c = dynamic_cast<engine::Component*>(h);
        if (c && c->isActiveAndEnabled()) (h->*fn)(data);
    }
}
}  // namespace input_detail

class ClickConnector : public engine::Component,
                       public input_detail::IConnector,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    // Get does not set this; the caller links it afterwards.
    engine::Handle<ClickListener> listener;

    static ClickConnector* Get(engine::GameObject* obj);
    static ClickConnector* Get(engine::Component* component);

    // Without a live listener the event is dropped.
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

// Takes the same nine events as DragListener, so a DragListener at the end of the chain can hear
// each of them.
class DragConnector : public engine::Component,
                      public input_detail::IConnector,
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
    // Holds another connector, not a DragListener: to reach a listener, link to a DragConnector on
    // the listener's object and leave that one's own link empty.
    engine::Handle<DragConnector> listener;

    static DragConnector* Get(engine::GameObject* obj);
    static DragConnector* Get(engine::Component* component);

    using P = engine::PointerEventData;
    void OnInitializePotentialDrag(P& e) override { input_detail::Relay(this, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag); }
    void OnBeginDrag(P& e) override { input_detail::Relay(this, e, &IBeginDragHandler::OnBeginDrag); }
    void OnDrag(P& e) override { input_detail::Relay(this, e, &IDragHandler::OnDrag); }
    void OnEndDrag(P& e) override { input_detail::Relay(this, e, &IEndDragHandler::OnEndDrag); }
    void OnDrop(P& e) override { input_detail::Relay(this, e, &IDropHandler::OnDrop); }
    void OnPointerDown(P& e) override { input_detail::Relay(this, e, &IPointerDownHandler::OnPointerDown); }
    void OnPointerUp(P& e) override { input_detail::Relay(this, e, &IPointerUpHandler::OnPointerUp); }
    void OnPointerClick(P& e) override { input_detail::Relay(this, e, &IPointerClickHandler::OnPointerClick); }
    void OnUpdateSelected(engine::BaseEventData& e) override {
        input_detail::Relay(this, e, &IUpdateSelectedHandler::OnUpdateSelected);
    }
};

// Covers what DragConnector relays and adds enter, exit, scroll, selection, submit and move. Its
// link takes only another EventConnector, so the two kinds cannot be mixed in one chain.
class EventConnector : public engine::Component,
                       public input_detail::IConnector,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDropHandler,
                       public engine::IScrollHandler,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler,
                       public engine::IUpdateSelectedHandler,
                       public engine::ISubmitHandler,
                       public engine::IMoveHandler {
public:
    engine::Handle<EventConnector> listener;

    static EventConnector* Get(engine::GameObject* obj);
    static EventConnector* Get(engine::Component* component);

    using P = engine::PointerEventData;
    using B = engine::BaseEventData;
    void OnPointerEnter(P& e) override { input_detail::Relay(this, e, &IPointerEnterHandler::OnPointerEnter); }
    void OnPointerExit(P& e) override { input_detail::Relay(this, e, &IPointerExitHandler::OnPointerExit); }
    void OnPointerDown(P& e) override { input_detail::Relay(this, e, &IPointerDownHandler::OnPointerDown); }
    void OnPointerUp(P& e) override { input_detail::Relay(this, e, &IPointerUpHandler::OnPointerUp); }
    void OnPointerClick(P& e) override { input_detail::Relay(this, e, &IPointerClickHandler::OnPointerClick); }
    void OnInitializePotentialDrag(P& e) override { input_detail::Relay(this, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag); }
    void OnBeginDrag(P& e) override { input_detail::Relay(this, e, &IBeginDragHandler::OnBeginDrag); }
    void OnDrag(P& e) override { input_detail::Relay(this, e, &IDragHandler::OnDrag); }
    void OnEndDrag(P& e) override { input_detail::Relay(this, e, &IEndDragHandler::OnEndDrag); }
    void OnDrop(P& e) override { input_detail::Relay(this, e, &IDropHandler::OnDrop); }
    void OnScroll(P& e) override { input_detail::Relay(this, e, &IScrollHandler::OnScroll); }
    void OnSelect(B& e) override { input_detail::Relay(this, e, &ISelectHandler::OnSelect); }
    void OnDeselect(B& e) override { input_detail::Relay(this, e, &IDeselectHandler::OnDeselect); }
    void OnUpdateSelected(B& e) override { input_detail::Relay(this, e, &IUpdateSelectedHandler::OnUpdateSelected); }
    void OnSubmit(B& e) override { input_detail::Relay(this, e, &ISubmitHandler::OnSubmit); }
    // An EventListener at the end of the chain does not take this event; another component there
    // must implement IMoveHandler to hear it.
    void OnMove(engine::AxisEventData& e) override { input_detail::Relay(this, e, &IMoveHandler::OnMove); }
};

}  // namespace tovrane
