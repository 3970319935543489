#pragma once
// The toolkit's process-wide settings, carried by a component on the app's UI root object. The
// values are read by whoever draws and plays (the default font of text fields without one, the
// modal layer, button sounds); a reset through the engine's reset registry restores the defaults.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

class UIConfig : public engine::Component {
public:
    static inline std::string defaultFont;
    static inline bool enhancedTextOutlineEffect = false;
    static inline bool bringWindowToFrontOnClick = true;
    static inline Color modalLayerColor{0.0f, 0.0f, 0.0f, 0.4f};
    static inline float buttonSoundVolumeScale = 1.0f;
    // The variant of package items to prefer; empty for the main one.
    static inline std::string branch;

    static void ClearPackageBranch() { branch.clear(); }
    // Pushes the settings into the font registry and the root, and registers the reset once.
    static void Apply();
    static void ResetToDefaults();
};

}  // namespace tovrane::ui
