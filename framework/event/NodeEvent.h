#pragma once
// What an event node hands its listeners: the name, a stop flag, and for NodeEventOf<T> a value.
#include <string>
#include <utility>

#include "platform/engine/Delegate.h"

namespace tovrane {

template <typename T>
class NodeEventOf;

class NodeEvent {
public:
    explicit NodeEvent(std::string name) : name_(std::move(name)) {}
    virtual ~NodeEvent() = default;

    const std::string& name() const { return name_; }
    bool stopped() const { return stopped_; }
    // Listeners after this one are not called for this event.
    void StopPropagation() { stopped_ = true; }

    // The carried value, or null when the event carries none of type T.
    template <typename T>
    const T* Value() const {
        const auto* typed = dynamic_cast<const NodeEventOf<T>*>(this);
        return typed ? &typed->value : nullptr;
    }

private:
    std::string name_;
    bool stopped_ = false;
};

template <typename T>
class NodeEventOf : public NodeEvent {
public:
    NodeEventOf(std::string name, T v) : NodeEvent(std::move(name)), value(std::move(v)) {}
    T value;
};

using NodeEventHandler = Delegate<void(NodeEvent&)>;

}  // namespace tovrane
