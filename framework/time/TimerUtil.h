#pragma once
// Shared timer components, made on first use and made again when the cached one has been destroyed
// (a restart destroys them with the timer manager).
#include <string>

#include "framework/time/TimerMgr.h"

namespace tovrane {

namespace detail {
// The cached components of one owner name ("TimerUtil", "GPTimerUtil").
class SharedTimers {
public:
    explicit SharedTimers(const char* name) : name_(name) {}
    SimpleTimer* ScaledSimpleTimer();
    Timer* ScaledTimer();
    HeavyTimer* ScaledHeavyTimer();
    Timer* UnscaledTimer();

private:
    template <class T, class Make>
    T* Cached(engine::Handle<T>& cache, Make make);

    std::string name_;
    engine::Handle<SimpleTimer> scaledSimple_;
    engine::Handle<Timer> scaled_;
    engine::Handle<HeavyTimer> scaledHeavy_;
    engine::Handle<Timer> unscaled_;
};
}  // namespace detail

class TimerUtil {
public:
    static SimpleTimer* ScaledSimpleTimer() { return Shared().ScaledSimpleTimer(); }
    static Timer* ScaledTimer() { return Shared().ScaledTimer(); }
    static HeavyTimer* ScaledHeavyTimer() { return Shared().ScaledHeavyTimer(); }
    static Timer* UnscaledTimer() { return Shared().UnscaledTimer(); }

private:
    static detail::SharedTimers& Shared();
};

class GPTimerUtil {
public:
    static SimpleTimer* ScaledSimpleTimer() { return Shared().ScaledSimpleTimer(); }
    static Timer* ScaledTimer() { return Shared().ScaledTimer(); }
    static HeavyTimer* ScaledHeavyTimer() { return Shared().ScaledHeavyTimer(); }

private:
    static detail::SharedTimers& Shared();
};

}  // namespace tovrane
