#pragma once
// The app's folders and fixed file names under the persistent-data folder: configuration caches,
// login caches and logs. Set once, when first used, from the engine's persistent-data folder.
#include <string>

namespace tovrane {

struct AppPath {
    static const std::string& root();
    static const std::string& dataDir();
    static const std::string& configDir();
    static const std::string& cacheDir();
    static const std::string& operationConfigDir();
    static const std::string& wssConfigDir();
    static const std::string& obsoleteConfigDir();
    static constexpr const char* wssConfigPrefix = "W";
    // The login cache stores the path of the client table file in use.
    static inline std::string currentWssConfigPath;
    static const std::string& operationConfigFile();
    static const std::string& cacheLoginMsgFile();
    static const std::string& cacheServerGameDataFile();
    static const std::string& cacheLocalGameDataFile();
    static const std::string& cacheServerPreferencesFile();
    static const std::string& cacheLocalPreferencesFile();
    static const std::string& logDir();
    static constexpr const char* logExtension = ".log";
    static constexpr const char* receivedLogPrefix = "Received_";
    static constexpr const char* unhandledLogPrefix = "Unhandled_";
};

}  // namespace tovrane
