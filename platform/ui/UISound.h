#pragma once
// Sounds of the toolkit: button clicks and transition sound tracks. They go to an audio source on the
// toolkit's root object in the engine, which a device output follows; the last ones played are kept
// for whoever asks.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace tovrane::engine {
struct AudioClip;
}

namespace tovrane::ui {

struct PlayedSound {
    std::string url;   // the sound item's URL
    std::string file;  // its resource path
    float volume = 1.0f;
};

class UISound {
public:
    static constexpr std::size_t kKeptPlays = 16;

    // Plays a sound item ("ui://…") at the global volume times `volumeScale`. An unknown URL logs a
    // line and plays nothing; an empty one plays nothing.
    static void Play(std::string_view url, float volumeScale = 1.0f);

    // 0..1, for every toolkit sound.
    static float volume();
    static void SetVolume(float volume);
    // What a button without a sound of its own plays on click ("" for none), and its volume scale.
    static const std::string& buttonSound();
    static void SetButtonSound(std::string url);
    static float buttonSoundVolumeScale();
    static void SetButtonSoundVolumeScale(float scale);
    // A loaded clip every button without a sound of its own plays on click; it goes before the URL.
    static const std::shared_ptr<engine::AudioClip>& buttonSoundClip();
    static void SetButtonSoundClip(std::shared_ptr<engine::AudioClip> clip);
    // Plays a clip on the toolkit's source at the global volume times `volumeScale`; none plays nothing.
    static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale = 1.0f);
    // Off: no toolkit sound plays.
    static bool enabled();
    static void SetEnabled(bool enabled);

    static const std::deque<PlayedSound>& played();
    static void Reset();
};

}  // namespace tovrane::ui
