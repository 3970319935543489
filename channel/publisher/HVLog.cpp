/*
 * Formats SDK log entries into one line for the engine's log sink and offers a coroutine that runs
 * a callback after a delay.
 */
#include "channel/publisher/HVLog.h"

#include <utility>

#include "platform/engine/Log.h"
#include "framework/clock/TimeSource.h"

namespace tovrane::channel {

namespace {
const char* LevelName(HVLogLevel level) {
    switch (level) {
        case HVLogLevel::debug: return "debug";
        case HVLogLevel::info: return "info";
        case HVLogLevel::warning: return "warning";
        case HVLogLevel::error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

engine::LogLevel EngineLevel(HVLogLevel level) {
    if (level == HVLogLevel::error) return engine::LogLevel::Error;
    if (level == HVLogLevel::warning) return engine::LogLevel::Warning;
    // Debug shares the engine's Info level; the lv text in the line still tells them apart.
    return engine::LogLevel::Info;
}
}  // namespace

std::string HVLog::Line(HVLogLevel level, const std::optional<ZanduSDKError>& error,
                        const std::optional<std::string>& message) {
    // Absent parts are left out: a warning with message x and no error gives HVLog{ lv=warning,
    // msg=x }.
    std::string line = std::string("HVLog{ lv=") + LevelName(level);
    if (message) line += ", msg=" + *message;
    if (error) line += ", error=" + error->ToString();
    return line + " }";
}

void HVLog::Log(HVLogLevel level, const std::optional<ZanduSDKError>& error, const std::optional<std::string>& message) {
    engine::LogSink::Instance().Write(EngineLevel(level), Line(level, error, message));
}

void HVLog::Info(const std::string& message) { Log(HVLogLevel::info, std::nullopt, message); }

void HVLog::Error(const ZanduSDKError& error, const std::string& message) { Log(HVLogLevel::error, error, message); }

engine::Routine HVLog::DelayCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    // Short, zero and negative delays still wait one frame, so the callback does not run within
    // the starting call.
    if (seconds < kOneFrameBelow) {
        co_await engine::NextFrame{};
    } else if (!ignoreTimeScale) {
        co_await engine::WaitForSeconds{seconds};
    } else {
        // Polls the real clock once per frame, so the callback runs on the first frame at or past
        // the end.
        const float end = TimeSource::Realtime() + seconds;
        while (TimeSource::Realtime() < end) co_await engine::NextFrame{};
    }
    if (callback) callback();
}

}  // namespace tovrane::channel
