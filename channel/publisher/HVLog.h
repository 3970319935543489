#pragma once
// The publisher SDK package's own log-and-delay utility: its lines go straight to the engine log
// as "HVLog{ lv=<level>, msg=<message>, error=<error> }".
#include <functional>
#include <optional>
#include <string>

#include "channel/publisher/ZanduRecords.h"
#include "platform/engine/Routine.h"

namespace tovrane::channel {

enum class HVLogLevel : std::int32_t { debug = 0, info = 1, warning = 2, error = 3 };

class HVLog {
public:
    static void Log(HVLogLevel level, const std::optional<ZanduSDKError>& error,
                    const std::optional<std::string>& message);
    static void Info(const std::string& message);
    static void Error(const ZanduSDKError& error, const std::string& message);
    // The line Log writes, for whoever needs it without writing it.
    static std::string Line(HVLogLevel level, const std::optional<ZanduSDKError>& error,
                            const std::optional<std::string>& message);

    // Under 0.01 s: one frame. Otherwise the seconds of scaled time, or of real time when
    // ignoreTimeScale is set (counted frame by frame, so a paused game still gets its call).
    static engine::Routine DelayCall(float seconds, std::function<void()> callback, bool ignoreTimeScale);

    static constexpr float kOneFrameBelow = 0.01f;
};

}  // namespace tovrane::channel
