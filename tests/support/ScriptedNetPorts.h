/*
 * Gives tests one shared scripted object for each of three ports, reached through the accessor
 * functions at the end. An accessor call stands its object in if the port currently resolves to
 * another one, clearing the members first; otherwise it returns the object as the test left it.
 * Production calls then reach the overrides, which run the filled member or fall back to the base
 * class, except for the two user logging calls, which do nothing when unfilled. An accessor
 * therefore has to be called after a reset and before the code under test runs.
 */
#pragma once
// The start-up flow's, the user session's and the UI helper's ports for tests: each filled member
// answers, an empty one leaves the port's own default.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/common/CommonHelperPort.h"
#include "net/startup/StartupPort.h"
#include "net/usersession/UserSessionPort.h"
#include "tests/support/ScriptedPort.h"

namespace tovrane::test {

struct ScriptedStartup final : StartupPort {
    std::function<void()> initCommonHelper;
    std::function<bool()> isCheckInAvailable;
    std::function<bool()> isVip;
    std::function<bool()> isGiftsOpen;
    std::function<void(const std::string&, std::int32_t)> reportTaskCount;

    void InitCommonHelper() override { initCommonHelper ? initCommonHelper() : StartupPort::InitCommonHelper(); }
    bool IsCheckInAvailable() override {
        return isCheckInAvailable ? isCheckInAvailable() : StartupPort::IsCheckInAvailable();
    }
    bool IsVip() override { return isVip ? isVip() : StartupPort::IsVip(); }
    bool IsGiftsOpen() override { return isGiftsOpen ? isGiftsOpen() : StartupPort::IsGiftsOpen(); }
    void ReportTaskCount(const std::string& kind, std::int32_t count) override {
        reportTaskCount ? reportTaskCount(kind, count) : StartupPort::ReportTaskCount(kind, count);
    }
};

struct ScriptedUserSession final : UserSessionPort {
    std::function<void(const std::string&, std::int32_t)> logUserEvent;
    std::function<void(const std::string&, const std::string&)> logUserStatus;
    std::function<std::int64_t()> sessionStartTime;
    // Leaving this empty is not the same as filling it with a function that returns nullopt: the
    // first asks UserSessionPort, the second is itself the answer.
    std::function<std::optional<JsonValue>()> loginData;
    std::function<bool()> isOnline;
    std::function<bool(const BaseC2SJsonProto&)> send;

    void LogUserEvent(const std::string& name, std::int32_t count) override {
        // An unfilled member swallows the event without calling UserSessionPort.
        if (logUserEvent) logUserEvent(name, count);
    }
    void LogUserStatus(const std::string& name, const std::string& value) override {
        if (logUserStatus) logUserStatus(name, value);
    }
    std::int64_t SessionStartTime() override {
        return sessionStartTime ? sessionStartTime() : UserSessionPort::SessionStartTime();
    }
    std::optional<JsonValue> LoginData() override { return loginData ? loginData() : UserSessionPort::LoginData(); }
    bool IsOnline() override { return isOnline ? isOnline() : UserSessionPort::IsOnline(); }
    bool Send(const BaseC2SJsonProto& message) override { return send ? send(message) : UserSessionPort::Send(message); }
};

struct ScriptedCommonHelper final : CommonHelperPort {
    std::function<std::shared_ptr<const JsonValue>()> loginData;
    // Scripted apart from interstitialReady: filling one leaves the other on the port's default,
    // so a test that needs both answers fixed fills both.
    std::function<bool()> interstitialAllowedNow;
    std::function<bool()> interstitialReady;
    std::function<void(std::function<void(bool)>)> showInterstitial;

    std::shared_ptr<const JsonValue> LoginData() override {
        return loginData ? loginData() : CommonHelperPort::LoginData();
    }
    bool InterstitialAllowedNow() override {
        return interstitialAllowedNow ? interstitialAllowedNow() : CommonHelperPort::InterstitialAllowedNow();
    }
    bool InterstitialReady() override {
        return interstitialReady ? interstitialReady() : CommonHelperPort::InterstitialReady();
    }
    void ShowInterstitial(std::function<void(bool)> result) override {
        // The callback is handed on, not called here, so a scripted showInterstitial has to call
        // it with true or false for the caller to get a result.
        showInterstitial ? showInterstitial(std::move(result)) : CommonHelperPort::ShowInterstitial(std::move(result));
    }
};

// Repeated calls keep earlier settings: after Startup().isVip is filled, a later
// Startup().isGiftsOpen = ... finds the same object in place and leaves isVip alone. Lambdas stay
// stored until the first accessor call after a reset, so what they capture by reference must
// outlive their use.
inline ScriptedStartup& Startup() { return ScriptedPort<ScriptedStartup, StartupPort>(); }
inline ScriptedUserSession& UserSession() { return ScriptedPort<ScriptedUserSession, UserSessionPort>(); }
inline ScriptedCommonHelper& CommonHelperSide() { return ScriptedPort<ScriptedCommonHelper, CommonHelperPort>(); }

}  // namespace tovrane::test
