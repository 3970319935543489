/*
 * Delivers named events to prioritised listeners and drives the queues that feed them. Attach and
 * detach requests collect in ops_ until Update applies them to listeners_; then the events in
 * outgoing_ are delivered and the two event queues are swapped. Direct deliveries skip the queues
 * and meet the queued ones in DispatchEventNow. In thread-safe mode opLock_ guards the pending
 * operations and the shared EventLock guards event queues and deliveries.
 */
#include "framework/event/EventNode.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

namespace {

std::string ListenerText(const NodeEventHandler& listener) {
    return Format("Delegate({0:X})", reinterpret_cast<std::uintptr_t>(listener.Receiver()));
}

}  // namespace

std::recursive_mutex& EventNode::EventLock() {
    static std::recursive_mutex lock;
    return lock;
}

// The order matters: the object is tested for null before it is asked whether it is active.
bool EventNode::IsValid() const {
    return IsAlive() && gameObject() != nullptr && enabled() && gameObject()->activeInHierarchy();
}

bool EventNode::HasListener(const std::string& name, const NodeEventHandler& listener) const {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const NodeListener& record) { return record.listener == listener; });
}

bool EventNode::HoldsReceiver(engine::ReceiverId receiver) const {
    for (const auto& [name, list] : listeners_) {
        for (const NodeListener& record : list) {
            if (record.listener.IsBoundTo(receiver)) return true;
        }
    }
    return false;
}

std::size_t EventNode::RemoveReceiver(engine::ReceiverId receiver) {
    std::size_t removed = 0;
    {
        std::unique_lock lock(opLock_, std::defer_lock);
        if (threadSafe) lock.lock();
        // Only pending attaches are dropped; a pending detach is kept, as it cannot bring the
        // receiver back.
        removed += static_cast<std::size_t>(std::erase_if(ops_, [&](const ListenerOp& op) {
            return op.addOrRe && op.lis.listener.IsBoundTo(receiver);
        }));
    }
    // A delivery under way sees its list shorten and ends where it has been cut, as with once-listeners.
    for (auto& [name, list] : listeners_) {
        // An emptied list keeps its place in the map, because a delivery under way may hold a
        // reference to it.
        removed += static_cast<std::size_t>(
            std::erase_if(list, [&](const NodeListener& record) { return record.listener.IsBoundTo(receiver); }));
    }
    return removed;
}

void EventNode::Enqueue(ListenerOp op) {
    // The flag is read on each call, so it must be settled before other threads use the node;
    // otherwise guarded and unguarded access would mix.
    if (threadSafe) {
        std::lock_guard lock(opLock_);
        ops_.push_back(std::move(op));
    } else {
        ops_.push_back(std::move(op));
    }
}

void EventNode::AttachListener(const std::string& name, NodeEventHandler listener, std::int32_t priority, bool once) {
    ListenerOp op;
    op.lis = NodeListener{name, std::move(listener), priority, once};
    op.eKey = name;
    op.addOrRe = true;
    Enqueue(std::move(op));
}

void EventNode::AttachListener(std::int32_t id, NodeEventHandler listener, std::int32_t priority, bool once) {
    // An id is only its decimal text, so id 7 and the name "7" share one listener list.
    AttachListener(std::to_string(id), std::move(listener), priority, once);
}

void EventNode::DetachListener(const std::string& name, NodeEventHandler listener) {
    ListenerOp op;
    // Priority and once flag are fillers here: a detach matches by name and listener alone.
    op.lis = NodeListener{name, std::move(listener), 0, false};
    op.eKey = name;
    op.addOrRe = false;
    Enqueue(std::move(op));
}

void EventNode::DetachListener(std::int32_t id, NodeEventHandler listener) {
    DetachListener(std::to_string(id), std::move(listener));
}

void EventNode::QueueEvent(std::shared_ptr<NodeEvent> event) {
    if (!event) return;
    if (!threadSafe) {
        // Without thread-safe mode the listeners run inside this call, before it returns to the
        // caller.
        QueueEventNow(*event);
        return;
    }
    std::lock_guard lock(EventLock());
    incoming_.push_back(std::move(event));
}

void EventNode::QueueEventNow(NodeEvent& event) {
    // IsValid is not consulted on this path: a direct delivery also reaches listeners of a
    // disabled node, while queued events wait.
    if (threadSafe) {
        std::lock_guard lock(EventLock());
        DispatchEventNow(event);
    } else {
        DispatchEventNow(event);
    }
}

