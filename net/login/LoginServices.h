#pragma once
// What the login and the heartbeat reach above this library: the platform channel's values and
// calls, its analytics, the message box, the game-settings download of plain-address clients and
// the session. The ports are filled at start-up by the app (arrows point down); their own bodies
// answer the safe default (no value, nothing reported). `LoginServices` reads them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct BaseC2SJsonProto;
struct S2C_reg_login;

// The platform channel (the app fills it).
struct LoginChannelPort {
    TOVRANE_PORT(LoginChannelPort, required);

    // A channel value by its key ("pg", "ver_code", "debug", "aid", "ids" …); none when unknown.
    virtual std::optional<std::string> Value(std::string_view /*key*/) { return std::nullopt; }
    // A channel call with one text argument: "sendUID", "onProfileSignIn", "setAdLimitConfig",
    // "setAdConfig", "setTrackEventTokenMap"; the windows' "updateApp", "feedback" and "openAppInStore".
    virtual void Call(std::string_view /*call*/, const std::string& /*text*/) {}
    virtual void SetInterstitialAdInterval(std::int32_t /*seconds*/) {}
    // The channel manager's timing: the start in milliseconds under a name, then the elapsed time
    // reported when it is above 0 and at most maxMilliseconds (the start forgotten either way).
    virtual void BeginTimedEvent(const std::string& /*name*/) {}
    virtual void EndTimedEvent(const std::string& /*name*/, std::int64_t /*maxMilliseconds*/, bool /*log*/) {}
    virtual void ReportEventParam(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void ReportFbEvent(const std::string& /*name*/) {}
    virtual void OnLoginSuccess(const std::string& /*uid*/, const std::string& /*url*/) {}
    virtual void ReportInstallReferrer() {}
    virtual void ShowMessageBox(const std::string& /*text*/) {}
};

// Clients on plain addresses fetch the game settings by HTTP before the login finishes (the
// reconnect library, beside this one, fills it). Without it the login finishes at once.
struct LoginGameSettingsPort {
    TOVRANE_PORT(LoginGameSettingsPort, required);

    virtual void Fetch(const S2C_reg_login& /*reply*/, std::function<void()> done) { done(); }
};

// Where the login request and the heartbeat go: the session's ImmediateSend.
struct LoginSessionPort {
    TOVRANE_PORT(LoginSessionPort, optional);

    virtual bool ImmediateSend(const BaseC2SJsonProto& message);
};

struct LoginServices {
    static LoginChannelPort& Channel() { return Port<LoginChannelPort>::Get(); }
    static std::optional<std::string> Value(std::string_view key) { return Channel().Value(key); }
    static void Call(std::string_view call, const std::string& text) { Channel().Call(call, text); }
    static void BeginTimed(const std::string& name) { Channel().BeginTimedEvent(name); }
    static void EndTimed(const std::string& name, std::int64_t maxMilliseconds, bool log) {
        Channel().EndTimedEvent(name, maxMilliseconds, log);
    }
    static void ReportEventParam(const std::string& name, const std::string& value) {
        Channel().ReportEventParam(name, value);
    }
    // Whether the device has network, as the session reads it.
    static bool NetAvailable();
    static bool Send(const BaseC2SJsonProto& message) { return Port<LoginSessionPort>::Get().ImmediateSend(message); }
};

}  // namespace tovrane
