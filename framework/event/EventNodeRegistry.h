#pragma once
// Remembers which listeners it attached to which event nodes, warning about duplicates. Its check
// sees only attached listeners: two adds in one frame both pass, and the node refuses the second.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/event/EventNode.h"
#include "platform/engine/Object.h"

namespace tovrane {

struct RegisteredListener {
    engine::Handle<EventNode> node;
    NodeEventHandler handler;
    std::string name;

    // Detaches from its node, when the node is still there.
    void Detach() const;
};

class EventNodeRegistry {
public:
    void AddListener(EventNode* node, const NodeEventHandler& handler, const std::string& name,
                     std::int32_t priority = 0, bool once = false);
    void AddListener(EventNode* node, const NodeEventHandler& handler, std::int32_t id, std::int32_t priority = 0,
                     bool once = false);
    void RemoveListener(EventNode* node, const NodeEventHandler& handler, const std::string& name);

    const std::vector<RegisteredListener>& Records() const { return records_; }

private:
    std::vector<RegisteredListener> records_;
};

}  // namespace tovrane
