#include "net/login/LoginWssConfig.h"

#include <filesystem>
#include <system_error>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/Base64Util.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/ZlibCodec.h"
#include "net/login/LoginLocalCache.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/table/JsonConfigParser.h"

namespace tovrane {

namespace {

std::string FileName(const std::string& hash) {
    std::string name(JsonConfigParser::kServerConfigPrefix);
    name.append(hash);
    name.append(JsonConfigParser::kServerConfigExtension);
    return name;
}

// Every file of the settings folder but the one in use; run only after that one is written.
void DropOtherSettings(const std::string& keepName) {
    std::string folder(LoginLocalCache::kWssConfigFolder);
    folder.pop_back();
    auto path = engine::Files::Resolve(engine::FileRoot::Persistent, folder);
    if (!path) return;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == keepName) continue;
        std::error_code removeEc;
        std::filesystem::remove_all(it->path(), removeEc);
        if (removeEc) LogUtil::LogErrorFormat("[LoginWssConfig]Delete old settings failed: {0}", removeEc.message());
    }
}

}  // namespace

std::optional<std::string> LoginWssConfig::SettingsPath(const std::string& hash) {
    std::string name(JsonConfigParser::kServerConfigPrefix);
    name.append(hash);
    if (!JsonConfigParser::IsServerConfigName(name)) return std::nullopt;
    std::string path(LoginLocalCache::kWssConfigFolder);
    path.append(FileName(hash));
    return path;
}

void LoginWssConfig::UseSettings(const std::string& hash) {
    AppSetting::RemoteConfigName = hash;
    AppSetting::LocalConfigName = std::string(JsonConfigParser::kServerConfigPrefix) + hash;
}

void LoginWssConfig::FillGameSettingsHash(C2S_reg_login_data& request) {
    if (!request.game_settings_info) return;
    auto& info = *request.game_settings_info;
    std::string hash = engine::PlayerPrefs::GetString(LoginLocalCache::kWssGameConfigHashKey);
    if (!hash.empty()) {
        auto path = SettingsPath(hash);
        if (path && LoginLocalCache::FileExists(*path) &&
            JsonEncryptUtil::ReadFormLocalFile<JsonValue>(*path, hash)) {
            UseSettings(hash);
            info.hash = hash;
            LogUtil::Log("[LoginWssConfig]Curr WssServerConfigVersion: " + hash);
            return;
        }
        if (!path) LogUtil::LogErrorFormat("[LoginWssConfig]Stored settings hash of {0} characters is not hexadecimal", hash.size());
        info.hash.clear();
    }
    const std::string& stamp = AppSetting::BuildStamp;
    if (!stamp.empty() && stamp != kNoInternalVersion) {
        UseSettings(stamp);
        info.hash = stamp;
        LogUtil::Log("[LoginWssConfig]Curr ConfigInternalVersion: " + stamp);
    }
}

bool LoginWssConfig::StoreSettings(const GameSettingsInfo& info) {
    const std::string hash = info.hash.value_or(std::string());
    auto path = SettingsPath(hash);
    if (!path) {
        LogUtil::LogErrorFormat("[LoginWssConfig]Refused settings: hash of {0} characters is not hexadecimal",
                                hash.size());
        return false;
    }
    Bytes packed;
    if (!Base64Util::TryDecodeBytes(*info.zip, packed) || packed.empty()) {
        LogUtil::LogError("[LoginWssConfig]Refused settings: zip is no Base64");
        return false;
    }
    Bytes plain = ZlibCodec::Decompress(packed, kMaxSettingsBytes);
    if (plain.empty()) {
        LogUtil::LogError("[LoginWssConfig]Refused settings: zip does not inflate (or inflates past the cap)");
        return false;
    }
    const std::string text = ZlibCodec::BytesToText(plain);
    // The write goes through a temporary file and a rename: the settings in use stay until then.
    if (!JsonEncryptUtil::WriteTextToLocalFile(*path, text, hash)) {
        LogUtil::LogError("[LoginWssConfig]Write settings failed; the settings in use are kept");
        return false;
    }
    DropOtherSettings(FileName(hash));
    UseSettings(hash);
    engine::PlayerPrefs::SetString(LoginLocalCache::kWssGameConfigHashKey, hash);
    LogUtil::Log("[LoginWssConfig]Update WssServerConfig Succeed: " + AppSetting::LocalConfigName);
    return true;
}

void LoginWssConfig::OnLoginGameSettings(const S2C_reg_login& reply, const std::function<void()>& continuation) {
    const GameSettingsInfo* info = reply.data && reply.data->game_settings_info ? &*reply.data->game_settings_info : nullptr;
    if (!info) {
        LogUtil::Log("[LoginWssConfig]Login to the server and cancel the offline login");
    } else {
        LogUtil::LogFormat("[LoginWssConfig]Server WssGameConfig Curr_Ver: {0} | Latest_Ver: {1}", info->cur_ver,
                           info->latest_ver);
        // The hash is outside text: written as it came only when it is a name we could use.
        const std::string hash = info->hash.value_or(std::string());
        std::string shown = "[LoginWssConfig]Server WssGameConfig Hash: ";
        if (SettingsPath(hash) || hash.empty()) {
            shown += hash;
        } else {
            shown += "<";
            shown += std::to_string(hash.size());
            shown += " characters, not hexadecimal>";
        }
        LogUtil::Log(shown);
        if (info->zip && !info->zip->empty()) StoreSettings(*info);
    }
    if (continuation) continuation();
}

}  // namespace tovrane
