/*
 * Builds every folder and file path once as plain text and hands out references to the stored
 * strings. The first call to an accessor asks PathHelper for the root and derives the rest from
 * it, so the engine must be able to answer by then. Nothing here creates a folder or checks that a
 * path exists.
 */
#include "services/files/AppPath.h"

#include "services/files/PathHelper.h"

namespace tovrane {

namespace {

// Members are initialised in declaration order, and each path is built from one above it. Moving a
// member above its parent would read a string that is not yet constructed.
struct Paths {
    // Names are appended without adding a separator, so the root has to end in "/". With "/x/",
    // the operation config file becomes "/x/Data/Config/OperationConfig/OperationConfig.bytes".
    std::string root = PathHelper::GetPersistentRoot();
    std::string dataDir = root + "Data/";
    std::string configDir = dataDir + "Config/";
    std::string cacheDir = dataDir + "Cache/";
    std::string operationConfigDir = configDir + "OperationConfig/";
    std::string wssConfigDir = configDir + "WssConfig/";
    std::string obsoleteConfigDir = configDir + "ObsoleteConfig/";
    std::string operationConfigFile = operationConfigDir + "OperationConfig.bytes";
    std::string cacheLoginMsgFile = cacheDir + "CacheLoginMsg.bytes";
    std::string cacheServerGameDataFile = cacheDir + "CacheServerGameData.bytes";
    std::string cacheLocalGameDataFile = cacheDir + "CacheLocalGameData.bytes";
    std::string cacheServerPreferencesFile = cacheDir + "CacheServerPreferences.bytes";
    std::string cacheLocalPreferencesFile = cacheDir + "CacheLocalPreferences.bytes";
    std::string logDir = root + "Log/";
};

// The local static is built on the first call, even if several threads arrive together, and is not
// changed afterwards, so the returned references stay valid until the program exits.
const Paths& P() {
    static const Paths paths;
    return paths;
}

}  // namespace

const std::string& AppPath::root() { return P().root; }
const std::string& AppPath::dataDir() { return P().dataDir; }
const std::string& AppPath::configDir() { return P().configDir; }
const std::string& AppPath::cacheDir() { return P().cacheDir; }
const std::string& AppPath::operationConfigDir() { return P().operationConfigDir; }
const std::string& AppPath::wssConfigDir() { return P().wssConfigDir; }
const std::string& AppPath::obsoleteConfigDir() { return P().obsoleteConfigDir; }
const std::string& AppPath::operationConfigFile() { return P().operationConfigFile; }
const std::string& AppPath::cacheLoginMsgFile() { return P().cacheLoginMsgFile; }
const std::string& AppPath::cacheServerGameDataFile() { return P().cacheServerGameDataFile; }
const std::string& AppPath::cacheLocalGameDataFile() { return P().cacheLocalGameDataFile; }
const std::string& AppPath::cacheServerPreferencesFile() { return P().cacheServerPreferencesFile; }
const std::string& AppPath::cacheLocalPreferencesFile() { return P().cacheLocalPreferencesFile; }
const std::string& AppPath::logDir() { return P().logDir; }

}  // namespace tovrane
