#pragma once

namespace tovrane::app {

// Fills the UI helper's hooks this library can reach and initialises the helper once every module
// has started (AppMsg GlobalStartUpEnd).
struct CommonHelperWiring {
    static void Wire();
};

}  // namespace tovrane::app
