#pragma once
// Registers the reconnect controller and fills the login hooks it and the game-settings download answer.
namespace tovrane::app {

struct ReconnectWiring {
    static void Wire();
};

}  // namespace tovrane::app
