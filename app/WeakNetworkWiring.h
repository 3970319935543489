#pragma once
// Connects the weak-network controller to what calls it from beside and above: the main scene's
// offline fallback, the reconnect window's check, the preference upload, the balance requests'
// offline check, and the settings check of plain-address clients.
namespace tovrane::app {

struct WeakNetworkWiring {
    static void Wire();
};

}  // namespace tovrane::app
