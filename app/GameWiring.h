#pragma once

namespace tovrane::app {

// The board game's parts in the running app: the game scene, the choose-item model and, with
// `playAtStart`, the main window's play press stood in for once the main scene has been shown
// (the board is shown and, with no game resumed, a new one starts).
struct GameWiring {
    static inline bool playAtStart = false;
    static void Wire();
};

}  // namespace tovrane::app
