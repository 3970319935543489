#pragma once
// Start-up of the three native-facing objects, in this order: the platform-OS object, the channel
// and the core analytics SDK, each taken from the app configuration's SDK list (the last of its
// kind wins) or its Android default.
namespace tovrane::channel {

class SDKBootstrap {
public:
    // When the first scene starts; the holders have nothing to do yet.
    static void PreInit();
    // Once, when the application object is enabled, before the game's modules start.
    static void Init();
};

}  // namespace tovrane::channel
