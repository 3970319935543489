#pragma once

namespace tovrane {

// The game side of the channel at start-up: its two tables handed to the table registry, the
// interstitial controller registered with the module factory, and the main scene's channel calls
// (analytics, duration events, the stored SDK channel, the splash page, crash reporting) pointed
// at the channel manager. Call before the tables and modules are registered.
struct ChannelGameModules {
    static void Register();
};

}  // namespace tovrane
