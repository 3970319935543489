// The mixer following the engine's sources, on SDL's file-writing sound driver: no sound card is
// needed and the output can be read back.
#include "platform/render/MixerOutput.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::render {
namespace {

// Builds a complete mono 16-bit PCM WAV file in memory, little-endian throughout. For 2.0 s at
// 22050 Hz there are 44100 samples, so the data size is 88200 and the RIFF size is 36 + 88200 =
// 88236.
std::string ToneWav(float seconds, int rate, float freq) {
    const int n = static_cast<int>(seconds * static_cast<float>(rate));
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::string w = "RIFF";
    u32(w, 36 + static_cast<std::uint32_t>(n) * 2);
    w += "WAVEfmt ";
    u32(w, 16);
    // The explicit length keeps the zero bytes; built from the literal alone, the string would
    // stop at the first of them and the header would be too short.
    w += std::string("\x01\x00\x01\x00", 4);
    u32(w, static_cast<std::uint32_t>(rate));
    u32(w, static_cast<std::uint32_t>(rate) * 2);
    w += std::string("\x02\x00\x10\x00", 4);
    w += "data";
    u32(w, static_cast<std::uint32_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        // The peak of 12000 fits in 16 bits and lies well above the 1000 that WaitForSound looks
        // for.
        const auto v = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * freq * i / rate));
        w.push_back(static_cast<char>(v & 0xff));
        w.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    return w;
}

class MixerOutputTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        out_ = (tempDir() / "mixed.raw").string();
        // SDL takes its driver and the output file from the environment when audio is opened, so
        // both are set before a test calls Open.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
    }
    void TearDown() override {
        // The mixer is closed while the rest of the fixture is still up. The variables are then
        // removed so that later tests in this process do not inherit the disk driver.
        mixer_.Close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        EngineFixture::TearDown();
    }
    bool DriverThere() const {
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
            if (std::string(SDL_GetAudioDriver(i)) == "disk") return true;
        return false;
    }
    // The loudest sample written so far.
    int Loudest() const {
        // A file that does not exist yet reads as empty and gives 0, so polling can start early.
        std::ifstream in(out_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int loudest = 0;
        // The file may still be growing, so an odd last byte is left out.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // The low byte goes through unsigned char so that its sign cannot fill the high bits:
            // E0 2E gives 0x2EE0 = 12000, while a signed E0 would give -32.
            const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | bytes[i + 1] << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        }
        return loudest;
    }
    // The driver writes on its own thread in real time: poll up to a deadline.
    bool WaitForSound() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
            if (Loudest() > 1000) return true;
        return false;
    }

    std::string out_;
    MixerOutput mixer_;
};

TEST_F(MixerOutputTest, PlaysWhatTheSourcesPlayAndReportsAClipItCannotDecodeOnce) {
    if (!DriverThere()) GTEST_SKIP() << "SDL has no file-writing sound driver here";
    ASSERT_TRUE(mixer_.Open());
    WriteAsset("Audio/tone.wav", ToneWav(2.0f, 22050, 440.0f));
    WriteAsset("Audio/junk.wav", "this is no sound");
    auto* object = engine::GameObject::Create("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->frequency = 22050;
    clip->samples = 44100;
    clip->file = (assetsDir() / "Audio/tone.wav").string();
    source->clip = clip;
    source->Play();
    mixer_.Sync();
    // The channel counts as soon as Sync has run; samples reach the file later, hence the wait.
    EXPECT_EQ(mixer_.channelsPlaying(), 1);
    EXPECT_TRUE(WaitForSound());

    source->Pause();
    mixer_.Sync();
    source->Stop();
    mixer_.Sync();
    EXPECT_EQ(mixer_.channelsPlaying(), 0);

    auto* other = object->AddComponent<engine::AudioSource>();
    // A copy of the tone's clip with another file, so the failure comes from the contents of
    // junk.wav.
    auto junk = std::make_shared<engine::AudioClip>(*clip);
    junk->file = (assetsDir() / "Audio/junk.wav").string();
    other->clip = junk;
    other->Play();
    mixer_.Sync();
    // The second Play and Sync meet the same bad file again, and the error count must still be 1.
    other->Play();
    mixer_.Sync();
    std::string wanted = "[Audio]Clip Does Not Decode: ";
    wanted.append(junk->file);
    int errors = 0;
    for (const auto& line : engine::LogSink::Instance().Lines())
        if (line.text.find(wanted) != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(mixer_.channelsPlaying(), 0);
}

}  // namespace
}  // namespace tovrane::render
