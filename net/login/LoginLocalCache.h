#pragma once
// What the login keeps across starts: the user id (enciphered), the operation configuration under
// its hash, and the file copies a weak-network start reads. Files go through the enciphered file
// store under the data folder; an app update (another version name or code) drops them all.
#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/ProtoRecords.h"

namespace tovrane {

class LoginLocalCache {
public:
    static constexpr std::string_view kBeforeVerNameKey = "LoginCtrl_beforeVerName";
    static constexpr std::string_view kBeforeVerCodeKey = "LoginCtrl_beforeVerCode";
    static constexpr std::string_view kLocalUidKey = "LoginCtrl_localUid";
    static constexpr std::string_view kOperationConfigHashKey = "LoginCtrl_operationConfigLocalHash";
    static constexpr std::string_view kWssGameConfigHashKey = "LoginCtrl_wssGameConfigLocalHash";
    static constexpr std::string_view kConfigLocalUrlKey = "LoginCtrl_configLocalUrl";

    static constexpr std::string_view kOperationConfigFile = "Data/Config/OperationConfig/OperationConfig.bytes";
    static constexpr std::string_view kWssConfigFolder = "Data/Config/WssConfig/";
    static constexpr std::string_view kLoginMsgFile = "Data/Cache/CacheLoginMsg.bytes";
    static constexpr std::string_view kLocalGameDataFile = "Data/Cache/CacheLocalGameData.bytes";
    static constexpr std::string_view kServerPreferencesFile = "Data/Cache/CacheServerPreferences.bytes";
    static constexpr std::string_view kLocalPreferencesFile = "Data/Cache/CacheLocalPreferences.bytes";

    // Before the first connect: the folders made, and everything cached dropped after an update.
    static void PrepareCache();

    static std::optional<std::string> GetLocalUid();
    // Only the first uid is kept.
    static void SetLocalUid(const std::string& uid);

    // conf_hash of the request from the cached configuration, which is kept for the reply.
    static void FillConfHash(C2S_reg_login_data& request);
    // A reply with `conf` replaces the cache; one without gets the cached configuration.
    static void ApplyOperationConfig(S2C_reg_login& reply);
    static const std::optional<Conf>& CachedConf();

    // Weak-network copies (no hash).
    static Cache_S2C_reg_login ToCacheRecord(const S2C_reg_login& reply);
    static void SaveLoginReply(const S2C_reg_login& reply);
    static std::shared_ptr<S2C_reg_login> ReadLoginReply();
    static bool SaveLocalGameData(const JsonValue& data);
    static std::optional<JsonValue> ReadLocalGameData();
    static bool SaveServerPreferences(const JsonValue& data);
    static std::optional<JsonValue> ReadServerPreferences();
    static bool SaveLocalPreferences(const JsonValue& data);
    static std::optional<JsonValue> ReadLocalPreferences();

    // Folder helpers under the data folder; a path that leaves it is refused.
    static bool MakeFolder(std::string_view relative);
    static bool DeleteFolder(std::string_view relative);
    static bool FileExists(std::string_view relative);

    // The in-memory cache emptied (tests, restart).
    static void Reset();
};

}  // namespace tovrane
