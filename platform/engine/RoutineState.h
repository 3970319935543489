#pragma once
// What the frame loop keeps for one started routine. Internal to the engine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Routine.h"

namespace tovrane::engine {
class Component;
}

namespace tovrane::engine::detail {

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Fixed, Until, While, Operation };

struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;  // valid until finished: an owner's routines stop before it goes
    Routine routine;             // the outermost frame; nested ones live inside it
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    int waitFrame = 0;
    double deadline = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    bool finished = false;
    bool running = false;
};

}  // namespace tovrane::engine::detail
