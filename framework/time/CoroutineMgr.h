#pragma once
// Runs the frame-stepped routines that belong to no scene object of their own; destroying the
// manager (a restart) stops them all.
#include <any>
#include <functional>

#include "platform/engine/Delegate.h"
#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Routine.h"

namespace tovrane {

class CoroutineMgr : public BaseMonoMgr<CoroutineMgr> {
public:
    using Action = Delegate<void()>;
    using ArgAction = Delegate<void(const std::any&)>;
    using Condition = std::function<bool()>;

    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineHandle handle);
    void StopAllRoutine();

    // Lets frameCount frames pass, then calls the action; at once, inside the call, for 0 or less.
    void WaitForFrames(int frameCount, Action action);

    // Built, not started: pause until the condition holds (checked from the next frame on), then
    // call the action when present.
    static engine::Routine StartJobUntil(Condition condition, Action action);
    static engine::Routine StartJobUntil(Condition condition, ArgAction action, std::any arg);
    // The same, waiting while the condition holds.
    static engine::Routine StartJobWhile(Condition condition, Action action);
    static engine::Routine StartJobWhile(Condition condition, ArgAction action, std::any arg);

protected:
    void OnDestroy() override;
};

}  // namespace tovrane
