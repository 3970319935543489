#pragma once
// A callback field of the world input components: zero or more targets, replaced or added to.
// Invoking an empty field does nothing.
#include <vector>

#include "framework/core/Delegate.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

template <class Arg>
class EventCallback {
public:
    using Target = Delegate<void(Arg)>;

    // Replaces every target with this one (an empty delegate clears the field).
    void Set(Target target) {
        targets_.clear();
        if (target) targets_.push_back(std::move(target));
    }
    void Add(Target target) {
        if (target) targets_.push_back(std::move(target));
    }
    // Removes one equal target (the same function on the same receiver).
    void Remove(const Target& target) {
        for (auto it = targets_.begin(); it != targets_.end(); ++it)
            if (*it == target) {
                targets_.erase(it);
                return;
            }
    }
    void Clear() { targets_.clear(); }
    bool empty() const { return targets_.empty(); }
    int count() const { return static_cast<int>(targets_.size()); }

    void Invoke(Arg arg) const {
        // Walks the targets present at the start without copying the list, so an event allocates
        // nothing; a target added meanwhile first hears the next event, and a removal ends the walk
        // early rather than run past the end.
        const size_t n = targets_.size();
        for (size_t i = 0; i < n && i < targets_.size(); ++i) {
            const Target target = targets_[i];  // the call may change the field
            target(arg);
        }
    }

private:
    std::vector<Target> targets_;
};

using PointerEventCallback = EventCallback<engine::PointerEventData&>;
using SelectEventCallback = EventCallback<engine::BaseEventData&>;
using SceneObjectCallback = EventCallback<engine::GameObject*>;

}  // namespace tovrane
