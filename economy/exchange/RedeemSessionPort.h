#pragma once
// The session as the cash-out pipeline uses it: a redeem sent with a wait for its answer, and the
// player's mobile from the player info. Its own bodies are the live session and player info.
#include <string>

#include "framework/port/Port.h"
#include "net/session/RpcTask.h"

namespace tovrane {

struct RedeemSessionPort {
    TOVRANE_PORT(RedeemSessionPort, optional);

    // The wait for the answer of the same name; a cancelled one when the message could not go.
    virtual RpcTaskPtr SendRpcTask(BaseC2SJsonProto& message);
    // `mobile` of the player's personal record; the empty text without one.
    virtual std::string Mobile();
};

}  // namespace tovrane
