#pragma once
// A callback field of the world input components: zero or more targets, replaced or added to.
// Invoking an empty field does nothing.
#include <utility>

#include "platform/engine/Delegate.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/PassList.h"

namespace tovrane {

template <class Arg>
class EventCallback {
public:
    using Target = Delegate<void(Arg)>;

    // Replaces every target with this one (an empty delegate clears the field).
    void Set(Target target) {
        targets_.Clear();
        Add(std::move(target));
    }
    void Add(Target target) {
        if (target) targets_.Add(std::move(target));
    }
    // Removes one equal target (the same function on the same receiver).
    void Remove(const Target& target) { targets_.Remove(target); }
    void Clear() { targets_.Clear(); }
    bool empty() const { return targets_.Empty(); }
    int count() const { return static_cast<int>(targets_.Count()); }

    // On the pass-safe list: a target removed while the field is told is not called, one added
    // first hears the next event, and nothing is copied or allocated for the event.
    void Invoke(Arg arg) {
        targets_.ForEach([&](Target& target) { target(arg); });
    }

private:
    engine::PassList<Target> targets_;
};

using PointerEventCallback = EventCallback<engine::PointerEventData&>;
using SelectEventCallback = EventCallback<engine::BaseEventData&>;
using SceneObjectCallback = EventCallback<engine::GameObject*>;

}  // namespace tovrane
