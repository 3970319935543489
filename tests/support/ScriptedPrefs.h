/*
 * Scripts four small ports, each with a single call, so a test can replace one of them and leave
 * the others on their defaults. Each accessor at the end stands its object in when needed and
 * returns it for filling; the override then picks the member or the base class on every call.
 */
#pragma once
// The preferences store's and the timers' ports for tests: each filled member answers, an empty one
// leaves the port's own default (no login reply, the session's Send, the dropped weak-network sync).
#include <functional>
#include <optional>

#include "net/prefs/PreferencesMgr.h"
#include "net/timer/NetTimerCtrl.h"
#include "tests/support/ScriptedPort.h"

namespace tovrane::test {

struct ScriptedPreferencesLogin final : PreferencesLoginPort {
    std::function<std::optional<PreferencesLoginData>()> loginData;
    std::optional<PreferencesLoginData> LoginData() override {
        return loginData ? loginData() : PreferencesLoginPort::LoginData();
    }
};

struct ScriptedPreferencesSend final : PreferencesSendPort {
    // The returned bool goes straight back to the caller, so a script can act out a failed send by
    // returning false.
    std::function<bool(const BaseC2SJsonProto&)> send;
    bool Send(const BaseC2SJsonProto& message) override {
        return send ? send(message) : PreferencesSendPort::Send(message);
    }
};

struct ScriptedPreferencesWeakSync final : PreferencesWeakSyncPort {
    std::function<void()> sync;
    void Sync() override { sync ? sync() : PreferencesWeakSyncPort::Sync(); }
};

struct ScriptedNetTimerSend final : NetTimerSendPort {
    // Separate from the preferences' send: filling that one does not catch messages sent through
    // this port.
    std::function<bool(const BaseC2SJsonProto&)> send;
    bool Send(const BaseC2SJsonProto& message) override {
        return send ? send(message) : NetTimerSendPort::Send(message);
    }
};

// The first call after a reset empties loginData, so fill it again in each test.
inline ScriptedPreferencesLogin& PreferencesLogin() {
    return ScriptedPort<ScriptedPreferencesLogin, PreferencesLoginPort>();
}
inline ScriptedPreferencesSend& PreferencesSend() { return ScriptedPort<ScriptedPreferencesSend, PreferencesSendPort>(); }
inline ScriptedPreferencesWeakSync& PreferencesWeakSync() {
    return ScriptedPort<ScriptedPreferencesWeakSync, PreferencesWeakSyncPort>();
}
inline ScriptedNetTimerSend& NetTimerSend() { return ScriptedPort<ScriptedNetTimerSend, NetTimerSendPort>(); }

}  // namespace tovrane::test
