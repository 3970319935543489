#pragma once
// The static settings record that start-up and many managers read. Values are those in force
// after class initialisation; `Init` sets the few that depend on the engine.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/launch/ChannelType.h"

namespace tovrane {

struct Resolution {
    int width = 0;
    int height = 0;
};

struct AppSetting {
    static inline std::string PackageId;
    static inline bool EnableConsoleLog = true;
    static inline std::string AppVersionName = "null";
    static inline std::int32_t VersionCode = 1;
    static inline std::string BuildStamp;
    static inline std::string ConfigVersion;
    static inline std::string RemoteConfigName;
    static inline std::string LocalConfigName;
    static inline bool SkipVersionUpdate = true;
    static inline bool HotUpdateAssets = false;
    static inline bool EnableEngineLog = true;
    static inline bool EnableDebugLog = true;
    // The debug tools may be made at all; the console and the memory overlay are made at start.
    static inline bool EnableDebugTools = true;
    static inline bool ShowConsoleAtStart = false;
    static inline bool ShowProfilerAtStart = false;
    static inline float FrameInterval = 1.0f / 60.0f;
    static inline bool HasAssetPackage = true;
    static inline Resolution DesignResolution{720, 1280};
    static inline Resolution UIDesignResolution{720, 1280};
    static inline bool UseRollbackConfig = false;
    static inline bool PreferLocalConfig = false;
    static inline bool ApplyEngineSettings = true;
    static inline std::string AndroidPlayerClass = "com.tovrane.player.PlayerActivity";
    static inline bool IsDebugChannel = true;
    static inline int BuildType = 1;
    static inline int ChannelId = 1;
    static inline bool InterstitialReady = true;
    static inline bool RewardedReady = true;
    static inline bool UseLanguageTable = false;
    static inline std::string DefaultLanguage = "en";
    static inline std::string DefaultCountry = "en";
    static inline bool PreferCachedLogin = true;
    static inline float SceneReadyDelay = 0.5f;
    static inline bool DelayLoadingProgress = true;
    static inline float ProgressStepDelay = 1.0f / 45.0f;
    static inline float ProgressCompleteDelay = 0.5f;
    static inline float ShowSceneDelay = 0.5f;
    static inline std::vector<std::string> ExcludedCtrlNames;
    static inline bool IsRelease = false;
    static inline tovrane::ChannelType ChannelType = tovrane::ChannelType::LocalDebug;
    static inline std::vector<std::string> AppVersionParts;
    static inline std::vector<std::string> LocalAssetVersion{"0", "0", "0"};
    static inline std::vector<std::string> ServerAssetVersion{"0", "0", "0"};
    // Local date-time of the launch, as Unix milliseconds of the wall clock.
    static inline std::optional<std::int64_t> StartTime;

    static constexpr int ScreenSleepTimeout = -1;
    static constexpr int HighFrameRate = 60;
    static constexpr int NormalFrameRate = 45;
    static constexpr float ReducedResolutionScale = 0.9f;
    static constexpr int LogFilter = 7;
};

}  // namespace tovrane
