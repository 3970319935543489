#include "net/login/LoginLocalCache.h"

#include <filesystem>
#include <system_error>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/login/LoginServices.h"
#include "net/login/SecretText.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"

namespace tovrane {

namespace {

std::optional<Conf> cachedConf;

// The order matters only for creation: parents first.
constexpr std::string_view kFolders[] = {"Data/",          "Log/", "Data/Config/", "Data/Cache/",
                                         "Data/Config/OperationConfig/", "Data/Config/WssConfig/",
                                         "Data/Config/ObsoleteConfig/"};
// Deepest first, as the cache drops them after an app update.
constexpr std::string_view kDropOrder[] = {"Data/Config/OperationConfig/", "Data/Config/WssConfig/",
                                           "Data/Config/ObsoleteConfig/", "Data/Config/", "Data/Cache/", "Data/",
                                           "Log/"};

std::string VersionName() {
    auto ver = LoginServices::Value("ver");
    return ver ? *ver : AppSetting::AppVersionName;
}

int VersionCode() {
    auto code = LoginServices::Value("ver_code");
    if (code) {
        try {
            return std::stoi(*code);
        } catch (const std::exception&) {
            LogUtil::LogError("[LoginLocalCache]Channel version code is no integer");
        }
    }
    return AppSetting::VersionCode;
}

std::optional<std::filesystem::path> Folder(std::string_view relative) {
    std::string trimmed(relative);
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    if (trimmed.empty()) return std::nullopt;
    return engine::Files::Resolve(engine::FileRoot::Persistent, trimmed);
}

template <typename T>
bool SaveFile(std::string_view path, const T& value, std::string_view what) {
    bool ok = JsonEncryptUtil::WriteToLocalFile(std::string(path), value, "");
    if (!ok) LogUtil::LogErrorFormat("[LoginLocalCache]Save {0} Fail!", what);
    return ok;
}

std::optional<JsonValue> ReadCacheFile(std::string_view path, std::string_view failLine) {
    if (!engine::Files::Exists(engine::FileRoot::Persistent, path)) {
        LogUtil::Log(std::string(failLine));
        return std::nullopt;
    }
    auto value = JsonEncryptUtil::ReadFormLocalFile<JsonValue>(std::string(path), "");
    if (!value) LogUtil::Log(std::string(failLine));
    return value;
}

}  // namespace

bool LoginLocalCache::MakeFolder(std::string_view relative) {
    auto path = Folder(relative);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(*path, ec);
    if (ec) LogUtil::LogErrorFormat("[LoginLocalCache]Create folder {0} failed: {1}", relative, ec.message());
    return !ec;
}

bool LoginLocalCache::DeleteFolder(std::string_view relative) {
    auto path = Folder(relative);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::remove_all(*path, ec);
    if (ec) LogUtil::LogErrorFormat("[LoginLocalCache]Delete folder {0} failed: {1}", relative, ec.message());
    return !ec;
}

bool LoginLocalCache::FileExists(std::string_view relative) {
    return engine::Files::Exists(engine::FileRoot::Persistent, relative);
}

void LoginLocalCache::PrepareCache() {
    for (auto folder : kFolders) MakeFolder(folder);
    const std::string name = VersionName();
    const int code = VersionCode();
    if (!engine::PlayerPrefs::HasKey(kBeforeVerNameKey)) engine::PlayerPrefs::SetString(kBeforeVerNameKey, name);
    if (!engine::PlayerPrefs::HasKey(kBeforeVerCodeKey)) engine::PlayerPrefs::SetInt(kBeforeVerCodeKey, code);
    if (engine::PlayerPrefs::GetString(kBeforeVerNameKey) == name &&
        engine::PlayerPrefs::GetInt(kBeforeVerCodeKey, 0) == code)
        return;
    engine::PlayerPrefs::SetString(kBeforeVerNameKey, name);
    engine::PlayerPrefs::SetInt(kBeforeVerCodeKey, code);
    LogUtil::LogFormat("[LoginLocalCache]App version changed to {0} ({1}): cached configuration dropped", name, code);
    for (auto folder : kDropOrder) DeleteFolder(folder);
    for (auto folder : kFolders) MakeFolder(folder);
    cachedConf.reset();
}

std::optional<std::string> LoginLocalCache::GetLocalUid() {
    LogUtil::Log("[LoginLocalCache]GetLocalUid");
    if (!engine::PlayerPrefs::HasKey(kLocalUidKey)) return std::nullopt;
    std::string stored = engine::PlayerPrefs::GetString(kLocalUidKey);
    if (stored.empty()) return std::nullopt;
    auto uid = JsonEncryptUtil::TryDecryptText(stored);
    if (!uid || uid->empty()) {
        LogUtil::LogError("[LoginLocalCache]Stored uid cannot be deciphered");
        return std::nullopt;
    }
    return uid;
}

void LoginLocalCache::SetLocalUid(const std::string& uid) {
    if (uid.empty() || GetLocalUid()) return;
    std::string cipher = JsonEncryptUtil::EncryptText(kLocalUidKey, uid);
    if (cipher.empty()) return;
    engine::PlayerPrefs::SetString(kLocalUidKey, cipher);
    LogUtil::LogFormat("[LoginLocalCache]SetLocalUid:{0}", SecretText(uid));
}

void LoginLocalCache::FillConfHash(C2S_reg_login_data& request) {
    if (!FileExists(kOperationConfigFile)) return;
    std::string hash = engine::PlayerPrefs::GetString(kOperationConfigHashKey);
    if (hash.empty()) return;
    cachedConf = JsonEncryptUtil::ReadFormLocalFile<Conf>(std::string(kOperationConfigFile), hash);
    if (cachedConf) {
        request.conf_hash = hash;
    } else {
        request.conf_hash.reset();
        LogUtil::Log("[LoginLocalCache]Not Find OperationConfig");
    }
}

void LoginLocalCache::ApplyOperationConfig(S2C_reg_login& reply) {
    if (!reply.data) return;
    auto& data = *reply.data;
    if (data.conf) {
        const std::string hash = data.conf_hash.value_or(std::string());
        if (JsonEncryptUtil::WriteToLocalFile(std::string(kOperationConfigFile), *data.conf, hash)) {
            engine::PlayerPrefs::SetString(kOperationConfigHashKey, hash);
            cachedConf = data.conf;
            LogUtil::Log("[LoginLocalCache]Update OperationConfig Succeed");
        } else {
            LogUtil::LogError("[LoginLocalCache]Update OperationConfig Fail");
        }
    } else {
        data.conf = cachedConf;
    }
}

const std::optional<Conf>& LoginLocalCache::CachedConf() { return cachedConf; }

Cache_S2C_reg_login LoginLocalCache::ToCacheRecord(const S2C_reg_login& reply) {
    Cache_S2C_reg_login cache;
    cache.rawJson = reply.GetRawJson();
    cache.type = reply.type;
    cache.err = reply.err;
    if (reply.data) {
        const auto& d = *reply.data;
        auto& c = cache.data.emplace();
        c.must_delay = d.must_delay;
        c.uid = d.uid;
        c.login_cnt = d.login_cnt;
        c.login_days = d.login_days;
        c.ip_country = d.ip_country;
        c.country = d.country;
        c.rc = d.rc;
        c.rating_ui = d.rating_ui;
        c.update = d.update;
        c.ui = d.ui;
        c.unlock_game = d.unlock_game;
        c.invite_code = d.invite_code;
        c.now = d.now;
        c.reg_time = d.reg_time;
        c.basic = d.basic;
        c.personal = d.personal;
        c.gifts_credit_exchange_rate = d.gifts_credit_exchange_rate;
        c.tz = d.tz;
        c.need_app_list = d.need_app_list;
        c.invite_wakeup = d.invite_wakeup;
        c.extra_fields = d.extra_fields;
    }
    return cache;
}

void LoginLocalCache::SaveLoginReply(const S2C_reg_login& reply) {
    if (SaveFile(kLoginMsgFile, ToCacheRecord(reply), "S2CLoginMsg"))
        LogUtil::Log("[LoginLocalCache]Update SaveS2CLoginMsgLocalCache");
}

std::shared_ptr<S2C_reg_login> LoginLocalCache::ReadLoginReply() {
    constexpr std::string_view fail = "[LoginLocalCache]ReadS2CLoginMsgLocalCache Fail!";
    auto tree = ReadCacheFile(kLoginMsgFile, fail);
    auto cache = tree ? JsonUtil::FromJsonObject<Cache_S2C_reg_login>(*tree) : std::nullopt;
    if (!cache) {
        if (tree) LogUtil::Log(std::string(fail));
        return nullptr;
    }
    auto reply = std::make_shared<S2C_reg_login>();
    if (cache->type) reply->type = *cache->type;
    reply->err = cache->err;
    // Parsed once here, as the session does for a received reply, so its later readers share the tree.
    if (cache->rawJson) {
        if (auto raw = JsonUtil::ParseObject(*cache->rawJson)) {
            reply->SetReceived(*cache->rawJson, std::make_shared<const JsonValue>(std::move(*raw)));
        } else {
            reply->SetRawJson(*cache->rawJson);
        }
    }
    // The cached members carry the reply's own keys, so the reply reads them back directly.
    if (cache->data) reply->data = JsonUtil::FromJsonObject<S2C_reg_login_data>(JsonUtil::ToJsonObject(*cache->data));
    return reply;
}

bool LoginLocalCache::SaveLocalGameData(const JsonValue& data) { return SaveFile(kLocalGameDataFile, data, "LocalGameData"); }
std::optional<JsonValue> LoginLocalCache::ReadLocalGameData() {
    return ReadCacheFile(kLocalGameDataFile, "[LoginLocalCache]ReadLocalGameDataCache Fail!");
}
bool LoginLocalCache::SaveServerPreferences(const JsonValue& data) {
    return SaveFile(kServerPreferencesFile, data, "ServerPreferences");
}
std::optional<JsonValue> LoginLocalCache::ReadServerPreferences() {
    return ReadCacheFile(kServerPreferencesFile, "[LoginLocalCache]ReadServerPreferencesCache Fail!");
}
bool LoginLocalCache::SaveLocalPreferences(const JsonValue& data) {
    return SaveFile(kLocalPreferencesFile, data, "LocalPreferences");
}
std::optional<JsonValue> LoginLocalCache::ReadLocalPreferences() {
    return ReadCacheFile(kLocalPreferencesFile, "[LoginLocalCache]ReadLocalPreferencesCache Fail!");
}

void LoginLocalCache::Reset() { cachedConf.reset(); }

}  // namespace tovrane
