/*
 * Answers questions about the login and the session through replaceable functions. A hook that is
 * set has the final answer, even when that is 0, false or none; otherwise the registered
 * LoginModel or WSNetMgr is read.
 */
#include "net/usersession/UserSessionHooks.h"

#include "framework/util/JsonUtil.h"
#include "net/model/LoginModel.h"
#include "net/session/WSNetMgr.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {

// Null without a module manager, so callers must test the result.
const LoginModel* FindLoginModel() {
    auto* mgr = ModuleMgr::Instance();
    return mgr != nullptr ? mgr->GetModel<LoginModel>(LoginModel::kName) : nullptr;
}

}  // namespace

std::int64_t UserSessionHooks::LoginSessionStartTime() {
    if (SessionStartTime) return SessionStartTime();
    const LoginModel* model = FindLoginModel();
    return model != nullptr ? model->sessionStartTime : 0;
}

std::optional<JsonValue> UserSessionHooks::LoginDataJson() {
    if (LoginData) return LoginData();
    const LoginModel* model = FindLoginModel();
    // Two cases give none: no model, and a model that holds no login data yet.
    if (model == nullptr || !model->loginData) return std::nullopt;
    return JsonUtil::ToJsonObject(*model->loginData);
}

bool UserSessionHooks::Online() {
    if (IsOnline) return IsOnline();
    return WSNetMgr::Instance()->IsOnline();
}

bool UserSessionHooks::SendMessage(const BaseC2SJsonProto& message) {
    if (Send) return Send(message);
    return WSNetMgr::Instance()->Send(message);
}

// Empties the reporting hooks as well as the four queried above, which then use their fallbacks
// again.
void UserSessionHooks::Clear() {
    LogUserEvent = nullptr;
    LogUserStatus = nullptr;
    LogNormal = nullptr;
    LogNormalForJson = nullptr;
    SessionStartTime = nullptr;
    LoginData = nullptr;
    IsOnline = nullptr;
    Send = nullptr;
}

}  // namespace tovrane
