/*
 * Plays toolkit sounds through one audio source on the driver's object and keeps a short history
 * of them. Play resolves a URL to a package item and makes a clip named after the item's file,
 * while PlayClip takes a ready clip; both then scale the volume, start the source and record the
 * play. Settings and history share one process-wide state, which Reset puts back to its defaults.
 */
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
    std::shared_ptr<engine::AudioClip> buttonClip;
    bool enabled = true;
    std::deque<PlayedSound> played;
};

SoundState& State() {
    static SoundState state;
    return state;
}

// The source is added on first use and then reused, so clip, volume and loop are set again before
// every Play(). Without a driver it returns quietly, and the callers still record the play.
void PlayOnSource(std::shared_ptr<engine::AudioClip> clip, float volume) {
    UIDriver* driver = UIDriver::Ensure();
    if (driver == nullptr) return;
    auto* source = driver->gameObject()->GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        source = driver->gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source->clip = std::move(clip);
    source->volume = volume;
    source->loop = false;
    source->Play();
}

void Remember(std::string url, std::string file, float volume) {
    SoundState& s = State();
    s.played.push_back(PlayedSound{std::move(url), std::move(file), volume});
    // The 17th entry pushes out the oldest, so the history stays at 16.
    if (s.played.size() > UISound::kKeptPlays) s.played.pop_front();
}
}  // namespace

void UISound::Play(std::string_view url, float volumeScale) {
    if (url.empty()) return;
    auto item = UIPackage::GetItemByURL(UIPackage::NormalizeURL(url));
    // Checked before the enabled flag, so a bad URL is logged even while sounds are off.
    if (!item || item->type != PackageItemType::Sound) {
        std::string line = "'";
        line.append(url).append("' is no loaded sound item");
        LogError("[UISound]", line);
        return;
    }
    SoundState& s = State();
    if (!s.enabled) return;
    // The product is clamped, not the scale: 0.5 times a scale of 3 gives 1.5, played at 1.0.
    const float volume = std::clamp(s.volume * volumeScale, 0.0f, 1.0f);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = item->file;
    PlayOnSource(std::move(clip), volume);
    Remember(item->url, item->file, volume);
}

void UISound::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale) {
    SoundState& s = State();
    if (!clip || !s.enabled) return;
    const float volume = std::clamp(s.volume * volumeScale, 0.0f, 1.0f);
    PlayOnSource(clip, volume);
    // A bare clip has no item URL, so that field of the record stays empty.
    Remember("", clip->name, volume);
}

const std::shared_ptr<engine::AudioClip>& UISound::buttonSoundClip() { return State().buttonClip; }
void UISound::SetButtonSoundClip(std::shared_ptr<engine::AudioClip> clip) { State().buttonClip = std::move(clip); }
bool UISound::enabled() { return State().enabled; }
void UISound::SetEnabled(bool enabled) { State().enabled = enabled; }

float UISound::volume() { return State().volume; }
void UISound::SetVolume(float volume) { State().volume = std::clamp(volume, 0.0f, 1.0f); }
const std::string& UISound::buttonSound() { return State().buttonSound; }
void UISound::SetButtonSound(std::string url) { State().buttonSound = std::move(url); }
float UISound::buttonSoundVolumeScale() { return State().buttonScale; }
// Only the lower bound is held: -1 becomes 0, while 2 stays 2.
void UISound::SetButtonSoundVolumeScale(float scale) { State().buttonScale = std::max(0.0f, scale); }
const std::deque<PlayedSound>& UISound::played() { return State().played; }
void UISound::Reset() { State() = SoundState{}; }

}  // namespace tovrane::ui
