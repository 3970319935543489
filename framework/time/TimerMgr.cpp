/*
 * Creates timer components on child objects of the manager, one per timer kind, through a
 * make-if-absent lookup that Init and the create calls share, so they may run in either order.
 */
#include "framework/time/TimerMgr.h"

namespace tovrane {

void TimerMgr::Init() {
    BaseMonoMgr<TimerMgr>::Init();
    // Called to fill the handles; a group already made by an earlier request is kept.
    Group(simpleTimers_, "SimpleTimers");
    Group(timers_, "Timers");
    Group(heavyTimers_, "HeavyTimers");
}

engine::GameObject* TimerMgr::Group(engine::Handle<engine::GameObject>& group, const char* name) {
    // Made on demand as well, so a timer asked for before Init still has a home.
    if (!group) {
        group = engine::GameObject::Create(name, gameObject());
    }
    return group.Get();
}

SimpleTimer* TimerMgr::CreateSimpleTimer(const std::string& name, TimerTimeType type) {
    auto* timer = Group(simpleTimers_, "SimpleTimers")->AddComponent<SimpleTimer>();
    if (timer != nullptr) timer->SetTimer(name, type);
    return timer;
}

Timer* TimerMgr::CreateTimer(const std::string& name, TimerTimeType type) {
    auto* timer = Group(timers_, "Timers")->AddComponent<Timer>();
    // Must precede the first task: until then the clock is TimerTimeType::Null, and due times are
    // read from it.
    if (timer != nullptr) timer->SetTimer(name, type);
    return timer;
}

HeavyTimer* TimerMgr::CreateHeavyTimer(const std::string& name, TimerTimeType type) {
    auto* timer = Group(heavyTimers_, "HeavyTimers")->AddComponent<HeavyTimer>();
    if (timer != nullptr) timer->SetTimer(name, type);
    return timer;
}

}  // namespace tovrane
