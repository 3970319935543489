/*
 * Extracts rate, channel count and length from WAV or Ogg Vorbis bytes, and advances playback
 * positions without producing sound. Decoding picks a parser by the first four bytes and fills a
 * clip. Sources enter a shared list when constructed and leave it when destroyed; each update
 * turns elapsed real time into a position in the clip. The listener's volume and pause are one
 * shared state, and its pause freezes positions without changing a source's own state.
 */
#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Time.h"

namespace tovrane::engine {

namespace {

// Holds plain pointers and owns nothing, so a source must take itself out before its memory goes.
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
};
ListenerState& Listener() {
    static ListenerState state;
    return state;
}

// Little-endian. The bytes are widened before shifting, since a high byte shifted by 24 would not
// fit a signed int. Callers check the bounds.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint64_t U64(const std::uint8_t* p) { return U32(p) | static_cast<std::uint64_t>(U32(p + 4)) << 32; }

// Walks the chunks until the sample data, whose size gives the length; the samples themselves are
// not read. Unknown chunks are skipped.
bool DecodeWav(const std::vector<std::uint8_t>& b, AudioClip& clip, std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = U32(b.data() + pos + 4);
        const std::size_t body = pos + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, while
        // adding an untrusted size to body might.
        if (size > b.size() - body) {
            error = "chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
            // The fields read below end at byte 16, with the sample size at 14.
            if (size < 16) {
                error = "format chunk too short";
                return false;
            }
            format = U16(b.data() + body);
            channels = U16(b.data() + body + 2);
            rate = U32(b.data() + body + 4);
            bits = U16(b.data() + body + 14);
            haveFormat = true;
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data before the format chunk";
                return false;
            }
            // 1: integer PCM, 3: IEEE float, 0xFFFE: extensible (its sub-format is one of those).
            if (format != 1 && format != 3 && format != 0xFFFE) {
                error = "unsupported sample encoding";
                return false;
            }
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
                error = "unsupported channel count, rate or sample size";
                return false;
            }
            clip.frequency = static_cast<int>(rate);
            clip.channels = channels;
            // Size over bytes per frame: 176400 bytes of 16-bit stereo are 176400 / 4 = 44100
            // samples per channel. A partial last frame is dropped.
            clip.samples = static_cast<int>(size / (static_cast<std::uint32_t>(channels) * (bits / 8u)));
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves the cursor by 6.
        pos = body + size + (size & 1u);
    }
    error = "no data chunk";
    return false;
}

// The identification header gives channels and rate; the last page's granule position the length.
bool DecodeOgg(const std::vector<std::uint8_t>& b, AudioClip& clip, std::string& error) {
    // The fixed part of a page header; its last byte, at 26, counts the segment table entries that
    // follow.
    constexpr std::size_t kHeader = 27;
    if (b.size() < kHeader || std::memcmp(b.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return false;
    }
    const std::size_t segments = b[26];
    const std::size_t packet = kHeader + segments;
    // Needs 16 bytes of the packet because the rate occupies bytes 12 to 15.
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) {
        error = "no Vorbis identification header";
        return false;
    }
    const int channels = b[packet + 11];
    const std::uint32_t rate = U32(b.data() + packet + 12);
    if (channels < 1 || rate < 1000 || rate > 384000) {
        error = "unsupported channel count or rate";
        return false;
    }
    std::uint64_t granule = 0;
    std::size_t pos = 0;
    while (pos + kHeader <= b.size()) {
        if (std::memcmp(b.data() + pos, "OggS", 4) != 0) {
            error = "damaged Ogg page";
            return false;
        }
        const std::uint64_t g = U64(b.data() + pos + 6);
        // All ones means that no packet ends on this page, so the last real position is kept.
        if (g != ~std::uint64_t{0}) granule = g;
        const std::size_t count = b[pos + 26];
        if (pos + kHeader + count > b.size()) break;
        std::size_t bodySize = 0;
        // The table holds the segment lengths: 255, 255 and 10 make a body of 520 bytes.
        for (std::size_t i = 0; i < count; ++i) bodySize += b[pos + kHeader + i];
        pos += kHeader + count + bodySize;
    }
    if (pos > b.size()) {
        error = "Ogg page runs past the end of the file";
        return false;
    }
    clip.frequency = static_cast<int>(rate);
    clip.channels = channels;
    // Capped at the largest int so that a huge position cannot turn negative.
    clip.samples = static_cast<int>(std::min<std::uint64_t>(granule, 0x7fffffff));
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                             std::string& error) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    // Input too short for the Ogg tag goes to the WAV parser, which refuses it and sets the error.
    const bool ok = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0 ? DecodeOgg(bytes, *clip, error)
                                                                                     : DecodeWav(bytes, *clip, error);
    return ok ? clip : nullptr;
}

AudioSource::AudioSource() {
    Sources().push_back(this);
    listed_ = true;
}

AudioSource::~AudioSource() { Forget(); }

// Runs from both OnDestroy and the destructor; the flag makes the second call do nothing.
void AudioSource::Forget() {
    if (!listed_) return;
    std::erase(Sources(), this);
    listed_ = false;
}

const std::vector<AudioSource*>& AudioSource::All() { return Sources(); }

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDestroy() {
    state_ = State::Stopped;
    Forget();
}

// The single place where a start is counted, so a delayed play counts when its delay ends, not
// when it is requested.
void AudioSource::Begin() {
    state_ = State::Playing;
    time_ = 0.0f;
    timeSamples = 0;
    ++playCount_;
}

void AudioSource::Play() {
    delay_ = 0.0f;
    Begin();
}

void AudioSource::PlayDelayed(float seconds) {
    // Written as a negation so that NaN, like zero and negative delays, plays at once.
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    delay_ = seconds;
    time_ = 0.0f;
    timeSamples = 0;
    state_ = State::Delayed;
}

void AudioSource::Pause() {
    // A second Pause is ignored; otherwise pausedFrom_ would become Paused and UnPause could not
    // resume.
    if (state_ != State::Playing && state_ != State::Delayed) return;
    pausedFrom_ = state_;
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = pausedFrom_;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    delay_ = 0.0f;
    time_ = 0.0f;
    timeSamples = 0;
}

// Uses unscaled time, so time scaling does not affect playback. A delay runs down even while the
// listener is paused.
void AudioSource::Update() {
    float dt = Time::unscaledDeltaTime();
    if (state_ == State::Delayed) {
        delay_ -= dt;
        if (delay_ > 0.0f) return;
        // Time beyond the delay is played in the same frame: with 0.01 s left and a 0.016 s frame,
        // the clip starts 0.006 s in at pitch 1.
        dt = -delay_;
        Begin();
    }
    if (state_ != State::Playing || Listener().paused) return;
    const float length = clip ? clip->length() : 0.0f;
    // A negative pitch counts as zero: the position stands still and does not run backwards.
    time_ += dt * std::max(0.0f, pitch);
    // A source with no clip, or an empty one, stops here on its first playing update, even with
    // loop set.
    if (length <= 0.0f || time_ >= length) {
        if (loop && length > 0.0f) {
            // The remainder copes with a step longer than the clip: 5.5 s into a 2 s loop lands at
            // 1.5 s.
            time_ = std::fmod(time_, length);
        } else {
            Stop();
            return;
        }
    }
    timeSamples = clip ? static_cast<int>(time_ * static_cast<float>(clip->frequency)) : 0;
}

float AudioListener::volume() { return Listener().volume; }
void AudioListener::SetVolume(float volume) { Listener().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return Listener().paused; }
void AudioListener::SetPause(bool paused) { Listener().paused = paused; }

}  // namespace tovrane::engine
