/*
 * Stands in for two ports, the main scene's and the app object's, with objects whose answers a
 * test sets as plain members. A call through the port lands in an override, which runs its
 * std::function member if one is filled; most overrides otherwise call the base class's version.
 * The event and splash-screen overrides have no such fallback and do nothing instead. Members are
 * read at call time, so they can be filled before or after Install(), but Install() has to run
 * before the code under test reaches the port.
 */
#pragma once
// The main scene's port for tests that script its steps: each filled member answers for its step,
// an empty one leaves the game's own. `Install()` stands it in until the next reset.
#include <functional>
#include <string>

#include "framework/launch/LaunchPorts.h"
#include "net/scene/MainScenePort.h"

namespace tovrane::test {

struct ScriptedMainScene final : MainScenePort {
    std::function<void(std::function<void()>)> startVersionUpdate;
    std::function<void()> prepareLoginCache;
    std::function<bool()> connectLogin;
    std::function<bool()> isLoggedIn;
    std::function<bool()> canOfflineLogin;
    std::function<void()> enterOfflineMode;
    std::function<void()> takeDataFromLogin;
    std::function<bool()> haveBeenGameStart;
    std::function<void(bool)> setHaveBeenGameStart;
    std::function<void()> savePreferences;
    std::function<void(const std::string&)> initDefaultButtonClickSound;
    std::function<void(const std::string&, bool)> playBGM;
    std::function<void(const std::string&)> logEvent;
    std::function<void(const std::string&)> startTimedEvent;
    std::function<void(const std::string&, int)> endTimedEvent;
    std::function<void()> hideSplashScreen;

    // The port is given this object by reference, so a locally built one has to stay alive while
    // the port can still reach it.
    void Install() { Port<MainScenePort>::StandIn(*this); }

    void StartVersionUpdate(std::function<void()> onDone) override {
        // Only the chosen branch moves onDone. A filled member has to call onDone itself if the
        // test wants the flow to go on, since nothing here does.
        startVersionUpdate ? startVersionUpdate(std::move(onDone)) : MainScenePort::StartVersionUpdate(std::move(onDone));
    }
    // The qualified base call skips virtual dispatch; a plain PrepareLoginCache() would call this
    // override again without end.
    void PrepareLoginCache() override { prepareLoginCache ? prepareLoginCache() : MainScenePort::PrepareLoginCache(); }
    bool ConnectLogin() override { return connectLogin ? connectLogin() : MainScenePort::ConnectLogin(); }
    bool IsLoggedIn() override { return isLoggedIn ? isLoggedIn() : MainScenePort::IsLoggedIn(); }
    bool CanOfflineLogin() override { return canOfflineLogin ? canOfflineLogin() : MainScenePort::CanOfflineLogin(); }
    void EnterOfflineMode() override { enterOfflineMode ? enterOfflineMode() : MainScenePort::EnterOfflineMode(); }
    void TakeDataFromLogin() override { takeDataFromLogin ? takeDataFromLogin() : MainScenePort::TakeDataFromLogin(); }
    bool HaveBeenGameStart() override {
        return haveBeenGameStart ? haveBeenGameStart() : MainScenePort::HaveBeenGameStart();
    }
    void SetHaveBeenGameStart(bool value) override {
        setHaveBeenGameStart ? setHaveBeenGameStart(value) : MainScenePort::SetHaveBeenGameStart(value);
    }
    void SavePreferences() override { savePreferences ? savePreferences() : MainScenePort::SavePreferences(); }
    void InitDefaultButtonClickSound(const std::string& sound) override {
        initDefaultButtonClickSound ? initDefaultButtonClickSound(sound) : MainScenePort::InitDefaultButtonClickSound(sound);
    }
    void PlayBGM(const std::string& music, bool loop) override {
        playBGM ? playBGM(music, loop) : MainScenePort::PlayBGM(music, loop);
    }
    void LogEvent(const std::string& name) override {
        // With the member empty the event is dropped and the base class is not called.
        if (logEvent) logEvent(name);
    }
    void StartTimedEvent(const std::string& name) override {
        if (startTimedEvent) startTimedEvent(name);
    }
    void EndTimedEvent(const std::string& name, int maxMs) override {
        if (endTimedEvent) endTimedEvent(name, maxMs);
    }
    void HideSplashScreen() override {
        if (hideSplashScreen) hideSplashScreen();
    }
};

// The app object's port for tests: a new install or not, with no application to start.
struct ScriptedApp final : AppPort {
    // Read on each IsNewInstall() call, so a test can change it after Install() too.
    bool newInstall = false;
    bool IsNewInstall() override { return newInstall; }
    void Install() { Port<AppPort>::StandIn(*this); }
};

}  // namespace tovrane::test
