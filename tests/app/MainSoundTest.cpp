// The boot to the main screen as a new player sees it, for its assets and sound: the permanent
// shaders through the preload pipeline into the asset cache, then the main screen's music and
// the buttons' click sound from the shipped files.
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/scene/MainSceneHooks.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/UISound.h"
#include "services/asset/AssetCache.h"
#include "services/audio/AudioMgr.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

class MainSoundTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        engine::EntryRegistry::Clear();
        MainSceneHooks::Clear();
        ui::UISound::Reset();
    }
    void TearDown() override {
        MainSceneHooks::Clear();
        AppSetting::RemoteConfigName.clear();
        ui::UISound::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(MainSoundTest, TheMainScreenPlaysItsMusicAndGivesTheButtonsTheirClick) {
    bool loginDue = false;
    MainSceneHooks::ConnectLogin = [&] {
        AppSetting::RemoteConfigName = AppSetting::BuildStamp;
        return loginDue = true;
    };
    MainSceneHooks::TakeDataFromLogin = [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady); };
    app::Boot(test::SourceAssetsDir().string(), dataDir().string());
    for (int frame = 0; frame < 240; ++frame) {
        if (loginDue) {
            loginDue = false;
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
        }
        Step(1.0f / 60.0f);
    }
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
