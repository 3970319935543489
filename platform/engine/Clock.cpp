/*
 * Answers time queries from the current engine's ClockState, falling back to the system clock for
 * a field that is unset or when there is no engine. The setters write that same state, so without
 * a current engine they do nothing.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/engine/Engine.h"

namespace tovrane::engine {

namespace {
ClockState* S() {
    auto* e = Engine::Current();
    return e ? &e->clock() : nullptr;
}
}  // namespace

std::int64_t Clock::SystemNowUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::SystemTimeZoneOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so 28800 becomes 480.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::int64_t Clock::NowUnixMs() {
    auto* s = S();
    return s && s->nowUnixMs ? *s->nowUnixMs : SystemNowUnixMs();
}

int Clock::TimeZoneOffsetMinutes() {
    auto* s = S();
    return s && s->timeZoneOffsetMinutes ? *s->timeZoneOffsetMinutes : SystemTimeZoneOffsetMinutes();
}

void Clock::SetNowUnixMs(std::int64_t ms) {
    if (auto* s = S()) s->nowUnixMs = ms;
}

// If no time was fixed yet, this starts from the system time and leaves the clock fixed there plus
// ms.
void Clock::AdvanceMs(std::int64_t ms) {
    if (auto* s = S()) s->nowUnixMs = NowUnixMs() + ms;
}

void Clock::SetTimeZoneOffsetMinutes(int minutes) {
    if (auto* s = S()) s->timeZoneOffsetMinutes = minutes;
}

void Clock::UseSystem() {
    if (auto* s = S()) *s = ClockState{};
}

}  // namespace tovrane::engine