void EventNode::AttachListenerNow(const std::string& name, const NodeEventHandler& listener, std::int32_t priority,
                                  bool once) {
    if (!listener || name.empty()) return;
    auto& list = listeners_[name];
    for (const NodeListener& record : list) {
        // A repeated attach changes nothing: the first priority and once flag stay. To change
        // them, detach first and attach again.
        if (record.listener == listener) {
            LogUtil::Log("LogicNode, AttachListenerNow: " + ListenerText(listener) + " is already in list for event: " +
                         name);
            return;
        }
    }
    // Inserting before the first strictly lower priority keeps equals in order of attachment.
    // Adding 3 to 5, 3, 3, 1 puts it at index 3, just before the 1.
    auto at = std::find_if(list.begin(), list.end(), [&](const NodeListener& r) { return r.priority < priority; });
    list.insert(at, NodeListener{name, listener, priority, once});
}

void EventNode::DetachListenerNow(const std::string& name, const NodeEventHandler& listener) {
    if (!listener || name.empty()) {
        LogUtil::LogError("回调函数或者 事件类型不能为空");
        return;
    }
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto record = list.rbegin(); record != list.rend(); ++record) {
        if (record->listener == listener) {
            // A reverse iterator's base lies one element past the one it refers to, hence the step
            // forward. For the last of three records, base() is the end and next(record).base() is
            // index 2.
            list.erase(std::next(record).base());
            return;
        }
    }
}

void EventNode::DispatchEventNow(NodeEvent& event) {
    auto it = listeners_.find(event.name());
    if (it == listeners_.end()) return;
    // The list itself is walked (it never changes shape but for once-removals of nested deliveries,
    // which only shorten it), so the walk also stops where a nested delivery has cut it.
    const std::vector<NodeListener>& list = it->second;
    const std::size_t n = list.size();
    // The once-listeners are remembered by value: a nested delivery of the same event may already
    // have removed one of them, and then there is nothing left to remove for it.
    std::vector<std::pair<std::string, NodeEventHandler>> once;
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy: the call may shorten the list under us.
        const NodeListener record = list[i];
        // Noted here but removed after the walk, since erasing now would shift the indexes and
        // skip the next listener. Once-listeners not reached because the event was stopped stay
        // attached.
        if (record.dispatchOnce) once.emplace_back(record.type, record.listener);
        if (record.listener) record.listener(event);
        if (event.stopped()) break;
    }
    for (auto r = once.rbegin(); r != once.rend(); ++r) {
        if (HasListener(r->first, r->second)) DetachListenerNow(r->first, r->second);
    }
}

void EventNode::ApplyListenerOps() {
    std::unique_lock lock(opLock_, std::defer_lock);
    // Held while the operations are applied, which runs no listener, and released before Update
    // delivers events. A listener may therefore attach or detach during that delivery, though this
    // mutex is not re-entrant.
    if (threadSafe) lock.lock();
    // Operations queued from here on (other threads) wait for the next update.
    for (std::size_t c = ops_.size(); c > 0; --c) {
        ListenerOp op = std::move(ops_.front());
        ops_.pop_front();
        if (op.addOrRe) {
            AttachListenerNow(op.eKey, op.lis.listener, op.lis.priority, op.lis.dispatchOnce);
        } else {
            DetachListenerNow(op.eKey, op.lis.listener);
        }
    }
}

void EventNode::DispatchQueuedEvents() {
    // Events in both queues stay where they are while the node is invalid and go on from there
    // once it is valid again.
    if (!IsValid()) return;
    std::unique_lock lock(EventLock(), std::defer_lock);
    if (threadSafe) lock.lock();
    for (std::size_t c = outgoing_.size(); c > 0; --c) {
        // Taking ownership before the pop keeps the event alive until its listeners have run.
        std::shared_ptr<NodeEvent> event = std::move(outgoing_.front());
        outgoing_.pop_front();
        DispatchEventNow(*event);
    }
    // The loop has drained outgoing_, so the swap hands over the waiting events and leaves an
    // empty queue for new ones. Events queued by listeners in the loop went to incoming_ and are
    // part of this swap.
    std::swap(incoming_, outgoing_);
}

void EventNode::Update() {
    // Operations go first so that a listener attached before this update already receives the
    // events delivered in it. OnUpdate runs even when the node is invalid and the delivery was
    // skipped.
    ApplyListenerOps();
    DispatchQueuedEvents();
    OnUpdate();
}

}  // namespace tovrane
