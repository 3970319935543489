#pragma once
// A button: a component that reacts to presses. Its title and icon show in the children named "title"
// (a text field) and "icon" (a loader) when it has them.
#include <string>
#include <string_view>

#include "platform/ui/GComponent.h"

namespace tovrane::ui {

enum class ButtonMode { Common, Check, Radio };
enum class ButtonDownEffect { None, Scale };

class GButton : public GComponent {
public:
    static constexpr std::string_view kTypeName = "GButton";
    std::string_view TypeName() const override { return kTypeName; }

    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode mode);

    // Only check and radio buttons hold a selection; a click toggles a check button and selects a radio one.
    bool selected() const { return selected_; }
    void SetSelected(bool selected);

    const std::string& title() const { return title_; }
    void SetTitle(std::string title);
    const std::string& icon() const { return icon_; }
    void SetIcon(std::string icon);

    // While pressed, a Scale effect multiplies the button's scale by the value.
    ButtonDownEffect downEffect() const { return downEffect_; }
    float downEffectValue() const { return downEffectValue_; }
    void SetDownEffect(ButtonDownEffect effect, float value);

    bool isDown() const { return down_; }

    // A sound item played on click ("" plays the toolkit's button sound) at this scale of the volume.
    const std::string& sound() const { return sound_; }
    void SetSound(std::string url) { sound_ = std::move(url); }
    float soundVolumeScale() const { return soundVolumeScale_; }
    void SetSoundVolumeScale(float scale) { soundVolumeScale_ = scale < 0.0f ? 0.0f : scale; }

protected:
    void HandleTouchBegin(EventContext& context) override;
    void HandleTouchEnd(EventContext& context) override;
    void HandleClick(EventContext& context) override;

private:
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    std::string title_;
    std::string icon_;
    ButtonDownEffect downEffect_ = ButtonDownEffect::None;
    float downEffectValue_ = 0.8f;
    bool down_ = false;
    std::string sound_;
    float soundVolumeScale_ = 1.0f;
    Vector2 scaleBeforeDown_;
};

}  // namespace tovrane::ui
