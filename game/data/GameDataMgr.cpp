/*
 * Turns queued field changes into numbered versions of the local record and uploads what differs
 * from the last known server copy. The queues drain into the outgoing message, which at that stage
 * only marks that something changed: SendIfDirty then raises the version, saves the record to the
 * cache file and calls Compare, where SendDiff empties the message and refills it from the
 * comparison. The server copy advances only after SendDiff succeeds, so an upload that could not
 * go out is found again by the next comparison.
 */
#include "game/data/GameDataMgr.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/TimerUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginServices.h"
#include "net/model/LoginModel.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"

namespace tovrane {

namespace {
using CtrlListener = CtrlDispatcher::Listener;
using AppListener = AppDispatcher::Listener;
}  // namespace

JsonValue GameData::ToJson() const {
    JsonValue value = JsonValue::object();
    value[std::string(GameDataField::data_ver)] = data_ver;
    return value;
}

GameData GameData::FromJson(const JsonValue& value) {
    GameData data;
    if (!value.is_object()) return data;
    const auto it = value.find(GameDataField::data_ver);
    if (it == value.end()) return data;
    if (it->is_number_integer()) {
        data.data_ver = it->get<std::int64_t>();
    } else {
        LogUtil::LogError("[GameDataMgr]data_ver is not an integer, read as 0");
    }
    return data;
}

bool GameDataSendPort::Ready() {
    return WSNetMgr::Instance()->IsConnected() && LoginServices::NetAvailable() && OnlineState::isLoggedIn;
}

bool GameDataSendPort::Send(const BaseC2SJsonProto& message) { return WSNetMgr::Instance()->Send(message); }

void GameDataMgr::Init() {
    ManagerFlags::Init();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginSuccess,
                                           CtrlListener::Bind<&GameDataMgr::OnLoginSuccess>(this));
    AppDispatcher::Instance().AddListener(AppMsg::AppPaused, AppListener::Bind<&GameDataMgr::FlushAll>(this));
    outgoing_.data.emplace();
    slowQueue_.clear();
    fastQueue_.clear();
}

void GameDataMgr::StartUp() {
    ManagerFlags::StartUp();
    if (Timer* timer = TimerUtil::ScaledTimer(); timer != nullptr) {
        slowTimer_ = timer->AddLoopTimer(kSlowInterval, TimerTask::Callback::Bind<&GameDataMgr::OnSlowTick>(this));
        fastTimer_ = timer->AddLoopTimer(kFastInterval, TimerTask::Callback::Bind<&GameDataMgr::OnFastTick>(this));
    } else {
        LogUtil::LogError("[GameDataMgr]StartUp: no timer, changes are sent only by FlushAll");
    }
    LoadLocal();
}

// The flush has to come before Dispose, which clears both queues and would drop changes still
// waiting there.
void GameDataMgr::DisposeBefore() {
    FlushAll();
    ManagerFlags::DisposeBefore();
}

void GameDataMgr::Dispose() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginSuccess,
                                              CtrlListener::Bind<&GameDataMgr::OnLoginSuccess>(this));
    AppDispatcher::Instance().RemoveListener(AppMsg::AppPaused, AppListener::Bind<&GameDataMgr::FlushAll>(this));
    if (slowTimer_) slowTimer_->Kill();
    if (fastTimer_) fastTimer_->Kill();
    slowTimer_.reset();
    fastTimer_.reset();
    slowQueue_.clear();
    fastQueue_.clear();
    Singleton::Dispose();
}

void GameDataMgr::LoadLocal() {
    if (LoginLocalCache::FileExists(LoginLocalCache::kLocalGameDataFile)) {
        if (auto cached = LoginLocalCache::ReadLocalGameData()) {
            record_ = GameData::FromJson(*cached);
            hasRecord_ = true;
        }
    }
    // Only a first load without a readable cache falls back to version 0; a later call that finds
    // no cache keeps the record already held.
    if (!hasRecord_) {
        record_ = GameData{};
        hasRecord_ = true;
    }
    // Set directly, without SetDataVer, so loading raises no change event and marks nothing for
    // upload; GameDataReady goes out once both copies of the version agree.
    dataVer_ = record_.data_ver;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GameDataReady);
}

void GameDataMgr::OnLoginSuccess(const std::any& /*param*/) {
    // Without a cache file the baseline is a default record and nothing is compared yet; a later
    // batch is measured against version 0.
    if (!LoginLocalCache::FileExists(LoginLocalCache::kLocalGameDataFile)) {
        serverCopy_ = GameData{}.ToJson();
        return;
    }
    const LoginModel* login = LoginModel::Registered();
    const auto* reply = login != nullptr && login->loginReply ? &login->loginReply->data : nullptr;
    if (reply != nullptr && *reply && (*reply)->game_data) {
        serverCopy_ = *(*reply)->game_data;
    } else {
        serverCopy_ = GameData{}.ToJson();
    }
    LogUtil::LogFormat("[GameDataMgr]ClientCacheGameData.data_ver: {0}", record_.data_ver);
    LogUtil::Log("[GameDataMgr]使用客户端的GameData为最新");
    Compare();
}

