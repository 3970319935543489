#pragma once
// Fills the login's port of the game-settings download of clients on plain addresses, and registers
// the reconnect, update and watermark windows.
namespace tovrane::app {

struct ReconnectWiring {
    static void Wire();
};

}  // namespace tovrane::app
