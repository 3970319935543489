#pragma once
// Fills the player-info hooks that the channel answers (the push token, the spend report).
namespace tovrane::app {

struct InfoWiring {
    static void Wire();
};

}  // namespace tovrane::app