void GameDataMgr::Compare() {
    JsonValue local = record_.ToJson();
    // On true the local record becomes the baseline. On false the old one stays: with server
    // version 4 and local 5 unsent, the next batch makes 6 and is still compared with 4.
    if (SendDiff(serverCopy_ ? serverCopy_->get() : GameData{}.ToJson(), local)) {
        LogUtil::Log("[GameDataMgr]更新服务器的GameData");
        serverCopy_ = std::move(local);
    }
}

// Listeners of the property change run while GetDataVer still returns the old value; those of the
// data change, at the end, see the new one. An equal value returns early and raises neither.
void GameDataMgr::SetDataVer(std::int64_t value) {
    if (value == dataVer_) return;
    auto& dispatcher = PropertyChangeDispatcher<std::int64_t>::Instance();
    auto& change = dispatcher.changeRecord();
    change.oldValue = dataVer_;
    change.newValue = value;
    dispatcher.Dispatch(std::string(GameDataEvent::data_ver), change);
    dataVer_ = value;
    record_.data_ver = value;
    PutField(GameDataField::data_ver, JsonValue(value));
    DataChangeDispatcher::Instance().Dispatch(std::string(GameDataEvent::data_ver));
}

void GameDataMgr::SaveField(std::string_view name, JsonTree value) {
    slowQueue_.emplace_back(std::string(name), std::move(value));
}

void GameDataMgr::SaveFieldSoon(std::string_view name, JsonTree value) {
    fastQueue_.emplace_back(std::string(name), std::move(value));
}

void GameDataMgr::SaveFieldNow(std::string_view name, JsonTree value) {
    PutField(name, std::move(value));
    SendIfDirty();
}

void GameDataMgr::PutField(std::string_view name, JsonTree value) {
    if (!outgoing_.data) outgoing_.data.emplace();
    (*outgoing_.data)[std::string(name)] = std::move(value);
}

void GameDataMgr::Flush(Queue& queue) {
    for (auto& [name, value] : queue) PutField(name, std::move(value));
    queue.clear();
}

void GameDataMgr::FlushSlow() {
    Flush(slowQueue_);
    SendIfDirty();
}

void GameDataMgr::FlushFast() {
    Flush(fastQueue_);
    SendIfDirty();
}

// Both queues go into one batch, so the version rises once rather than twice.
void GameDataMgr::FlushAll(const std::any& /*param*/) {
    Flush(fastQueue_);
    Flush(slowQueue_);
    SendIfDirty();
}

void GameDataMgr::OnSlowTick(TimerTask& /*task*/) { FlushSlow(); }
void GameDataMgr::OnFastTick(TimerTask& /*task*/) { FlushFast(); }

void GameDataMgr::SendIfDirty() {
    if (!outgoing_.data || outgoing_.data->empty()) return;
    for (const auto& [name, value] : *outgoing_.data) {
        // An unknown name is only reported: the batch still goes on, so one holding nothing else
        // raises the version too.
        if (GameData::IsField(name)) continue;
        if (std::find(droppedLogged_.begin(), droppedLogged_.end(), name) != droppedLogged_.end()) continue;
        droppedLogged_.push_back(name);
        LogUtil::LogWarning("[GameDataMgr]SendIfDirty: " + name + " is not a GameData field, not uploaded");
    }
    // Must precede the save and Compare, since both read record_: from version 4, the file and the
    // upload carry 5. A data_ver value queued by name is overwritten here.
    SetDataVer(dataVer_ + 1);
    if (!LoginLocalCache::SaveLocalGameData(record_.ToJson())) {
        LogUtil::LogError("[GameDataMgr]SendIfDirty: the local game data could not be saved");
    }
    Compare();
    // SendDiff returns before its own clear when the session is not ready; without this one the
    // leftover field would make each tick raise the version again.
    outgoing_.data->clear();
}

bool GameDataMgr::SendDiff(const JsonValue& serverCopy, const JsonValue& local) {
    if (!Port<GameDataSendPort>::Get().Ready()) return false;
    if (!outgoing_.data) outgoing_.data.emplace();
    outgoing_.data->clear();
    if (local.is_object()) {
        for (const auto& [key, value] : local.items()) {
            const auto server = serverCopy.is_object() ? serverCopy.find(key) : serverCopy.end();
            // Tested first because the iterator may be the end one, which the comparison below
            // must not dereference. A field present on both sides counts as changed only when both
            // the values and their text differ.
            const bool missing = !serverCopy.is_object() || server == serverCopy.end();
            if (missing || (*server != value && server->dump() != value.dump())) {
                (*outgoing_.data)[key] = JsonTree(value);
            }
        }
    }
    if (outgoing_.data->empty()) return true;
    return Port<GameDataSendPort>::Get().Send(outgoing_);
}

}  // namespace tovrane
