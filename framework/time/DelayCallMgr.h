#pragma once
// Calls an action after some seconds of scaled time, as a routine on CoroutineMgr (so a time scale
// of 0 holds it, and a restart drops it).
#include "platform/engine/Delegate.h"
#include "framework/singleton/Singleton.h"
#include "platform/engine/Routine.h"

namespace tovrane {

class DelayCallMgr : public Singleton<DelayCallMgr> {
public:
    using Action = Delegate<void()>;

    engine::RoutineHandle DelayCall(float seconds, Action action);
    void StopDelayCall(engine::RoutineHandle handle);
};

// The parameter of ShowGameLoadingTimed: a wait time and what to run after it.
struct DelayActionInfo {
    float waitTime = 0.0f;
    Delegate<void()> action;

    DelayActionInfo() = default;
    DelayActionInfo(float waitTime, Delegate<void()> action) : waitTime(waitTime), action(std::move(action)) {}
};

}  // namespace tovrane
