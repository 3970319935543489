#pragma once
// What the login and the heartbeat reach above this library: the platform channel's values and
// calls, its timed analytics events, the message box. The higher
// libraries fill these at start-up (arrows point down); an empty hook answers its safe default
// (no value, nothing reported), so tests set only what they look at.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

struct BaseC2SJsonProto;
struct S2C_reg_login;

struct LoginServices {
    // A channel value by its key ("pg", "ver_code", "debug", "aid", "ids" …); none when unknown.
    static inline std::function<std::optional<std::string>(std::string_view key)> ChannelValue;
    // A channel call with one text argument: "sendUID", "onProfileSignIn", "setAdLimitConfig",
    // "setAdConfig", "setTrackEventTokenMap"; the windows' "updateApp" and "feedback".
    static inline std::function<void(std::string_view call, const std::string& text)> ChannelCall;
    static inline std::function<void(std::int32_t seconds)> SetIntstitlAdInterval;
    // The channel manager's timing: the start in milliseconds under a name, then the elapsed time
    // reported when it is above 0 and at most maxMilliseconds (the start forgotten either way).
    static inline std::function<void(const std::string& name)> BeginTimedEvent;
    static inline std::function<void(const std::string& name, std::int64_t maxMilliseconds, bool log)> EndTimedEvent;
    static inline std::function<void(const std::string& name, const std::string& value)> ReportEventParam;
    static inline std::function<void(const std::string& name)> ReportFbEvent;
    static inline std::function<void(const std::string& uid, const std::string& url)> OnLoginSuccess;
    static inline std::function<void()> ReportInstallReferrer;
    static inline std::function<void(const std::string& text)> ShowMessageBox;
    // Clients on plain addresses fetch the game settings by HTTP; runs `done` when finished.
    static inline std::function<void(const S2C_reg_login& reply, std::function<void()> done)> OnLoginGameSettingsUrl;
    // The reconnect controller's back-off reset, before each login request.
    static inline std::function<void()> ResetReconnectBackoff;
    static inline std::function<bool()> IsNewInstall;
    // Where the login request and the heartbeat go; empty: the session's ImmediateSend.
    static inline std::function<bool(const BaseC2SJsonProto& message)> ImmediateSend;

    // The hooks with their defaults applied.
    static std::optional<std::string> Value(std::string_view key);
    // Whether the device has network, as the session reads it.
    static bool NetAvailable();
    static void Call(std::string_view call, const std::string& text);
    static void BeginTimed(const std::string& name);
    static void EndTimed(const std::string& name, std::int64_t maxMilliseconds, bool log);
    static bool Send(const BaseC2SJsonProto& message);

    // Every hook emptied.
    static void Clear();
};

}  // namespace tovrane
