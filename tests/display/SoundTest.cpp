// The game's own sound files, decoded and played through the window's mixer on SDL's
// file-writing sound driver, which the test reads back.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MixerOutput.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::render {
namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector, so
// the polling loop below can call this before any output exists.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundTest : public test::EngineFixture {};

TEST_F(SoundTest, TheShippedClipsDecodeAndTheMusicIsHeard) {
    const char* assets = std::getenv("TOVRANE_ASSETS");
    ASSERT_TRUE(assets && *assets) << "TOVRANE_ASSETS names the assets folder";
    const std::filesystem::path audio = std::filesystem::path(assets) / "Audio";
    struct Expect {
        const char* name;
        float minSeconds, maxSeconds;
    };
    for (const Expect& e : {Expect{"ui_ButtonDefault", 0.02f, 0.3f}, Expect{"bgm_MainScene", 1.0f, 10.0f}}) {
        std::string error;
        auto clip = engine::AudioClip::Decode(e.name, ReadAll(audio / (std::string(e.name) + ".wav")), error);
        ASSERT_NE(clip, nullptr) << e.name << ": " << error;
        EXPECT_GE(clip->length(), e.minSeconds) << e.name;
        EXPECT_LE(clip->length(), e.maxSeconds) << e.name;
    }

    const std::string out = (tempDir() / "mixed.raw").string();
    // Both variables must be set before the mixer opens its device, because SDL reads them when
    // the driver starts. The disk driver then writes the mixed samples to the named file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    bool haveDisk = false;
    // An SDL build may lack this driver, so the list of compiled-in drivers is searched first.
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) haveDisk = haveDisk || std::string(SDL_GetAudioDriver(i)) == "disk";
    if (!haveDisk) GTEST_SKIP() << "SDL has no file-writing sound driver here";
    MixerOutput mixer;
    ASSERT_TRUE(mixer.Open());
    auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    std::string error;
    source->clip = engine::AudioClip::Decode("bgm_MainScene", ReadAll(audio / "bgm_MainScene.wav"), error);
    source->clip->file = (audio / "bgm_MainScene.wav").string();
    // Looping keeps sound coming for as long as the loop below has to wait.
    source->loop = true;
    source->Play();
    mixer.Sync();
    int loudest = 0;
    // The file grows as the audio device runs, so it is polled until a loud sample appears, with
    // ten seconds as the limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (loudest < 1000 && std::chrono::steady_clock::now() < deadline) {
        const auto bytes = ReadAll(out);
        // Two bytes make one signed little-endian sample: 0x18 and 0xFC give 0xFC18, which is
        // -1000 and counts as 1000. The bound skips half a sample at the end of a file still being
        // written.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8))));
    }
    EXPECT_GE(loudest, 1000);
    mixer.Close();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace tovrane::render
