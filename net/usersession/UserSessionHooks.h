#pragma once
// What the user-session controller and the invite figures need of the modules beside or above
// them: the publisher's core SDK (channel), the login model, the session. Filled at start-up by
// whoever owns the other side; an unset hook answers the default named beside it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

struct UserSessionHooks {
    // The core SDK's logUserEvent, logUserStatus, logNormal and logNormalForJson. Unset: dropped.
    static inline std::function<void(const std::string& name, std::int32_t count)> LogUserEvent;
    static inline std::function<void(const std::string& name, const std::string& value)> LogUserStatus;
    static inline std::function<void(const std::string& name, const std::string& value)> LogNormal;
    static inline std::function<void(const std::string& name, const std::string& json)> LogNormalForJson;

    // `sessionStartTime` of the login model (device seconds at the last login). Unset: the
    // registered "LoginModel"'s, or 0 without one.
    static inline std::function<std::int64_t()> SessionStartTime;
    // `loginData` of the login model as its JSON; none before a login. Unset: the registered
    // "LoginModel"'s.
    static inline std::function<std::optional<JsonValue>()> LoginData;

    // The session's IsOnline and Send. Unset: WSNetMgr's.
    static inline std::function<bool()> IsOnline;
    static inline std::function<bool(const BaseC2SJsonProto&)> Send;

    static std::int64_t LoginSessionStartTime();
    static std::optional<JsonValue> LoginDataJson();
    static bool Online();
    static bool SendMessage(const BaseC2SJsonProto& message);
    static void Clear();
};

}  // namespace tovrane
