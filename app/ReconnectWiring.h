#pragma once
// Fills the login hook of the game-settings download of clients on plain addresses.
namespace tovrane::app {

struct ReconnectWiring {
    static void Wire();
};

}  // namespace tovrane::app
