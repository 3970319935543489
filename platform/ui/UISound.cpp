#include "platform/ui/UISound.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Rendering.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UILog.h"
#include "platform/ui/UIPackage.h"

namespace tovrane::ui {

namespace {
struct SoundState {
    float volume = 1.0f;
    std::string buttonSound;
    float buttonScale = 1.0f;
    std::deque<PlayedSound> played;
};

SoundState& State() {
    static SoundState state;
    return state;
}
}  // namespace

void UISound::Play(std::string_view url, float volumeScale) {
    if (url.empty()) return;
    auto item = UIPackage::GetItemByURL(UIPackage::NormalizeURL(url));
    if (!item || item->type != PackageItemType::Sound) {
        std::string line = "'";
        line.append(url).append("' is no loaded sound item");
        LogError("[UISound]", line);
        return;
    }
    SoundState& s = State();
    const float volume = std::clamp(s.volume * volumeScale, 0.0f, 1.0f);
    if (UIDriver* driver = UIDriver::Ensure()) {
        auto* source = driver->gameObject()->GetComponent<engine::AudioSource>();
        if (source == nullptr) source = driver->gameObject()->AddComponent<engine::AudioSource>();
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = item->file;
        source->clip = std::move(clip);
    }
    s.played.push_back(PlayedSound{item->url, item->file, volume});
    if (s.played.size() > kKeptPlays) s.played.pop_front();
}

float UISound::volume() { return State().volume; }
void UISound::SetVolume(float volume) { State().volume = std::clamp(volume, 0.0f, 1.0f); }
const std::string& UISound::buttonSound() { return State().buttonSound; }
void UISound::SetButtonSound(std::string url) { State().buttonSound = std::move(url); }
float UISound::buttonSoundVolumeScale() { return State().buttonScale; }
void UISound::SetButtonSoundVolumeScale(float scale) { State().buttonScale = std::max(0.0f, scale); }
const std::deque<PlayedSound>& UISound::played() { return State().played; }
void UISound::Reset() { State() = SoundState{}; }

}  // namespace tovrane::ui
