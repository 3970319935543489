#pragma once
// The objects one event has been handed to, across the passes it sets off: a pass-through that
// receives the event passes it on inside the first pass, so stacked pass-through layers could
// otherwise hand it round for ever. The first pass of an event starts the record; the passes
// nested in it join it. Main thread only, like the event system.
#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"

namespace tovrane {

class PassVisits {
public:
    PassVisits() {
        // The storage is kept across events, so a pass allocates nothing once warm.
        if (depth_++ == 0) visited_.clear();
    }
    ~PassVisits() { --depth_; }
    PassVisits(const PassVisits&) = delete;
    PassVisits& operator=(const PassVisits&) = delete;

    static bool Visited(const engine::GameObject* obj) {
        return std::find(visited_.begin(), visited_.end(), obj) != visited_.end();
    }
    // False for none or an object visited already.
    static bool Visit(const engine::GameObject* obj) {
        if (obj == nullptr || Visited(obj)) return false;
        visited_.push_back(obj);
        return true;
    }

private:
    static inline std::vector<const engine::GameObject*> visited_;
    static inline int depth_ = 0;
};

}  // namespace tovrane
