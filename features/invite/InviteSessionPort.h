#pragma once
// The session as the invite controllers use it. Its own bodies are the live session.
#include "framework/message/JsonProto.h"
#include "framework/port/Port.h"

namespace tovrane {

struct InviteSessionPort {
    TOVRANE_PORT(InviteSessionPort, optional);

    virtual bool Send(const BaseC2SJsonProto& message);
};

}  // namespace tovrane
