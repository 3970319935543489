#pragma once
// A callback field of the world input components: zero or more targets, replaced or added to.
// Invoking an empty field does nothing.
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

template <class Arg>
class EventCallback {
public:
    using Target = Delegate<void(Arg)>;

    // Replaces every target with this one (an empty delegate clears the field).
    void Set(Target target) {
        Clear();
        Add(std::move(target));
    }
    void Add(Target target) {
        if (target) targets_.push_back(std::move(target));
    }
    // Removes one equal target (the same function on the same receiver).
    void Remove(const Target& target) {
        for (auto& t : targets_)
            if (t && t == target) {
                Drop(t);
                return;
            }
    }
    void Clear() {
        if (depth_ == 0) {
            targets_.clear();
            return;
        }
        for (auto& t : targets_) t = Target();
    }
    bool empty() const { return count() == 0; }
    int count() const {
        int n = 0;
        for (const auto& t : targets_) n += t ? 1 : 0;
        return n;
    }

    // Changes made by a target apply without copying the list, so an event allocates nothing: a
    // target added meanwhile first hears the next event; one removed meanwhile is not called.
    void Invoke(Arg arg) {
        ++depth_;
        struct Leave {
            EventCallback* self;
            ~Leave() {
                if (--self->depth_ == 0) std::erase_if(self->targets_, [](const Target& t) { return !t; });
            }
        } leave{this};
        const size_t n = targets_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!targets_[i]) continue;
            const Target target = targets_[i];  // the call may change the field
            target(arg);
        }
    }

private:
    // Inside a walk the slot is emptied and compacted after it, so indices stay put.
    void Drop(Target& t) {
        if (depth_ > 0) t = Target();
        else targets_.erase(targets_.begin() + (&t - targets_.data()));
    }

    std::vector<Target> targets_;
    int depth_ = 0;
};

using PointerEventCallback = EventCallback<engine::PointerEventData&>;
using SelectEventCallback = EventCallback<engine::BaseEventData&>;
using SceneObjectCallback = EventCallback<engine::GameObject*>;

}  // namespace tovrane
