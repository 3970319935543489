#pragma once
// Starts the phone's crash-report SDK with the running platform's app id, tagging reports with
// the channel, version and device user. An id that is empty or marked "No" keeps reporting off.
#include <string>

namespace tovrane::channel {

class CrashReport {
public:
    static void Config(const std::string& channel, const std::string& version, const std::string& user);
    static void Init(const std::string& androidAppId, const std::string& iosAppId);
    // The main scene's start: tags from the current channel ("debug_" before the language for a
    // debug channel), ids from the app configuration. Off a phone nothing is asked of the channel.
    static void StartForCurrentChannel();

    static const std::string& Channel() { return channel_; }
    static const std::string& Version() { return version_; }
    static const std::string& User() { return user_; }
    static const std::string& AndroidAppId() { return androidAppId_; }
    static const std::string& IosAppId() { return iosAppId_; }

    static constexpr int kSceneTag = 3450;

private:
    static inline std::string channel_;
    static inline std::string version_;
    static inline std::string user_;
    static inline std::string androidAppId_;
    static inline std::string iosAppId_;
};

}  // namespace tovrane::channel
