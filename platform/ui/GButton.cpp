/*
 * Turns touches and clicks into button state. Touch begin and end form a pair through down_, which
 * guards the saved scale; a click plays a sound and then updates the selection according to the
 * mode. Title and icon are kept in the button and copied to the matching child if there is one.
 */
#include "platform/ui/GButton.h"

#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UISound.h"

namespace tovrane::ui {

void GButton::SetMode(ButtonMode mode) {
    mode_ = mode;
    if (mode_ == ButtonMode::Common) selected_ = false;
}

void GButton::SetSelected(bool selected) {
    // The mode has to be set before the selection, or the call is lost.
    if (mode_ == ButtonMode::Common) return;
    selected_ = selected;
}

void GButton::SetTitle(std::string title) {
    title_ = std::move(title);
    // The child is looked up on each call, so one added later shows the title only after the next
    // SetTitle.
    if (auto text = GetChild<GTextField>("title")) text->SetText(title_);
}

void GButton::SetIcon(std::string icon) {
    icon_ = std::move(icon);
    if (auto loader = GetChild<GLoader>("icon")) loader->SetURL(icon_);
}

void GButton::SetDownEffect(ButtonDownEffect effect, float value) {
    downEffect_ = effect;
    downEffectValue_ = value;
}

void GButton::HandleTouchBegin(EventContext&) {
    // A second begin would save the already reduced scale: at 0.8, a scale of 1 would shrink to
    // 0.64 and come back as 0.8.
    if (down_) return;
    down_ = true;
    if (downEffect_ == ButtonDownEffect::Scale) {
        scaleBeforeDown_ = scale();
        SetScale(scaleBeforeDown_.x * downEffectValue_, scaleBeforeDown_.y * downEffectValue_);
    }
}

void GButton::HandleTouchEnd(EventContext&) {
    if (!down_) return;
    down_ = false;
    // Restore the exact scale rather than dividing, so repeated presses do not drift.
    if (downEffect_ == ButtonDownEffect::Scale) SetScale(scaleBeforeDown_.x, scaleBeforeDown_.y);
}

void GButton::HandleClick(EventContext&) {
    // The first sound that is set wins: the button's own, then the shared clip, then the shared
    // item. Only the shared ones are also multiplied by the shared volume, so 0.5 and 0.5 give
    // 0.25.
    if (!sound_.empty()) {
        UISound::Play(sound_, soundVolumeScale_);
    } else if (UISound::buttonSoundClip()) {
        UISound::PlayClip(UISound::buttonSoundClip(), soundVolumeScale_ * UISound::buttonSoundVolumeScale());
    } else if (!UISound::buttonSound().empty()) {
        UISound::Play(UISound::buttonSound(), soundVolumeScale_ * UISound::buttonSoundVolumeScale());
    }
    if (mode_ == ButtonMode::Check) {
        selected_ = !selected_;
    } else if (mode_ == ButtonMode::Radio) {
        // A click on a selected radio button leaves it selected.
        selected_ = true;
    }
}

}  // namespace tovrane::ui
