/*
 * Tests audio in two halves: decoding clip headers from bytes, and playing clips through a source.
 * The decode half builds small WAV and Ogg files in memory, so a case can break one field at a
 * time. The playback half uses clips that carry only a rate and a sample count, since position and
 * ending depend on length, not on sound data.
 */
#include "platform/engine/Audio.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as both file formats store numbers: 300 becomes 44, 1, 0, 0.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutText(Bytes& b, const char* text) {
    for (const char* p = text; *p; ++p) b.push_back(static_cast<std::uint8_t>(*p));
}

Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint32_t dataBytes) {
    Bytes b;
    PutText(b, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the data.
    Put32(b, 36 + dataBytes);
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    // Bytes per second: 22050 x 2 channels x 16 bits / 8 = 88200. The next field is the size of
    // one sample across all channels, 4 in that case.
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, bits);
    PutText(b, "data");
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// One Ogg page holding the given packet, with that granule position.
void OggPage(Bytes& b, const Bytes& packet, std::uint64_t granule) {
    PutText(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    // The 64-bit position goes out low half first, which keeps the whole number little-endian.
    Put32(b, static_cast<std::uint32_t>(granule));
    Put32(b, static_cast<std::uint32_t>(granule >> 32));
    Put32(b, 1);
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    // One length byte describes the packet, so it must stay under 255 bytes; a 255 would mean that
    // the packet continues. The packets built here have 30 and 10.
    b.push_back(static_cast<std::uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

Bytes Ogg(std::uint8_t channels, std::uint32_t rate, std::uint64_t lastGranule) {
    Bytes id{1};
    PutText(id, "vorbis");
    Put32(id, 0);
    id.push_back(channels);
    Put32(id, rate);
    // The fields so far take 16 bytes; zeros fill the Vorbis identification header to its full 30.
    id.resize(30, 0);
    Bytes b;
    OggPage(b, id, 0);
    // The last page's position gives the clip's sample count, so its packet can be filler: 88200
    // at 44100 is two seconds.
    OggPage(b, Bytes(10, 7), lastGranule);
    return b;
}

TEST(AudioClipDecodeTest, ReadsWavAndOggHeadersAndRefusesOthers) {
    struct Case {
        const char* label;
        Bytes bytes;
        bool ok;
        int frequency, channels, samples;
    };
    Bytes truncated = Wav(1, 1, 8000, 16, 100);
    truncated.resize(truncated.size() - 50);
    Bytes noVorbis = Ogg(2, 44100, 100);
    // The page header takes 28 bytes and the packet type one more, so index 29 is the first letter
    // of the codec name.
    noVorbis[29] = 'X';
    // Sample counts are per channel: the stereo case has 22050 x 4 data bytes at 4 bytes per
    // sample pair, so 22050. The truncated case still declares 100 data bytes but holds 50.
    const Case cases[] = {
        {"16-bit stereo", Wav(1, 2, 22050, 16, 22050 * 4), true, 22050, 2, 22050},
        {"8-bit mono", Wav(1, 1, 11025, 8, 1102), true, 11025, 1, 1102},
        {"float", Wav(3, 1, 48000, 32, 48000 * 4), true, 48000, 1, 48000},
        {"ogg vorbis", Ogg(2, 44100, 88200), true, 44100, 2, 88200},
        {"compressed wav", Wav(2, 1, 8000, 4, 100), false, 0, 0, 0},
        {"data past the end", truncated, false, 0, 0, 0},
        {"not audio", Bytes{'h', 'e', 'l', 'l', 'o'}, false, 0, 0, 0},
        {"empty", Bytes{}, false, 0, 0, 0},
        {"ogg without vorbis", noVorbis, false, 0, 0, 0},
        {"zero rate", Wav(1, 1, 0, 16, 10), false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto clip = AudioClip::Decode("clip", c.bytes, error);
        ASSERT_EQ(clip != nullptr, c.ok) << c.label << ": " << error;
        if (!clip) {
            EXPECT_FALSE(error.empty()) << c.label;
            continue;
        }
        EXPECT_EQ(clip->name, "clip");
        EXPECT_EQ(clip->frequency, c.frequency) << c.label;
        EXPECT_EQ(clip->channels, c.channels) << c.label;
        EXPECT_EQ(clip->samples, c.samples) << c.label;
    }
}

class AudioSourceTest : public test::EngineFixture {
protected:
    AudioSource* MakeSource(float seconds) {
        auto* source = GameObject::Create("S")->AddComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->frequency = 1000;
        // At 1000 samples a second, one sample is a millisecond, so the count gives the wanted
        // length directly.
        clip->samples = static_cast<int>(seconds * 1000);
        source->clip = clip;
        return source;
    }
};

TEST_F(AudioSourceTest, PlaysOnRealTimeTimesPitchAndEndsOrLoops) {
    AudioSource* once = MakeSource(1.0f);
    AudioSource* looped = MakeSource(1.0f);
    looped->loop = true;
    AudioSource* fast = MakeSource(1.0f);
    fast->pitch = 2.0f;
    once->Play();
    looped->Play();
    fast->Play();
    Time::SetTimeScale(0.0f);  // sound goes on at a paused game clock
    // After 0.6 real seconds the source at pitch 2 has covered 1.2 seconds of sound, past its
    // one-second clip. Five more frames make 1.1, which ends the plain source and wraps the looped
    // one to 0.1.
    StepFrames(6, 0.1f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.6f, 1e-4);
    EXPECT_FALSE(fast->isPlaying());
    StepFrames(5, 0.1f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.1f, 1e-3);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, DelayPauseStopAndRestart) {
    AudioSource* s = MakeSource(1.0f);
    s->PlayDelayed(0.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->sounding());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(s->sounding());
    // The third frame reaches 0.3, past the 0.25 delay, and the 0.05 left over already counts as
    // playing time.
    Step(0.1f);
    EXPECT_TRUE(s->sounding());
    EXPECT_NEAR(s->time(), 0.05f, 1e-4);
    s->Pause();
    StepFrames(3, 0.1f);
    EXPECT_TRUE(s->isPaused());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.05f, 1e-4);
    s->UnPause();
    const auto starts = s->playCount();
    Step(0.1f);
    EXPECT_NEAR(s->time(), 0.15f, 1e-4);
    s->Play();
    EXPECT_EQ(s->playCount(), starts + 1);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // Disabled, it holds where it is.
    s->Play();
    s->SetEnabled(false);
    StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheList) {
    const auto before = AudioSource::All().size();
    AudioSource* s = MakeSource(1.0f);
    EXPECT_EQ(AudioSource::All().size(), before + 1);
    Object::Destroy(s->gameObject());
    // The list is read only after a frame has passed, so removal need not happen inside the
    // destroy call.
    Step(0.016f);
    EXPECT_EQ(AudioSource::All().size(), before);
}

}  // namespace
}  // namespace tovrane::engine
