#pragma once
// A scene object's own named events. Attaching and detaching always wait for the node's next frame
// update, so a listener list never changes under a delivery. Listeners run highest priority first,
// equal priorities in order of attachment.
//
// Thread-safe mode: attach, detach and QueueEvent may come from any thread (they only queue);
// delivery stays on the main thread, under one re-entrant lock shared by every node, so a listener
// may queue or deliver on any node.
//
// A queued event waits for the swap at the end of the next update and is delivered by the update
// after it; one queued during a delivery is delivered one update later.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/event/NodeEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

struct NodeListener {
    std::string type;
    NodeEventHandler listener;
    std::int32_t priority = 0;
    bool dispatchOnce = false;
};

struct ListenerOp {
    NodeListener lis;
    std::string eKey;
    bool addOrRe = false;  // true attaches, false detaches
};

class EventNode : public engine::Component, public engine::RegisteredHolder {
public:
    bool threadSafe = false;

    bool IsValid() const;
    // Attached listeners only; pending attaches are not seen.
    bool HasListener(const std::string& name, const NodeEventHandler& listener) const;

    void AttachListener(const std::string& name, NodeEventHandler listener, std::int32_t priority = 0,
                        bool once = false);
    void AttachListener(std::int32_t id, NodeEventHandler listener, std::int32_t priority = 0, bool once = false);
    void DetachListener(const std::string& name, NodeEventHandler listener);
    void DetachListener(std::int32_t id, NodeEventHandler listener);

    // Thread-safe mode queues for a later update; otherwise delivers at once.
    void QueueEvent(std::shared_ptr<NodeEvent> event);
    void QueueEvent(const std::string& name) { QueueEvent(std::make_shared<NodeEvent>(name)); }
    void QueueEvent(std::int32_t id) { QueueEvent(std::to_string(id)); }
    template <typename T>
    void QueueEvent(const std::string& name, T value) {
        QueueEvent(std::make_shared<NodeEventOf<T>>(name, std::move(value)));
    }
    template <typename T>
    void QueueEvent(std::int32_t id, T value) {
        QueueEvent(std::to_string(id), std::move(value));
    }

    // Delivers at once (meant for the main thread).
    void QueueEventNow(NodeEvent& event);
    void QueueEventNow(const std::string& name) {
        NodeEvent event(name);
        QueueEventNow(event);
    }
    void QueueEventNow(std::int32_t id) { QueueEventNow(std::to_string(id)); }
    template <typename T>
    void QueueEventNow(const std::string& name, T value) {
        NodeEventOf<T> event(name, std::move(value));
        QueueEventNow(event);
    }

    std::string_view HolderName() const override { return "EventNode"; }
    bool HoldsReceiver(engine::ReceiverId receiver) const override;
    // Attached and pending listeners of the receiver. Main thread.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override;

protected:
    void Update() override;
    // Per-frame hook for subclasses, after the operations and the queued events.
    virtual void OnUpdate() {}

private:
    void AttachListenerNow(const std::string& name, const NodeEventHandler& listener, std::int32_t priority,
                           bool once);
    void DetachListenerNow(const std::string& name, const NodeEventHandler& listener);
    void DispatchEventNow(NodeEvent& event);
    void ApplyListenerOps();
    void DispatchQueuedEvents();
    void Enqueue(ListenerOp op);

    static std::recursive_mutex& EventLock();

    std::mutex opLock_;
    std::deque<ListenerOp> ops_;
    std::unordered_map<std::string, std::vector<NodeListener>> listeners_;
    std::deque<std::shared_ptr<NodeEvent>> incoming_;
    std::deque<std::shared_ptr<NodeEvent>> outgoing_;
};

}  // namespace tovrane
