#pragma once
// What the main scene's start-up calls of libraries it cannot include (the login, preferences
// and channel sides, the application object, the audio manager and the version
// update), filled at start-up. A hook left unset does nothing and answers false, so a step whose
// owner is not wired waits for its completion message, as a step that never completes does.
#include <functional>
#include <string>

namespace tovrane {

struct MainSceneHooks {
    // The application object.
    static inline std::function<bool()> IsNewInstall;

    // Version update: runs and then calls its argument.
    static inline std::function<void(std::function<void()> onDone)> StartVersionUpdate;

    // Login: load the cached login data, then connect and log in (CtrlMsg LoginSuccess or
    // WeakNetworkLogin follow).
    static inline std::function<void()> PrepareLoginCache;
    static inline std::function<bool()> ConnectLogin;
    // Unset: the session's logged-in flag.
    static inline std::function<bool()> IsLoggedIn;
    // Offline play with the cached login data.
    static inline std::function<bool()> CanOfflineLogin;
    static inline std::function<void()> EnterOfflineMode;

    // Preferences: take the player's data from the login reply (CtrlMsg PreferencesReady follows);
    // the first-start flag and saving.
    static inline std::function<void()> TakeDataFromLogin;
    static inline std::function<bool()> HaveBeenGameStart;
    static inline std::function<void(bool)> SetHaveBeenGameStart;
    static inline std::function<void()> SavePreferences;

    // Audio.
    static inline std::function<void(const std::string& sound)> InitDefaultButtonClickSound;
    static inline std::function<void(const std::string& music, bool loop)> PlayBGM;

    // Channel: analytics events, timed events (ended with their maximum in milliseconds), the
    // stored SDK channel, the splash screen and the crash-report service.
    static inline std::function<void(const std::string& name)> LogEvent;
    static inline std::function<void(const std::string& name)> StartTimedEvent;
    static inline std::function<void(const std::string& name, int maxMs)> EndTimedEvent;
    static inline std::function<void()> ReportSdkChannel;
    static inline std::function<void()> HideSplashScreen;
    static inline std::function<void()> InitCrashReport;

    // Every hook back to unset.
    static void Clear() {
        IsNewInstall = {};
        StartVersionUpdate = {};
        PrepareLoginCache = {};
        ConnectLogin = {};
        IsLoggedIn = {};
        CanOfflineLogin = {};
        EnterOfflineMode = {};
        TakeDataFromLogin = {};
        HaveBeenGameStart = {};
        SetHaveBeenGameStart = {};
        SavePreferences = {};
        InitDefaultButtonClickSound = {};
        PlayBGM = {};
        LogEvent = {};
        StartTimedEvent = {};
        EndTimedEvent = {};
        ReportSdkChannel = {};
        HideSplashScreen = {};
        InitCrashReport = {};
    }
};

}  // namespace tovrane
