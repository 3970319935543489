#include "net/usersession/UserSessionCtrl.h"

#include "framework/log/LogUtil.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/TimerUtil.h"
#include "net/usersession/UserSessionPort.h"
#include "services/config/PrefsUtil.h"

namespace tovrane {

namespace {


}  // namespace

UserSessionCtrl::UserSessionCtrl() {
    statusMessage.data.emplace();
    eventMessage.data.emplace();
}

void UserSessionCtrl::Listen(Subscriptions& on) {
    // The main screen's second step: the session and the login model are there by then.
    on.To<&UserSessionCtrl::OnMainSceneShown>(*ctrlDispatcher, CtrlMsg::ShowSceneStep2, this);
    on.To<&UserSessionCtrl::OnAppPaused>(AppDispatcher::Instance(), AppMsg::AppPaused, this);
}

void UserSessionCtrl::OnDispose() {
    for (TimerTaskPtr* task : {&statusTimer, &eventTimer}) {
        if (*task) (*task)->Kill();
        task->reset();
    }
    OnAppPaused({});
    if (instance_ == this) instance_ = nullptr;
}

void UserSessionCtrl::CountEvent(const std::string& name) {
    if (useCoreSdk) {
        Port<UserSessionPort>::Get().LogUserEvent(name, 1);
        return;
    }
    ++eventCounts[name];
}

void UserSessionCtrl::SetStatus(const std::string& name, const std::string& value) {
    if (useCoreSdk) {
        Port<UserSessionPort>::Get().LogUserStatus(name, value);
        return;
    }
    statusMap[name] = value;
}

void UserSessionCtrl::SetStatus(const std::string& name, std::int32_t value) { SetStatus(name, std::to_string(value)); }

void UserSessionCtrl::LogNormal(const std::string& name, const std::string& value) {
    Port<UserSessionPort>::Get().LogNormal(name, value);
}

void UserSessionCtrl::LogZeraroziLoss(const std::string& value) { LogNormal("zerarozi_loss", value); }

void UserSessionCtrl::LogJson(const std::string& name, const std::map<std::string, JsonValue>& map) {
    Port<UserSessionPort>::Get().LogNormalForJson(name, JsonUtil::ToJson(map));
}

void UserSessionCtrl::OnMainSceneShown(const std::any& /*param*/) {
    if (useCoreSdk) return;
    // Once per controller life: a second showing keeps the running loops.
    if (!statusTimer) {
        statusTimer = TimerUtil::ScaledTimer()->AddLoopTimer(
            statusInterval, TimerTask::Callback::Bind<&UserSessionCtrl::OnStatusTimer>(this));
    }
    if (!eventTimer) {
        eventTimer = TimerUtil::ScaledTimer()->AddLoopTimer(
            eventInterval, TimerTask::Callback::Bind<&UserSessionCtrl::OnEventTimer>(this));
    }
    RestoreSaved();
    if (Port<UserSessionPort>::Get().IsOnline()) {
        SendStatus();
        SendEvents();
    }
}

void UserSessionCtrl::RestoreSaved() {
    // The stored copy is taken out as it is read: left in place, a batch sent after this start
    // would come back and go out again at every later start. What this run collected meanwhile is
    // newer, so its statuses win and its counts add up.
    if (PrefsUtil::HasKey(kStatusKey)) {
        if (auto saved = PrefsUtil::ReadObject<std::map<std::string, std::string>>(kStatusKey)) {
            for (auto& [name, value] : *saved) statusMap.try_emplace(name, std::move(value));
            PrefsUtil::DeleteKey(kStatusKey);
        }
    }
    if (PrefsUtil::HasKey(kEventsKey)) {
        if (auto saved = PrefsUtil::ReadObject<std::map<std::string, std::int32_t>>(kEventsKey)) {
            for (const auto& [name, count] : *saved) eventCounts[name] += count;
            PrefsUtil::DeleteKey(kEventsKey);
        }
    }
}

void UserSessionCtrl::OnStatusTimer(TimerTask& /*task*/) {
    if (Port<UserSessionPort>::Get().IsOnline()) SendStatus();
}

void UserSessionCtrl::OnEventTimer(TimerTask& /*task*/) {
    if (Port<UserSessionPort>::Get().IsOnline()) SendEvents();
}

bool UserSessionCtrl::SendStatus() {
    if (statusMap.empty()) return true;
    auto& list = statusMessage.data->status;
    list.resize(statusMap.size());
    std::size_t i = 0;
    for (const auto& [name, value] : statusMap) {
        list[i].name = name;
        list[i].value = value;
        ++i;
    }
    bool sent = Port<UserSessionPort>::Get().Send(statusMessage);
    if (sent) {
        statusMap.clear();
        // A copy saved at an earlier pause went out with this batch.
        if (PrefsUtil::HasKey(kStatusKey)) PrefsUtil::DeleteKey(kStatusKey);
    }
    return sent;
}

bool UserSessionCtrl::SendEvents() {
    if (eventCounts.empty()) return true;
    auto& data = *eventMessage.data;
    data.events.resize(eventCounts.size());
    std::size_t i = 0;
    for (const auto& [name, count] : eventCounts) {
        data.events[i].e = name;
        data.events[i].times = count;
        ++i;
    }
    // The record's field is 32 bits: device seconds fit until 2038.
    data.session_time = static_cast<std::int32_t>(Port<UserSessionPort>::Get().SessionStartTime());
    bool sent = Port<UserSessionPort>::Get().Send(eventMessage);
    if (sent) {
        eventCounts.clear();
        if (PrefsUtil::HasKey(kEventsKey)) PrefsUtil::DeleteKey(kEventsKey);
    }
    return sent;
}

void UserSessionCtrl::OnAppPaused(const std::any& /*param*/) {
    if (useCoreSdk) return;
    if (Port<UserSessionPort>::Get().IsOnline()) {
        if (!SendStatus()) SaveStatus();
        if (!SendEvents()) SaveEvents();
    } else {
        SaveEvents();
        SaveStatus();
    }
}

void UserSessionCtrl::SaveStatus() {
    if (!statusMap.empty()) PrefsUtil::WriteObject(kStatusKey, statusMap);
}

void UserSessionCtrl::SaveEvents() {
    if (!eventCounts.empty()) PrefsUtil::WriteObject(kEventsKey, eventCounts);
}

}  // namespace tovrane
