#include "services/table/JsonConfigParser.h"

#include <exception>
#include <utility>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ResetRegistry.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

namespace {

bool IsHex(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

bool IsAllSecure() {
    if (AppConfig::WssUrls.empty()) return false;
    for (const auto& url : AppConfig::WssUrls)
        if (!url.starts_with("wss://")) return false;
    return true;
}

}  // namespace

JsonConfigParser::JsonConfigParser(std::string assetPath, std::string configName, bool isLocal, Callback onConfigParser)
    : assetPath_(std::move(assetPath)),
      readPath_(assetPath_),
      configName_(std::move(configName)),
      isLocal_(isLocal),
      onConfigParser_(std::move(onConfigParser)) {
    static const engine::RegisterReset reset("JsonConfigParser", [] {
        localConfigJson_.reset();
        clientConfigJson_.reset();
    });
    Load();
}

void JsonConfigParser::Load() {
    if (isLocal_) {
        LoadLocal();
    } else {
        LoadClient();
    }
}

namespace {
std::uint64_t CurrentEngineSerial() {
    const engine::Engine* e = engine::Engine::Current();
    return e ? e->serial() : 0;
}
}  // namespace

bool JsonConfigParser::CompleteFromCache() {
    auto& cache = Cache();
    if (!cache) return false;
    if (cache->engineSerial != CurrentEngineSerial() || cache->requested != assetPath_) {
        cache.reset();
        return false;
    }
    Complete();
    return true;
}

JsonConfigParser::ConfigJson& JsonConfigParser::StartCache() {
    auto& cache = Cache().emplace();
    cache.engineSerial = CurrentEngineSerial();
    cache.requested = assetPath_;
    cache.assetPath = readPath_;
    return cache;
}

void JsonConfigParser::Complete() {
    // Cleared before the call, so a callback that reaches this parser again cannot run twice.
    Callback callback = std::move(onConfigParser_);
    onConfigParser_ = nullptr;
    if (callback) callback(*this);
}

void JsonConfigParser::LoadLocal() {
    if (CompleteFromCache()) return;
    LoadAsset();
}

void JsonConfigParser::LoadAsset() {
    auto asset = ResMgr::GetSharedLoader().SyncLoadTextData(readPath_);
    if (asset) {
        OnConfigText(asset->text);
        return;
    }
    // A missing document takes the parse error path, as a broken one does.
    StartCache();
    LogError("the document is missing");
    Complete();
}

void JsonConfigParser::OnConfigText(std::string_view text) {
    ParseConfigText(text);
    Complete();
}

void JsonConfigParser::LoadClient() {
    if (CompleteFromCache()) return;
    try {
        if (AppSetting::PreferLocalConfig) {
            auto name = GetServerConfigName();
            auto path = name ? GetServerConfigPath(*name) : std::nullopt;
            if (path && engine::Files::Exists(engine::FileRoot::Persistent, *path)) {
                readPath_ = *path;
                OnConfigText(engine::Files::ReadText(engine::FileRoot::Persistent, *path).value_or(std::string{}));
            } else {
                readPath_ = assetPath_;
                LoadAsset();
            }
            return;
        }
        if (AppSetting::RemoteConfigName == AppSetting::BuildStamp) {
            readPath_ = assetPath_;
            LoadAsset();
            return;
        }
        auto path = GetServerConfigPath(AppSetting::LocalConfigName);
        if (path && engine::Files::Exists(engine::FileRoot::Persistent, *path)) {
            auto text = engine::Files::ReadText(engine::FileRoot::Persistent, *path);
            if (text) {
                readPath_ = *path;
                OnConfigText(*text);
                return;
            }
        }
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("[JsonConfigParser]EngineLoadConfig Exception: ") + e.what());
    }
    LoadRollback();
}

void JsonConfigParser::LoadRollback() {
    if (AppSetting::UseRollbackConfig) {
        LogUtil::Log("[JsonConfigParser]Read Rollback Config");
        readPath_ = assetPath_;
        LoadAsset();
        return;
    }
    LogUtil::LogError("[JsonConfigParser]Error: No Read Any Config!");
    // Without a document no table of the kind can complete; the error path lets start-up say so
    // instead of waiting for ever.
    ReportParseError();
}

