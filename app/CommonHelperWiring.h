#pragma once

namespace tovrane::app {

// Fills the UI helper's and the settings window's ports and initialises the helper once every module
// has started (AppMsg GlobalStartUpEnd).
struct CommonHelperWiring {
    static void Wire();
};

}  // namespace tovrane::app
