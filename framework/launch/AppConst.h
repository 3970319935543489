#pragma once
// The constants of the build. Deployment values (the cipher key and vector, the server addresses,
// the crash-report ids) are settings (Settings.h) whose defaults are this build's values; they are
// read when asked for, so the launcher loads the settings first. The key and vector are never logged.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// A platform, channel or analytics implementation; the channel library derives its own and adds
// them to AppConst::Channels at start-up, before AppConfigSetup::Apply.
class IAppChannel {
public:
    virtual ~IAppChannel() = default;
};

struct AppConst {
    static constexpr std::string_view GameName = "tovrane";
    static constexpr std::string_view PackageId = "com.ostravane.tovrane";
    static constexpr std::string_view NativeTag = "tovrane";
    static constexpr bool ReadNativeBuildType = true;

    // Settings "AES_KEY" and "AES_IV": 16 bytes each; another length is refused for the default.
    static std::string AesKey();
    static std::string AesIv();
    // Setting "WSS_URLS": the bare domain, its www host and the host behind the content network.
    static std::vector<std::string> WssUrls();
    // Setting "WEAK_NETWORK": offline play from the last login's caches; off unless "1", "true",
    // "on" or "yes" (any case).
    static bool WeakNetwork();
    // The setting DEBUG_CHANNEL (on by default): whether the desktop's default channel reports a
    // debug build; off, it plays a release channel (no test-server marks, the release path).
    static bool DebugChannel();
    // Settings "CRASH_APP_ID_ANDROID", "CRASH_APP_ID_IOS"; an id containing "No" keeps the service off.
    static std::string CrashAppIdAndroid();
    static std::string CrashAppIdIos();

    static inline std::vector<std::shared_ptr<IAppChannel>> Channels;
    // Extension points; empty in this build.
    static inline std::function<void()> BeforeEnableHook;
    static inline std::function<void()> AfterRegisterHook;
    static inline std::function<void()> SceneShownHook;
};

}  // namespace tovrane
