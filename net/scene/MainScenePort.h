#pragma once
// What the main scene's start-up calls outside the scene: the version update, the login and its
// offline fallback, the preferences store, the audio manager and the channel's analytics. Its own
// bodies are the game's behaviour (each reaches its owner directly); the channel's analytics have
// no channel to reach from here and do nothing. A test stands in for it to script the steps.
#include <functional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct MainScenePort {
    TOVRANE_PORT(MainScenePort, optional);

    // Version update: runs and then calls its argument.
    virtual void StartVersionUpdate(std::function<void()> onDone);

    // Login: load the cached login data, then connect and log in (CtrlMsg LoginSuccess or
    // WeakNetworkLogin follow). Without the login controller: a warning, and nothing follows.
    virtual void PrepareLoginCache();
    virtual bool ConnectLogin();
    // The session's logged-in flag.
    virtual bool IsLoggedIn();
    // Offline play with the cached login data (the weak-network controller).
    virtual bool CanOfflineLogin();
    virtual void EnterOfflineMode();

    // Preferences: take the player's data from the login reply (CtrlMsg PreferencesReady follows);
    // the first-start flag and saving.
    virtual void TakeDataFromLogin();
    virtual bool HaveBeenGameStart();
    virtual void SetHaveBeenGameStart(bool value);
    virtual void SavePreferences();

    // Audio.
    virtual void InitDefaultButtonClickSound(const std::string& sound);
    virtual void PlayBGM(const std::string& music, bool loop);

    // Channel: analytics events, timed events (ended with their maximum in milliseconds), the
    // stored SDK channel, the splash screen and the crash-report service.
    virtual void LogEvent(const std::string& /*name*/) {}
    virtual void StartTimedEvent(const std::string& /*name*/) {}
    virtual void EndTimedEvent(const std::string& /*name*/, int /*maxMs*/) {}
    virtual void ReportSdkChannel() {}
    virtual void HideSplashScreen() {}
    virtual void InitCrashReport() {}
};

}  // namespace tovrane
