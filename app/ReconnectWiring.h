#pragma once
// Fills the login hooks for the game-settings download of clients on plain addresses.
namespace tovrane::app {

struct ReconnectWiring {
    static void Wire();
};

}  // namespace tovrane::app
