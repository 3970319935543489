#include "net/login/LoginServices.h"

#include "net/session/WSNetMgr.h"
#include "platform/native/Reachability.h"

namespace tovrane {

std::optional<std::string> LoginServices::Value(std::string_view key) {
    return ChannelValue ? ChannelValue(key) : std::nullopt;
}

bool LoginServices::NetAvailable() {
    return native::Reachability::Internet() != native::NetworkReachability::NotReachable;
}

void LoginServices::Call(std::string_view call, const std::string& text) {
    if (ChannelCall) ChannelCall(call, text);
}

void LoginServices::BeginTimed(const std::string& name) {
    if (BeginTimedEvent) BeginTimedEvent(name);
}

void LoginServices::EndTimed(const std::string& name, std::int64_t maxMilliseconds, bool log) {
    if (EndTimedEvent) EndTimedEvent(name, maxMilliseconds, log);
}

bool LoginServices::Send(const BaseC2SJsonProto& message) {
    return ImmediateSend ? ImmediateSend(message) : WSNetMgr::Instance()->ImmediateSend(message);
}

void LoginServices::Clear() {
    ImmediateSend = nullptr;
    ChannelValue = nullptr;
    ChannelCall = nullptr;
    SetIntstitlAdInterval = nullptr;
    BeginTimedEvent = nullptr;
    EndTimedEvent = nullptr;
    ReportEventParam = nullptr;
    ReportFbEvent = nullptr;
    OnLoginSuccess = nullptr;
    ReportInstallReferrer = nullptr;
    ShowMessageBox = nullptr;
    OnLoginGameSettingsUrl = nullptr;
    ResetReconnectBackoff = nullptr;
    IsNewInstall = nullptr;
}

}  // namespace tovrane