void JsonConfigParser::ParseConfigText(std::string_view text) {
    ConfigJson& cache = StartCache();
    std::optional<JsonValue> tables;
    if (isLocal_ || readPath_ == assetPath_) {
        auto plain = JsonEncryptUtil::TryDecryptText(text);
        if (!plain) {
            LogError("the document cannot be deciphered");
            return;
        }
        tables = JsonUtil::ParseObject(*plain);
    } else {
        tables = JsonEncryptUtil::ReadFormTextObject(readPath_, std::string(text), AppSetting::RemoteConfigName);
    }
    if (!tables) {
        LogError("the document is no JSON object of tables");
        return;
    }
    cache.tables = std::move(*tables);
}

const JsonValue* JsonConfigParser::GetConfigRows() {
    const auto& cache = GetConfigJson();
    if (!cache || cache->tables.IsNull()) {
        ReportRowError("no parsed document");
        return nullptr;
    }
    auto it = cache->tables->find(configName_);
    if (it == cache->tables->end()) {
        ReportRowError("no such table in the document");
        return nullptr;
    }
    const JsonValue* rows = &*it;
    if (rows->is_string()) {
        auto parsed = JsonUtil::Parse(rows->get_ref<const std::string&>(), configName_);
        if (!parsed) {
            ReportRowError("the table's text is no JSON");
            return nullptr;
        }
        rowsFromText_ = std::move(*parsed);
        rows = &*rowsFromText_;
    }
    if (!rows->is_array()) {
        ReportRowError("the table is no array of rows");
        return nullptr;
    }
    for (const auto& row : *rows) {
        if (!row.is_object()) {
            ReportRowError("a row is no object");
            return nullptr;
        }
    }
    return rows;
}

void JsonConfigParser::ReportRowError(std::string_view error) const {
    LogError(error);
}

void JsonConfigParser::LogError(std::string_view error) const {
    LogUtil::LogErrorFormat("[JsonConfigParser]ConfigPath: {0} ConfigName: {1} Error: {2}", readPath_, configName_,
                            error);
    ReportParseError();
}

void JsonConfigParser::ReportParseError() {
    Port<ConfigParseErrorPort>::Get().OnParseError();
    AppDispatcher::Instance().Dispatch(AppMsg::ConfigParseError);
}

void JsonConfigParser::EndConfig(std::optional<ConfigJson>& cache, std::string_view name) {
    LogUtil::LogFormat("[JsonConfigParser]{0} AssetPath: {1}", name, cache ? cache->assetPath : std::string{});
    LogUtil::LogFormat("[JsonConfigParser]{0} Raw Count: {1}", name,
                       cache && !cache->tables.IsNull() ? cache->tables->size() : std::size_t{0});
    cache.reset();
}

void JsonConfigParser::EndLocalConfig() { EndConfig(localConfigJson_, "LocalConfigJson"); }
void JsonConfigParser::EndClientConfig() { EndConfig(clientConfigJson_, "ClientConfigJson"); }

bool JsonConfigParser::IsServerConfigName(std::string_view name) {
    return name.starts_with(kServerConfigPrefix) && IsHex(name.substr(kServerConfigPrefix.size()));
}

std::optional<std::string> JsonConfigParser::GetServerConfigName() {
    if (!engine::PlayerPrefs::HasKey(kServerConfigHashKey)) return std::nullopt;
    std::string hash = engine::PlayerPrefs::GetString(kServerConfigHashKey);
    if (hash.empty()) return std::nullopt;
    if (!IsHex(hash)) {
        LogUtil::LogErrorFormat("[JsonConfigParser]Stored config hash of {0} characters is not hexadecimal", hash.size());
        return std::nullopt;
    }
    return std::string(kServerConfigPrefix) + hash;
}

std::optional<std::string> JsonConfigParser::GetServerConfigPath(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (!IsServerConfigName(name)) {
        LogUtil::LogErrorFormat("[JsonConfigParser]Refused config file name of {0} characters", name.size());
        return std::nullopt;
    }
    std::string folder = IsAllSecure() ? "Data/Config/WssConfig/" : "Data/Config/ObsoleteConfig/";
    return folder + std::string(name) + std::string(kServerConfigExtension);
}

}  // namespace tovrane
