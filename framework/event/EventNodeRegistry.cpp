/*
 * Pairs each attach on an event node with a record of node, handler and name, and takes both away
 * on removal. Adding and removing alike ignore a null or dead node and ask the node's own
 * HasListener before touching records_.
 */
#include "framework/event/EventNodeRegistry.h"

#include <algorithm>

#include "framework/log/LogUtil.h"

namespace tovrane {

void RegisteredListener::Detach() const {
    if (EventNode* live = node.Get()) live->DetachListener(name, handler);
}

void EventNodeRegistry::AddListener(EventNode* node, const NodeEventHandler& handler, const std::string& name,
                                    std::int32_t priority, bool once) {
    if (node == nullptr || !node->IsAlive()) return;
    if (node->HasListener(name, handler)) {
        LogUtil::LogWarning("添加消息失败重复添加消息id=" + name);
        return;
    }
    records_.push_back(RegisteredListener{node, handler, name});
    node->AttachListener(name, handler, priority, once);
}

void EventNodeRegistry::AddListener(EventNode* node, const NodeEventHandler& handler, std::int32_t id,
                                    std::int32_t priority, bool once) {
    // Id 42 becomes the name "42", so it counts as the same listener as one added under that
    // string.
    AddListener(node, handler, std::to_string(id), priority, once);
}

void EventNodeRegistry::RemoveListener(EventNode* node, const NodeEventHandler& handler, const std::string& name) {
    if (node == nullptr || !node->IsAlive() || !node->HasListener(name, handler)) return;
    node->DetachListener(name, handler);
    // node is non-null here, so a record whose node is gone never matches.
    std::erase_if(records_, [&](const RegisteredListener& r) {
        return r.node.Get() == node && r.name == name && r.handler == handler;
    });
}

}  // namespace tovrane
