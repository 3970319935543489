#include "net/weak/WeakNetworkCtrl.h"

#include <limits>
#include <string>

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/util/JsonCodec.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginWssConfig.h"
#include "net/neterror/NetworkErrorModel.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {


bool SwitchOn() { return AppConfig::IsWeakNetworkEnabled; }

std::int64_t DeviceSeconds() { return TimeSource::UtcNowMillis() / 1000; }

// A stored offset that does not read as a number counts as none.
std::int64_t StoredServerOffset() {
    const std::string text = engine::PlayerPrefs::GetString(WeakNetworkCtrl::kServerOffsetKey);
    if (text.empty()) return 0;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    LogUtil::LogError("[WeakNetworkCtrl]Stored server time offset is not a number; the device clock is used");
    return 0;
}

std::int64_t DataVer(const JsonValue& full) {
    auto it = full.find("data_ver");
    return it != full.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The cached reply, when it is the stored player's: another uid's reply must not start this one.
std::shared_ptr<S2C_reg_login> StoredPlayersReply() {
    auto reply = LoginLocalCache::ReadLoginReply();
    if (!reply || !reply->data) return nullptr;
    const auto storedUid = LoginLocalCache::GetLocalUid();
    if (!storedUid || reply->data->uid.value_or(std::string()) != *storedUid) {
        LogUtil::LogError("[WeakNetworkCtrl]The cached login reply is not the stored player's; not used");
        return nullptr;
    }
    return reply;
}

}  // namespace

JsonValue WeakNetworkCtrl::FullJson(const Preferences& record) {
    // The record's own writer leaves keys at their defaults out; those are written here as well.
    const JsonValue partial = JsonUtil::ToJsonObject(record);
    JsonValue full = JsonValue::object();
    std::apply(
        [&](const auto&... field) {
            auto put = [&](const auto& f) {
                const std::string name(f.name);
                auto it = partial.find(name);
                if (it != partial.end()) {
                    full[name] = *it;
                    return;
                }
                JsonValue item;
                if (json_detail::WriteValue(item, record.*(f.member))) full[name] = std::move(item);
            };
            (put(field), ...);
        },
        TOVRANE_JSON_FIELDS(Preferences, TOVRANE_PREFERENCES_MEMBERS));
    return full;
}

std::optional<JsonValue> WeakNetworkCtrl::FullJson(const JsonValue& stored) {
    if (!stored.is_object()) return std::nullopt;
    auto record = JsonUtil::FromJsonObject<Preferences>(stored);
    if (!record) return std::nullopt;
    return FullJson(*record);
}

void WeakNetworkCtrl::OnInit() {
    instance_ = this;
    preferencesMessage.data = JsonValue::object();
    WeakNetworkPort::SetCurrent(this);
}

void WeakNetworkCtrl::OnDispose() {
    if (WeakNetworkPort::Current() == this) WeakNetworkPort::SetCurrent(nullptr);
    if (instance_ == this) instance_ = nullptr;
}

void WeakNetworkCtrl::Listen(Subscriptions& on) {
    on.To<&WeakNetworkCtrl::OnNetworkErrorChoice>(CtrlDispatcher::Instance(), CtrlMsg::NetworkErrorChoice, this);
}

bool WeakNetworkCtrl::IsOnline() { return WSNetMgr::HasInstance() && WSNetMgr::Instance()->IsOnline(); }

void WeakNetworkCtrl::SetWeakNetworkMode(bool on) {
    isWeakNetworkMode = on;
    LogUtil::Log(std::string("[WeakNetworkCtrl]IsInWeakNetworkMode: ") + (on ? "True" : "False"));
}

void WeakNetworkCtrl::CacheLoginReply(const S2C_reg_login& reply) {
    if (!SwitchOn()) return;
    LoginLocalCache::SaveLoginReply(reply);
    if (!reply.data || reply.data->now <= 0) return;
    const std::int64_t offset = reply.data->now - DeviceSeconds();
    engine::PlayerPrefs::SetString(kServerOffsetKey, std::to_string(offset));
}

std::shared_ptr<S2C_reg_login> WeakNetworkCtrl::GetCachedLoginReply() {
    if (!SwitchOn()) return nullptr;
    auto reply = StoredPlayersReply();
    if (!reply) return nullptr;
    auto server = LoginLocalCache::ReadServerPreferences();
    if (!server || !server->is_object()) return nullptr;
    reply->data->preferences = std::move(*server);
    // The cached `now` is the day of the last real login; the day counters need today's.
    reply->data->now = DeviceSeconds() + StoredServerOffset();
    // Secure addresses named their settings while the request was built.
    const bool secure = WSNetMgr::HasInstance() && WSNetMgr::Instance()->IsAllSecure();
    if (!secure) Port<WeakNetworkSettingsPort>::Get().UseOfflineGameSettings();
    return reply;
}

bool WeakNetworkCtrl::GameConfigAvailableOffline() const {
    if (WSNetMgr::HasInstance() && WSNetMgr::Instance()->IsAllSecure()) {
        const std::string hash = engine::PlayerPrefs::GetString(LoginLocalCache::kWssGameConfigHashKey);
        if (hash.empty()) return true;
        auto path = LoginWssConfig::SettingsPath(hash);
        return path && LoginLocalCache::FileExists(*path) &&
               JsonEncryptUtil::ReadFormLocalFile<JsonValue>(*path, hash).has_value();
    }
    return Port<WeakNetworkSettingsPort>::Get().ObsoleteConfigUsable();
}

