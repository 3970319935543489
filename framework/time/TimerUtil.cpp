/*
 * Hands out shared timers through cached handles, with TimerMgr making one on a miss; TimerUtil
 * and GPTimerUtil keep separate sets, so clearing a timer of one leaves the other's tasks alone.
 */
#include "framework/time/TimerUtil.h"

namespace tovrane {

namespace detail {

// The result may change between calls once a component is destroyed, so fetch it at each use
// instead of storing it.
template <class T, class Make>
T* SharedTimers::Cached(engine::Handle<T>& cache, Make make) {
    if (T* live = cache.Get()) return live;
    TimerMgr* mgr = TimerMgr::Instance();
    // The cache is left as it was, so a later call tries again.
    if (mgr == nullptr) return nullptr;
    cache = make(*mgr);
    return cache.Get();
}

SimpleTimer* SharedTimers::ScaledSimpleTimer() {
    return Cached(scaledSimple_, [&](TimerMgr& m) { return m.CreateSimpleTimer(name_, TimerTimeType::Time); });
}

Timer* SharedTimers::ScaledTimer() {
    return Cached(scaled_, [&](TimerMgr& m) { return m.CreateTimer(name_, TimerTimeType::Time); });
}

HeavyTimer* SharedTimers::ScaledHeavyTimer() {
    return Cached(scaledHeavy_, [&](TimerMgr& m) { return m.CreateHeavyTimer(name_, TimerTimeType::Time); });
}

Timer* SharedTimers::UnscaledTimer() {
    return Cached(unscaled_, [&](TimerMgr& m) { return m.CreateTimer(name_, TimerTimeType::UnscaledTime); });
}

}  // namespace detail

detail::SharedTimers& TimerUtil::Shared() {
    static detail::SharedTimers shared("TimerUtil");
    return shared;
}

detail::SharedTimers& GPTimerUtil::Shared() {
    static detail::SharedTimers shared("GPTimerUtil");
    return shared;
}

}  // namespace tovrane
