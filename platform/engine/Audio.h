#pragma once
// Sound: clips, the sources that play them and the listener. The sources keep their playing state
// on the frame clock (real time times the pitch), so everything above behaves the same with or
// without a sound device; a device output (the desktop window's mixer) only follows that state.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace tovrane::engine {

struct AudioClip {
    std::string name;
    int frequency = 44100;
    int samples = 0;  // per channel
    int channels = 1;
    std::string file;  // the file it was read from, for a device output; empty for a clip made in code

    float length() const { return frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0.0f; }

    // Reads a WAV (PCM or IEEE float) or Ogg Vorbis file's header; none, with the reason in error,
    // when the bytes are not such a file.
    static std::shared_ptr<AudioClip> Decode(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                             std::string& error);
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    int timeSamples = 0;

    // From the start; a delay counts in real seconds, and the source counts as playing meanwhile.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Delayed; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Grows by one at every start, so an output can tell a restart from a source that goes on.
    std::uint32_t playCount() const { return playCount_; }
    bool sounding() const { return state_ == State::Playing; }

    // Every live source, for a device output to follow.
    static const std::vector<AudioSource*>& All();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Delayed, Playing, Paused };
    void Begin();
    void Forget();

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    std::uint32_t playCount_ = 0;
    bool listed_ = false;
};

// The ear of the scene: one global volume and pause for every source.
class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace tovrane::engine
