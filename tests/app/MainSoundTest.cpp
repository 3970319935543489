// The boot to the main screen as a new player sees it, for its assets and sound: the permanent
// shaders through the preload pipeline into the asset cache, then the main screen's music and
// the buttons' click sound from the shipped files.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/ui/UISound.h"
#include "services/asset/AssetCache.h"
#include "services/audio/AudioMgr.h"
#include "tests/app/BootFixture.h"

namespace tovrane {
namespace {

class MainSoundTest : public test::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ui::UISound::Reset();
    }
    void TearDown() override {
        ui::UISound::Reset();
        BootFixture::TearDown();
    }
};

TEST_F(MainSoundTest, TheMainScreenPlaysItsMusicAndGivesTheButtonsTheirClick) {
    Boot();
    RunFrames(240);
    ASSERT_TRUE(LogContains("[MainScene]ShowScene"));
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]AllLoadPermanentComplete"));
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]AllPreLoadComplete: "));
    EXPECT_EQ(AssetCache::Instance()->shaderCount(), 6u);
    ASSERT_NE(AssetCache::Instance()->GetShader("Shader/UI-Image"), nullptr);

    AudioMgr* audio = AudioMgr::Instance();
    ASSERT_NE(audio, nullptr);
    engine::AudioSource* bgm = audio->bgmSource();
    ASSERT_TRUE(bgm && bgm->clip);
    EXPECT_EQ(bgm->clip->name, "bgm_MainScene");
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop);
    EXPECT_GT(bgm->clip->length(), 1.0f);
    ASSERT_NE(ui::UISound::buttonSoundClip(), nullptr);
    EXPECT_EQ(ui::UISound::buttonSoundClip()->name, "ui_ButtonDefault");
    EXPECT_FALSE(ui::UISound::buttonSoundClip()->file.empty());
    for (const auto& line : engine::LogSink::Instance().Lines()) {
        EXPECT_EQ(line.text.find("[ResourcesLoader]Load Asset Is Null"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("[LoadPipelineMgr]PreLoading Now"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace tovrane
