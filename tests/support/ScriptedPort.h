#pragma once
// The one scripted stand-in of a port, handed out afresh after each reset and stood in, so a
// fixture and its test fill the same one: `ScriptedPort<ScriptedLoginChannel, LoginChannelPort>()`.
#include "framework/port/Port.h"

namespace tovrane::test {

template <typename Scripted, typename P>
Scripted& ScriptedPort() {
    static Scripted scripted;
    if (static_cast<P*>(&scripted) != &Port<P>::Get()) {
        scripted = Scripted{};
        Port<P>::StandIn(scripted);
    }
    return scripted;
}

}  // namespace tovrane::test
