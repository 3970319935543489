/*
 * Lets a test supply the behaviour of the login's channel and session ports through std::function
 * members. Each override passes its arguments unchanged to the matching member if one is set. The
 * overrides that return a value otherwise ask the base port, while the void ones do nothing. Tests
 * reach the objects through the two accessors at the end.
 */
#pragma once
// The login's channel and session ports for tests: each filled member answers, an empty one
// leaves the port's own default.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/login/LoginServices.h"
#include "tests/support/ScriptedPort.h"

namespace tovrane::test {

struct ScriptedLoginChannel final : LoginChannelPort {
    std::function<std::optional<std::string>(std::string_view)> channelValue;
    std::function<void(std::string_view, const std::string&)> channelCall;
    std::function<void(const std::string&)> beginTimedEvent;
    std::function<void(const std::string&, std::int64_t, bool)> endTimedEvent;
    std::function<void(const std::string&, const std::string&)> reportEventParam;
    std::function<void(const std::string&)> showMessageBox;

    // An empty optional returned by channelValue is passed on as the answer; the base port is
    // asked only when no function is set.
    std::optional<std::string> Value(std::string_view key) override {
        return channelValue ? channelValue(key) : LoginChannelPort::Value(key);
    }
    // With no function set the call is swallowed, and the base class version is not run.
    void Call(std::string_view call, const std::string& text) override {
        if (channelCall) channelCall(call, text);
    }
    void BeginTimedEvent(const std::string& name) override {
        if (beginTimedEvent) beginTimedEvent(name);
    }
    void EndTimedEvent(const std::string& name, std::int64_t maxMilliseconds, bool log) override {
        if (endTimedEvent) endTimedEvent(name, maxMilliseconds, log);
    }
    void ReportEventParam(const std::string& name, const std::string& value) override {
        if (reportEventParam) reportEventParam(name, value);
    }
    void ShowMessageBox(const std::string& text) override {
        if (showMessageBox) showMessageBox(text);
    }
};

struct ScriptedLoginSession final : LoginSessionPort {
    std::function<bool(const BaseC2SJsonProto&)> immediateSend;
    bool ImmediateSend(const BaseC2SJsonProto& message) override {
        // The function's result is what the caller sees as the outcome of the send; a scripted
        // send does not reach the base port.
        return immediateSend ? immediateSend(message) : LoginSessionPort::ImmediateSend(message);
    }
};

// Returns a mutable reference, so a test can assign the members directly.
inline ScriptedLoginChannel& LoginChannel() { return ScriptedPort<ScriptedLoginChannel, LoginChannelPort>(); }
inline ScriptedLoginSession& LoginSession() { return ScriptedPort<ScriptedLoginSession, LoginSessionPort>(); }

}  // namespace tovrane::test
