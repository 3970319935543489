/*
 * Serves the frame clocks from the current engine's TimeState, or from a static fallback when
 * there is no engine. Reads and writes both go through S(), so a setter changes the state of
 * whichever engine is current at that moment. Clocks are kept as doubles and narrowed to float
 * only on return, so rounding does not build up in the stored value.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace {
// Without an engine the clocks read as a fresh start.
TimeState& S() {
    static TimeState fallback;
    auto* e = Engine::Current();
    return e ? e->time() : fallback;
}
}  // namespace

float Time::time() {
    const auto& s = S();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::deltaTime() {
    const auto& s = S();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated test so NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(seconds > 0)) {
        LogSink::Error("[Time]fixedDeltaTime must be positive");
        return;
    }
    S().fixedDeltaTime = seconds;
}
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) {
    // An infinite scale would fill the fixed-step backlog faster than any frame can drain it.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        LogSink::Error("[Time]timeScale must be finite and not negative");
        return;
    }
    S().timeScale = scale;
}
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    // Zero, negative and NaN values are dropped without a log line, and the old limit stays.
    if (seconds > 0) S().maximumDeltaTime = seconds;
}
int Time::frameCount() { return S().frameCount; }

}  // namespace tovrane::engine
