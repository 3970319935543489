/*
 * Supplies the port's default answers from the registered LoginModel and from WSNetMgr, looking
 * them up afresh at each call.
 */
#include "net/usersession/UserSessionPort.h"

#include "framework/util/JsonUtil.h"
#include "net/model/LoginModel.h"
#include "net/session/WSNetMgr.h"

namespace tovrane {

std::int64_t UserSessionPort::SessionStartTime() {
    const LoginModel* model = LoginModel::Registered();
    return model != nullptr ? model->sessionStartTime : 0;
}

std::optional<JsonValue> UserSessionPort::LoginData() {
    const LoginModel* model = LoginModel::Registered();
    // A model can be registered before it holds login data, so both are tested.
    if (model == nullptr || !model->loginData) return std::nullopt;
    return JsonUtil::ToJsonObject(*model->loginData);
}

bool UserSessionPort::IsOnline() { return WSNetMgr::Instance()->IsOnline(); }

bool UserSessionPort::Send(const BaseC2SJsonProto& message) { return WSNetMgr::Instance()->Send(message); }

}  // namespace tovrane
