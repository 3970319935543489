#include "platform/ui/UIConfig.h"

#include "platform/engine/ResetRegistry.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIFontRegistry.h"

namespace tovrane::ui {

void UIConfig::Apply() {
    static const engine::RegisterReset reset("tovrane::ui::UIConfig", &UIConfig::ResetToDefaults);
    UIFontRegistry::Instance().SetDefaultFont(defaultFont);
    GRoot::Instance()->SetModalLayerColor(modalLayerColor);
}

void UIConfig::ResetToDefaults() {
    defaultFont.clear();
    enhancedTextOutlineEffect = false;
    bringWindowToFrontOnClick = true;
    modalLayerColor = Color{0.0f, 0.0f, 0.0f, 0.4f};
    buttonSoundVolumeScale = 1.0f;
    branch.clear();
    UIFontRegistry::Instance().SetDefaultFont({});
}

}  // namespace tovrane::ui
