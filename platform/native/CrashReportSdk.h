/*
 * Keeps one process-wide record of crash-reporting settings behind a mutex. Each setter passes a
 * small lambda to a shared edit step, which sees to the reset registration, takes the lock, marks
 * the record as touched and applies the change. Readers get a copy, so later setters do not alter
 * what they hold. No order of calls is enforced.
 */
#pragma once
// The crash-report SDK of the phone, as state only: what the game configured and started.
// Nothing reports anything in this build; tests read the state.
#include <mutex>
#include <string>

#include "platform/engine/ResetRegistry.h"

namespace tovrane::native {

struct CrashReportState {
    // Set even when the value written equals the old one, as SetConsoleLog(true) does on a fresh
    // record; reading through State leaves it alone.
    bool touched = false;  // any call at all
    bool consoleLog = true;
    std::string channel;
    std::string version;
    std::string user;
    long startDelayMs = -1;
    int reportLevel = -1;  // 0 plain log … 6 exception
    bool extraFlag = true;
    bool hasLogCallback = false;
    bool started = false;
    std::string appId;
    bool uncaughtHandler = false;
    std::string userId;
    int sceneTag = 0;
};

class CrashReportSdk {
public:
    static constexpr int kLevelError = 5;

    static void SetConsoleLog(bool on) { Edit([&](CrashReportState& s) { s.consoleLog = on; }); }
    // All four values change under one lock, so State never returns a half-updated set.
    static void SetDefaults(const std::string& channel, const std::string& version, const std::string& user, long delayMs) {
        Edit([&](CrashReportState& s) {
            s.channel = channel;
            s.version = version;
            s.user = user;
            s.startDelayMs = delayMs;
        });
    }
    static void SetReportLevel(int level) { Edit([&](CrashReportState& s) { s.reportLevel = level; }); }
    static void SetExtraFlag(bool on) { Edit([&](CrashReportState& s) { s.extraFlag = on; }); }
    static void SetLogCallback(bool any) { Edit([&](CrashReportState& s) { s.hasLogCallback = any; }); }
    static void Start(const std::string& appId) {
        Edit([&](CrashReportState& s) {
            s.started = true;
            s.appId = appId;
        });
    }
    static void EnableUncaughtHandler() { Edit([](CrashReportState& s) { s.uncaughtHandler = true; }); }
    static void SetUserId(const std::string& id) { Edit([&](CrashReportState& s) { s.userId = id; }); }
    static void SetSceneTag(int tag) { Edit([&](CrashReportState& s) { s.sceneTag = tag; }); }

    static CrashReportState State() {
        std::lock_guard lock(mutex_);
        return state_;
    }
    // Takes the lock itself instead of going through Edit, which would mark the fresh record as
    // touched.
    static void Reset() {
        std::lock_guard lock(mutex_);
        state_ = {};
    }

private:
    // The lambda runs with the non-recursive mutex held, so it must not call State, Reset or
    // another setter.
    template <typename F>
    static void Edit(F&& edit) {
        // Built before the lock is taken, so the registry's code does not run under mutex_.
        static const engine::RegisterReset reset("CrashReportSdk", &CrashReportSdk::Reset);
        std::lock_guard lock(mutex_);
        state_.touched = true;
        edit(state_);
    }

    static inline std::mutex mutex_;
    static inline CrashReportState state_;
};

}  // namespace tovrane::native
