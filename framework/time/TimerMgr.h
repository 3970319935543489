#pragma once
// Makes timer components on request, each on one of the manager's three group objects.
#include <string>

#include "framework/singleton/SingletonMono.h"
#include "framework/time/HeavyTimer.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/Timer.h"

namespace tovrane {

class TimerMgr : public BaseMonoMgr<TimerMgr> {
public:
    // The base's Init, then the "SimpleTimers", "Timers" and "HeavyTimers" children.
    void Init() override;

    // Null when the manager's scene object is gone (application shutting down).
    SimpleTimer* CreateSimpleTimer(const std::string& name, TimerTimeType type);
    Timer* CreateTimer(const std::string& name, TimerTimeType type);
    HeavyTimer* CreateHeavyTimer(const std::string& name, TimerTimeType type);

private:
    engine::GameObject* Group(engine::Handle<engine::GameObject>& group, const char* name);

    engine::Handle<engine::GameObject> simpleTimers_;
    engine::Handle<engine::GameObject> timers_;
    engine::Handle<engine::GameObject> heavyTimers_;
};

}  // namespace tovrane
