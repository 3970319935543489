/*
 * Tests the audio manager with short generated clips and a stepped clock. Music has one source,
 * once-effects share another, and dynamic effects draw on a list of sources that grows when none
 * is idle. The two switches are stored in PlayerPrefs, and the effect switch also drives the UI
 * toolkit's sound. Sources marked as unscaled are kept in a list that is visited when the time
 * scale changes. Sources can be destroyed by their holders, so the manager has to cope with
 * entries that are gone.
 */
#include "services/audio/AudioMgr.h"

#include <string>

#include "framework/time/TimeScaleUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/UISound.h"
#include "services/asset/LoadPipelineMgr.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

class AudioMgrTest : public test::AssetFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because WriteAsset and the manager depend on its set-up.
        AssetFixture::SetUp();
        ui::UISound::Reset();
        // 0.1 s clips at 8 kHz; the music a whole second.
        WriteAsset("Audio/ui_ButtonDefault.wav", test::TinyWav(800));
        WriteAsset("Audio/bgm_MainScene.wav", test::TinyWav(8000));
        WriteAsset("Audio/merge.wav", test::TinyWav(800));
        WriteAsset("Audio/bomb.wav", test::TinyWav(800));
    }
    void TearDown() override {
        // The manager goes before the fixture it was built on. Time scale and toolkit sound are
        // global, so they are put back for the next test.
        if (AudioMgr::HasInstance()) AudioMgr::Instance()->Dispose();
        TimeScaleUtil::SetTimeScale(1.0f);
        ui::UISound::Reset();
        AssetFixture::TearDown();
    }
    AudioMgr& audio() {
        AudioMgr* mgr = AudioMgr::Instance();
        // Initialised on first use, so a test can prepare files or settings beforehand; later
        // calls return the same manager without another Init.
        if (!mgr->IsInit()) mgr->Init();
        return *mgr;
    }
    int ErrorsWith(std::string_view fragment) const {
        int n = 0;
        // Counts error lines only, so an informational line with the same path does not disturb
        // the number.
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(AudioMgrTest, SwitchesAreOnWhenAbsentAndStoredAsOneAndTwo) {
    EXPECT_TRUE(audio().IsOpenBGM());
    EXPECT_TRUE(audio().IsOpenEffect());
    EXPECT_FLOAT_EQ(ui::UISound::volume(), 1.0f);
    EXPECT_TRUE(ui::UISound::enabled());
    EXPECT_NE(audio().gameObject()->FindChild("NewEffectSources"), nullptr);
    EXPECT_NE(audio().gameObject()->FindChild("DynamicEffectSources"), nullptr);
    EXPECT_TRUE(audio().bgmSource()->loop);
    EXPECT_FALSE(audio().effectSource()->loop);

    audio().SetIsOpenEffect(false);
    audio().SetIsOpenBGM(false);
    // Off is stored as 2 and on as 1, so a switch that is off cannot be confused with one that has
    // never been stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioMgr_isOpenEffect"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioMgr_isOpenBGM"), 2);
    EXPECT_FLOAT_EQ(ui::UISound::volume(), 0.0f);
    EXPECT_FALSE(ui::UISound::enabled());
    EXPECT_FALSE(audio().bgmSource()->enabled());

    // A later start reads them back off.
    ui::UISound::Reset();
    audio().Init();
    EXPECT_FALSE(audio().IsOpenEffect());
    EXPECT_FALSE(audio().IsOpenBGM());
    EXPECT_FLOAT_EQ(ui::UISound::volume(), 0.0f);
    audio().SetIsOpenEffect(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioMgr_isOpenEffect"), 1);
    EXPECT_FLOAT_EQ(ui::UISound::volume(), 1.0f);
}

TEST_F(AudioMgrTest, PlayingTheMusicThatPlaysDoesNotRestartIt) {
    audio().PlayBGM("bgm_MainScene", true);
    engine::AudioSource* bgm = audio().bgmSource();
    ASSERT_TRUE(bgm->isPlaying());
    EXPECT_EQ(bgm->clip->name, "bgm_MainScene");
    // Moves 0.3 s into the one-second clip, so a restart would show as a time back at zero.
    StepFrames(3, 0.1f);
    const float time = bgm->time();
    const auto starts = bgm->playCount();
    EXPECT_GT(time, 0.0f);
    audio().PlayBGM("bgm_MainScene", true);
    // Both the number of starts and the position must be unchanged; either one alone could miss a
    // restart.
    EXPECT_EQ(bgm->playCount(), starts);
    EXPECT_FLOAT_EQ(bgm->time(), time);
    // It loops.
    StepFrames(10, 0.1f);
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioMgrTest, WithMusicOffTheClipWaitsSilentForTheSwitch) {
    audio().SetIsOpenBGM(false);
    audio().PlayBGM("bgm_MainScene", true);
    engine::AudioSource* bgm = audio().bgmSource();
    // The clip is assigned even with music off, which is how the switch later knows what to start.
    ASSERT_NE(bgm->clip, nullptr);
    EXPECT_FALSE(bgm->isPlaying());
    audio().SetIsOpenBGM(true);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->enabled());
    audio().StopBGM();
    EXPECT_FALSE(bgm->isPlaying());
    // Stopping also drops the clip, so there is nothing left for the switch to start again.
    EXPECT_EQ(bgm->clip, nullptr);
}

TEST_F(AudioMgrTest, WithEffectsOffNothingPlaysAndTheToolkitIsSilent) {
    audio().SetIsOpenEffect(false);
    audio().PlayOnceEffect("merge", false, true);
    EXPECT_FALSE(audio().effectSource()->isPlaying());
    // With effects off no source is created either: the answer is null and callers have to check
    // for it.
    EXPECT_EQ(audio().PlayDynamicEffect("merge", 0, false, true), nullptr);
    EXPECT_TRUE(audio().dynamicEffectSources().empty());
    EXPECT_FLOAT_EQ(ui::UISound::volume(), 0.0f);
    audio().InitDefaultButtonClickSound("ui_ButtonDefault");
    ui::UISound::PlayClip(ui::UISound::buttonSoundClip());
    EXPECT_TRUE(ui::UISound::played().empty());
}

TEST_F(AudioMgrTest, OnceEffectsReplaceEachOtherAndAFullOneIsNotCut) {
    audio().PlayOnceEffect("merge", false, true);
    engine::AudioSource* fx = audio().effectSource();
    ASSERT_TRUE(fx->isPlaying());
    audio().PlayFullOnceEffect("bomb");
    // The full variant gives way to an effect that is already playing, so merge stays.
    EXPECT_EQ(fx->clip->name, "merge");
    audio().PlayOnceEffect("bomb", true, false);
    // The ordinary variant replaces whatever the source is playing.
    EXPECT_EQ(fx->clip->name, "bomb");
    EXPECT_TRUE(fx->loop);
    audio().PauseOnceEffect();
    EXPECT_TRUE(fx->isPaused());
    audio().ContinuousOnceEffect();
    EXPECT_TRUE(fx->isPlaying());
    audio().StopOnceEffect();
    EXPECT_FALSE(fx->isPlaying());
    // The same call that was ignored above now plays, because the source is idle.
    audio().PlayFullOnceEffect("bomb");
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(AudioMgrTest, ThirdDynamicEffectReusesTheFirstIdleSource) {
    engine::AudioSource* a = audio().PlayDynamicEffect("merge", 0, false, true);
    engine::AudioSource* b = audio().PlayDynamicEffect("bomb", 0, false, true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject()->name(), "DynamicEffectSources");
    // Three steps of 0.05 s make 0.15 s, more than the 0.1 s the clips last.
    StepFrames(3, 0.05f);  // both 0.1 s clips end
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // Both sources are idle and the first in the list is chosen, so the list does not grow.
    EXPECT_EQ(audio().PlayDynamicEffect("bomb", 0, false, true), a);
    EXPECT_EQ(audio().dynamicEffectSources().size(), 2u);
    // A delayed one counts as playing until it has played.
    engine::AudioSource* late = audio().PlayDynamicEffect("merge", 0.5f, false, true);
    // The first source is busy with bomb again, which makes the second one the first idle source.
    EXPECT_EQ(late, b);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_FALSE(late->sounding());
    StepFrames(6, 0.1f);
    // After 0.6 s the 0.5 s delay is over, and the 0.1 s clip is either at its very end or just
    // finished, so both states are accepted.
    EXPECT_TRUE(late->sounding() || !late->isPlaying());
}

TEST_F(AudioMgrTest, UnscaledSourceKeepsPitchOneWhenTheTimeScaleChanges) {
    engine::AudioSource* unscaled = audio().PlayDynamicEffect("merge", 0, true, true);
    engine::AudioSource* scaled = audio().PlayDynamicEffect("bomb", 0, true, false);
    ASSERT_TRUE(unscaled && scaled);
    unscaled->pitch = 0.3f;  // whatever it was given meanwhile
    TimeScaleUtil::SetTimeScale(0.5f);
    // The change of scale visits the unscaled source and sets its pitch back to 1, overwriting the
    // 0.3.
    EXPECT_FLOAT_EQ(unscaled->pitch, 1.0f);
    EXPECT_FLOAT_EQ(scaled->pitch, 1.0f);  // follows the scale only when played again
    audio().PlayOnceEffect(scaled, "bomb", true, false);
    // Playing it scaled takes over the current time scale of 0.5 as the pitch.
    EXPECT_FLOAT_EQ(scaled->pitch, 0.5f);
    // Played scaled, a once-unscaled source leaves the list.
    audio().PlayOnceEffect(unscaled, "merge", true, false);
    // If it stayed listed, the next change of scale would reset its pitch to 1 although it now
    // plays scaled.
    EXPECT_TRUE(audio().unscaleTimeSounds().empty());
}

TEST_F(AudioMgrTest, SourcesTheirHoldersDestroyAreSkipped) {
    engine::AudioSource* mine = audio().NewAudioSource();
    EXPECT_EQ(mine->gameObject()->name(), "NewEffectSources");
    audio().PlayOnceEffect(mine, "merge", false, true);
    engine::AudioSource* pooled = audio().PlayDynamicEffect("bomb", 0, false, true);
    ASSERT_NE(pooled, nullptr);
    // By id: the freed source's memory may hold the next one.
    const int pooledId = pooled->GetInstanceID();
    engine::Object::Destroy(mine);
    engine::Object::Destroy(pooled);
    Step(0.016f);
    audio().SetNewEffectVolume(0.5f);
    // The volume was just set to 0.5, but the only source of this group is gone, so there is none
    // to read and the answer is 0.
    EXPECT_FLOAT_EQ(audio().newEffectVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().dynamicEffectVolume(), 0.0f);
    TimeScaleUtil::SetTimeScale(0.5f);  // walks the unscaled list
    // Walking the list also removes entries whose source was destroyed.
    EXPECT_TRUE(audio().unscaleTimeSounds().empty());
    engine::AudioSource* fresh = audio().PlayDynamicEffect("bomb", 0, false, true);
    ASSERT_NE(fresh, nullptr);
    // A destroyed source is not offered for reuse; a new one takes its place.
    EXPECT_NE(fresh->GetInstanceID(), pooledId);
    audio().SetDynamicEffectVolume(0.25f);
    EXPECT_FLOAT_EQ(audio().dynamicEffectVolume(), 0.25f);
}

TEST_F(AudioMgrTest, MissingOrUndecodableClipLogsOneErrorWithItsPathAndPlaysNothing) {
    WriteAsset("Audio/broken.wav", "RIFF....WAVEjunk");
    // One name has no file, the other has a file that cannot be decoded. Errors are counted by
    // path, so each name is judged on its own.
    for (const char* name : {"nothere", "broken"}) {
        const std::string path = std::string("Audio/") + name;
        audio().PlayOnceEffect(name, false, true);
        EXPECT_EQ(ErrorsWith(path), 1) << path;
        // The failed load leaves no clip on the source, so nothing older can be played by mistake.
        EXPECT_EQ(audio().effectSource()->clip, nullptr);
        EXPECT_FALSE(audio().effectSource()->isPlaying());
    }
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Audio/broken"));
    audio().PlayBGM("nothere", true);
    EXPECT_FALSE(audio().bgmSource()->isPlaying());
}

TEST_F(AudioMgrTest, ButtonSoundAndPermanentClips) {
    audio().InitDefaultButtonClickSound("");
    ASSERT_NE(ui::UISound::buttonSoundClip(), nullptr);
    EXPECT_EQ(ui::UISound::buttonSoundClip()->name, "ui_ButtonDefault");
    ui::UISound::PlayClip(ui::UISound::buttonSoundClip());
    ASSERT_EQ(ui::UISound::played().size(), 1u);
    EXPECT_EQ(ui::UISound::played().back().file, "ui_ButtonDefault");

    res().SetPermanentAssets({{"Audio/merge", AssetKind::AudioClip}, {"Shader/None", AssetKind::Shader}});
    LoadPipelineMgr::Instance()->Init();
    // The manager is already initialised from the calls above, so it is there to receive the clips
    // when the load ends some frames later.
    res().InitPermanentAssets();
    StepFrames(4, 0.016f);
    EXPECT_TRUE(audio().HasCachedClip("Audio/merge"));
    // Only audio entries of the mixed list end up among the manager's clips.
    EXPECT_FALSE(audio().HasCachedClip("Shader/None"));
}

}  // namespace
}  // namespace tovrane
