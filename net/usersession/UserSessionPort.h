#pragma once
// What the user-session controller and the invite figures need of the modules beside or above
// them: the publisher's core SDK (channel), the login model, the session. Its own bodies are the
// behaviour without the channel: the core SDK's reports are dropped, the rest reads its owner.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"
#include "framework/util/JsonCodec.h"

namespace tovrane {

struct BaseC2SJsonProto;

struct UserSessionPort {
    TOVRANE_PORT(UserSessionPort, optional);

    // The core SDK's logUserEvent, logUserStatus, logNormal and logNormalForJson.
    virtual void LogUserEvent(const std::string& /*name*/, std::int32_t /*count*/) {}
    virtual void LogUserStatus(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void LogNormal(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void LogNormalForJson(const std::string& /*name*/, const std::string& /*json*/) {}

    // `sessionStartTime` of the login model (device seconds at the last login); 0 without one.
    virtual std::int64_t SessionStartTime();
    // `loginData` of the login model as its JSON; none before a login.
    virtual std::optional<JsonValue> LoginData();

    // The session's IsOnline and Send.
    virtual bool IsOnline();
    virtual bool Send(const BaseC2SJsonProto& message);
};

}  // namespace tovrane