bool WeakNetworkCtrl::AllCachesValid() const {
    const std::string hash = engine::PlayerPrefs::GetString(LoginLocalCache::kOperationConfigHashKey);
    if (!LoginLocalCache::FileExists(LoginLocalCache::kOperationConfigFile) || hash.empty() ||
        !JsonEncryptUtil::ReadFormLocalFile<Conf>(std::string(LoginLocalCache::kOperationConfigFile), hash)) {
        LogUtil::Log("[WeakNetworkCtrl]No usable OperationConfig cache");
        return false;
    }
    if (!StoredPlayersReply()) return false;
    auto server = LoginLocalCache::ReadServerPreferences();
    if (!server || !server->is_object()) return false;
    auto local = LoginLocalCache::ReadLocalPreferences();
    return local && local->is_object();
}

bool WeakNetworkCtrl::OfflineReady() const {
    return isWeakNetworkMode || (GameConfigAvailableOffline() && AllCachesValid());
}

bool WeakNetworkCtrl::CanOfflineLogin() { return SwitchOn() && !IsOnline() && OfflineReady(); }

bool WeakNetworkCtrl::CheckOfflineMode() {
    canOfflineMode = SwitchOn() && OfflineReady();
    return canOfflineMode;
}

void WeakNetworkCtrl::StartOfflineLogin() {
    if (auto* login = LoginCtrl::Instance()) login->WeakNetworkLogin();
}

bool WeakNetworkCtrl::MayShowReconnect() {
    const auto* self = instance_;
    if (!SwitchOn() || self == nullptr) return true;
    return self->networkRequired || !self->canOfflineMode;
}

void WeakNetworkCtrl::Reconnect() {
    if (auto* login = LoginCtrl::Instance()) login->ConnectLogin();
}

bool WeakNetworkCtrl::IsOfflineBlocked() {
    if (SwitchOn() && !IsOnline()) {
        auto* model = moduleMgr ? moduleMgr->GetModel<NetworkErrorModel>(NetworkErrorModel::kName) : nullptr;
        if (model == nullptr || !model->rememberChoice) {
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkErrorWindow);
        } else if (model->reconnectChosen) {
            Reconnect();
        }
    }
    return !IsOnline();
}

void WeakNetworkCtrl::OnNetworkErrorChoice(const std::any& param) {
    const auto* reconnect = std::any_cast<bool>(&param);
    if (reconnect != nullptr && *reconnect && !IsOnline()) Reconnect();
}

void WeakNetworkCtrl::RequireNetwork() {
    ++networkRequests;
    networkRequired = true;
    if (IsOnline()) return;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoadingUI);
    Reconnect();
}

void WeakNetworkCtrl::ReleaseNetwork() {
    --networkRequests;
    if (networkRequests > 0) return;
    networkRequests = 0;
    networkRequired = false;
}

bool WeakNetworkCtrl::SendPreferenceDiff(const JsonValue& snapshot, const JsonValue& current) {
    if (!IsOnline()) return false;
    if (!preferencesMessage.data || !preferencesMessage.data->get().is_object())
        preferencesMessage.data = JsonValue::object();
    auto& map = preferencesMessage.data->get();
    map.clear();
    if (current.is_object()) {
        for (const auto& [key, value] : current.items()) {
            const auto old = snapshot.is_object() ? snapshot.find(key) : snapshot.end();
            if (snapshot.is_object() && old != snapshot.end() &&
                (*old == value || JsonUtil::Dump(*old) == JsonUtil::Dump(value)))
                continue;
            map[key] = value;
        }
    }
    if (map.empty()) return true;
    return WSNetMgr::Instance()->Send(preferencesMessage);
}

void WeakNetworkCtrl::ReconcilePreferences(S2C_reg_login& reply) {
    if (!SwitchOn() || !reply.data) return;
    auto& data = *reply.data;

    auto given = data.preferences ? FullJson(data.preferences->get()) : std::nullopt;
    JsonValue server = given ? std::move(*given) : FullJson(Preferences{});
    LoginLocalCache::SaveServerPreferences(server);
    serverSnapshot = server;

    auto stored = LoginLocalCache::ReadLocalPreferences();
    auto local = stored ? FullJson(*stored) : std::nullopt;
    if (!local) {
        LogUtil::Log("[WeakNetworkCtrl]没有本地缓存Preferences, 使用服务器的Preferences为最新");
        LoginLocalCache::SaveLocalPreferences(server);
        return;
    }
    const std::int64_t serverVer = DataVer(server);
    const std::int64_t localVer = DataVer(*local);
    LogUtil::LogFormat("[WeakNetworkCtrl]ServerPreferences.data_ver: {0} | ClientCachePreferences.data_ver: {1}",
                       serverVer, localVer);
    if (localVer < serverVer) {
        LogUtil::Log("[WeakNetworkCtrl]使用服务器的Preferences为最新");
        LoginLocalCache::SaveLocalPreferences(server);
        return;
    }
    LogUtil::Log("[WeakNetworkCtrl]使用客户端的Preferences为最新");
    data.preferences = *local;
    SyncToServer(std::move(*local));
}

void WeakNetworkCtrl::SavePreferencesAndSync() {
    if (!SwitchOn() || !PreferencesMgr::HasInstance()) return;
    JsonValue current = FullJson(PreferencesMgr::Instance()->GetPreferences());
    LoginLocalCache::SaveLocalPreferences(current);
    SyncToServer(std::move(current));
}

void WeakNetworkCtrl::SyncToServer(JsonValue current) {
    const JsonValue empty = JsonValue::object();
    if (!SendPreferenceDiff(serverSnapshot ? *serverSnapshot : empty, current)) return;
    LogUtil::Log("[WeakNetworkCtrl]更新服务器的Preferences");
    LoginLocalCache::SaveServerPreferences(current);
    serverSnapshot = std::move(current);
}

}  // namespace tovrane
