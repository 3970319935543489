#pragma once
// Whether the reconnect window may show now: the weak-network mode, beside this library, may play
// on offline (the app fills it). Without it: always.
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct ReconnectGatePort {
    TOVRANE_PORT(ReconnectGatePort, required);
    virtual bool MayShowReconnect() { return true; }
};

}  // namespace tovrane
