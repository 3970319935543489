/*
 * Checks the helpers that set the time scale and keep animations, animators and particles on real
 * time while game time is slowed, stopped or sped up. The animation tests share a fixture that
 * starts the playing routine on a player and counts its completions and clip ends. Each frame is a
 * fixed simulated step, so positions can be worked out by counting frames. Routines, players and
 * particle steppers advance only through those steps.
 */
#include "framework/time/TimeScaleUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/ParticaleUnscaledTime.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Log.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

struct ScaleListener {
    std::vector<float> seen;
    void On(const std::any& param) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // payload that is not exactly a float is left out of the list.
        if (const float* scale = std::any_cast<float>(&param)) seen.push_back(*scale);
    }
};

TEST(TimeScaleUtilTest, SettingTheScaleAnnouncesIt) {
    test::ClockDriver clocks;
    ScaleListener listener;
    auto listen = Delegate<void(const std::any&)>::Bind<&ScaleListener::On>(&listener);
    AppDispatcher::Instance().AddListener(AppMsg::TimeScaleChanged, listen);
    TimeScaleUtil::SetTimeScale(0.0f);
    TimeScaleUtil::SetTimeScale(2.0f);
    // The delegate is bound to the address of a local object, so it has to be removed before that
    // object goes out of scope.
    AppDispatcher::Instance().RemoveListener(AppMsg::TimeScaleChanged, listen);
    EXPECT_EQ(listener.seen, (std::vector<float>{0.0f, 2.0f}));
    EXPECT_EQ(TimeScaleUtil::GetTimeScale(), 2.0f);
    clocks.Step(0.1f);
    // The argument selects real time: a 0.1 s step at scale 2 reads 0.2 when scaled and 0.1 when
    // unscaled.
    EXPECT_FLOAT_EQ(TimeScaleUtil::GetDeltaTime(false), 0.2f);
    EXPECT_FLOAT_EQ(TimeScaleUtil::GetDeltaTime(true), 0.1f);
    EXPECT_EQ(TimeScaleUtil::NormalTimeScale, 1.0f);
}

// One player with a once clip and a looping one, the completions counted, frames of a quarter second.
class PlayAnimationTest : public ::testing::Test {
protected:
    // A quarter has an exact binary form, so frame sums carry no rounding error. "Win" lasts four
    // frames and "Idle" two.
    static constexpr float kFrame = 0.25f;

    PlayAnimationTest() {
        player = engine::GameObject::Create("hero")->AddComponent<anim::Animation>();
        player->AddClip({"Win", 1.0f, anim::WrapMode::Once});
        player->AddClip({"Idle", 0.5f, anim::WrapMode::Loop});
        player->onClipEnd = [this](const std::string& name) { ended.push_back(name); };
    }

    // The routine is hosted by the player itself. Its first part runs inside StartCoroutine, so
    // the clip is already playing when this returns.
    engine::RoutineHandle Start(const std::string& clip, bool isUnscaleTime) {
        auto done = TimeScaleUtil::Action::FromLambda([this] { ++completions; });
        return player->StartCoroutine(TimeScaleUtil::PlayAnimation(player, clip, done, isUnscaleTime));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) clocks.Step(kFrame);
    }
    // The state is dereferenced unchecked, so the clip must have been added to the player.
    float Normalized(const char* clip) const { return player->GetState(clip)->normalizedTime(); }

    test::ClockDriver clocks;
    anim::Animation* player = nullptr;
    int completions = 0;
    std::vector<std::string> ended;
};

TEST_F(PlayAnimationTest, UnscaledPlaysOnRealTimeAndCompletesTheFrameAfterItsEnd) {
    // Whatever the time scale, the clip keeps to real time: the player does not add its own advance.
    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        completions = 0;
        ended.clear();
        TimeScaleUtil::SetTimeScale(scale);
        Start("Win", true);
        EXPECT_TRUE(player->IsPlaying("Win"));
        EXPECT_FLOAT_EQ(Normalized("Win"), 0.0f);
        Frames(2);
        EXPECT_FLOAT_EQ(Normalized("Win"), 0.5f);
        EXPECT_TRUE(player->IsPlaying("Win"));
        Frames(2);  // one clip length of real frames
        EXPECT_FLOAT_EQ(Normalized("Win"), 1.0f);
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(player->IsPlaying("Win"));
        EXPECT_EQ(ended, (std::vector<std::string>{"Win"}));
        // The routine has to hand back the clip's normal speed when it completes.
        EXPECT_FLOAT_EQ(player->GetState("Win")->speed, 1.0f);
        // Further frames must not report completion a second time.
        Frames(8);
        EXPECT_EQ(completions, 1);
    }
    EXPECT_GE(player->sampleCount(), 15);  // the pose is applied at every hand step
}

TEST_F(PlayAnimationTest, NormalPlayRunsOnScaledTimeAndCompletesAtTheEnd) {
    TimeScaleUtil::SetTimeScale(0.0f);
    Start("Win", false);
    // At scale 0 the clip counts as playing but does not move, however many frames pass.
    Frames(20);
    EXPECT_TRUE(player->IsPlaying("Win"));
    EXPECT_FLOAT_EQ(Normalized("Win"), 0.0f);
    EXPECT_EQ(completions, 0);

    TimeScaleUtil::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Normalized("Win"), 0.75f);
    EXPECT_EQ(completions, 0);
    // The fourth quarter ends the clip and completes it in the same frame, one frame earlier than
    // in the unscaled mode.
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ended, (std::vector<std::string>{"Win"}));
    Frames(8);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayAnimationTest, LoopingClipNeverCompletes) {
    for (const bool isUnscaleTime : {true, false}) {
        SCOPED_TRACE(isUnscaleTime);
        TimeScaleUtil::SetTimeScale(1.0f);
        const engine::RoutineHandle handle = Start("Idle", isUnscaleTime);
        // Three frames are 0.75 s, longer than the 0.5 s clip, so a position below 1 shows that
        // the time wraps.
        Frames(3);
        EXPECT_TRUE(player->IsPlaying("Idle"));
        EXPECT_LT(Normalized("Idle"), 1.0f);
        Frames(20);
        EXPECT_EQ(completions, 0);
        // Stopped by hand because a looping clip would keep its routine going into the next mode.
        player->StopCoroutine(handle);
    }
}

TEST_F(PlayAnimationTest, StoppedRoutineGivesTheClipItsSpeedBack) {
    TimeScaleUtil::SetTimeScale(1.0f);
    const engine::RoutineHandle handle = Start("Win", true);
    // While the routine steps the clip by hand its speed is 0, which keeps the player from
    // advancing it as well.
    EXPECT_FLOAT_EQ(player->GetState("Win")->speed, 0.0f);
    Frames(1);
    player->StopCoroutine(handle);
    EXPECT_FLOAT_EQ(player->GetState("Win")->speed, 1.0f);
    // One frame was stepped by the routine and three come from the player, which makes the four
    // that "Win" needs. The clip end is reported, but the stopped routine can no longer call its
    // completion.
    Frames(3);  // the player goes on by itself
    EXPECT_EQ(ended, (std::vector<std::string>{"Win"}));
    Frames(4);
    EXPECT_EQ(completions, 0);
}

TEST_F(PlayAnimationTest, DestroyedPlayerEndsTheRoutineQuietly) {
    // The routine runs on a separate host, so it is still alive when the player it animates is
    // destroyed and has to notice that by itself.
    auto* host = engine::GameObject::Create("host")->AddComponent<anim::Animation>();
    for (const bool isUnscaleTime : {true, false}) {
        auto* obj = engine::GameObject::Create("doomed");
        auto* doomed = obj->AddComponent<anim::Animation>();
        doomed->AddClip({"Win", 1.0f, anim::WrapMode::Once});
        auto done = TimeScaleUtil::Action::FromLambda([this] { ++completions; });
        host->StartCoroutine(TimeScaleUtil::PlayAnimation(doomed, "Win", done, isUnscaleTime));
        Frames(1);
        engine::Object::Destroy(obj);
        Frames(8);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(PlayAnimationTest, MissingPlayerOrClipIsLoggedAndNeverCompletes) {
    for (const bool isUnscaleTime : {true, false}) {
        Start("Fly", isUnscaleTime);
        auto done = TimeScaleUtil::Action::FromLambda([this] { ++completions; });
        // Hosted by the valid player, since only the animated component passed in is null.
        player->StartCoroutine(TimeScaleUtil::PlayAnimation(nullptr, "Win", done, isUnscaleTime));
    }
    Frames(8);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[TimeScaleUtil]PlayAnimation: no clip Fly on hero"));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[TimeScaleUtil]PlayAnimation Win: no animation component"));
}

TEST(TimeScaleUtilTest, SetUnscaledPutsTheAnimatorOnUnscaledTime) {
    test::ClockDriver clocks;
    auto* animator = engine::GameObject::Create("a")->AddComponent<engine::Animator>();
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::Normal);
    EXPECT_EQ(&TimeScaleUtil::SetUnscaled(*animator), animator);
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
}

TEST(TimeScaleUtilTest, UnscaledParticlesMoveOnRealTimeWithTheirChildren) {
    for (const float scale : {0.0f, 1.0f}) {
        SCOPED_TRACE(scale);
        test::ClockDriver clocks;
        auto* fx = engine::GameObject::Create("fx");
        auto* ps = fx->AddComponent<anim::ParticleSystem>();
        auto* spark = engine::GameObject::Create("spark", fx)->AddComponent<anim::ParticleSystem>();
        ps->Play();
        TimeScaleUtil::SetTimeScale(scale);
        TimeScaleUtil::AddUnscaledParticles(fx);
        // The second call must find the existing component; a second stepper would move the
        // particles twice per frame.
        TimeScaleUtil::AddUnscaledParticles(fx);
        EXPECT_EQ(fx->GetComponents<ParticaleUnscaledTime>().size(), 1u);
        clocks.Step(0.25f);  // the stepper starts: real time counts from here
        const float start = ps->time();
        // Four steps must add exactly 1 s at both scales. If the system's own scaled advance were
        // still running, scale 1 would give 2 s. The child is held to the same distance.
        for (int i = 0; i < 4; ++i) clocks.Step(0.25f);
        EXPECT_FLOAT_EQ(ps->time() - start, 1.0f);
        EXPECT_FLOAT_EQ(spark->time() - start, 1.0f);
        EXPECT_GE(ps->simulateCount(), 4);
    }
}

TEST(TimeScaleUtilTest, UnscaledParticlesWithoutASystemOrObjectAreLogged) {
    test::ClockDriver clocks;
    auto* empty = engine::GameObject::Create("empty");
    // An object without a particle system is reported under the stepper component's own prefix,
    // while a null object is reported by the utility.
    TimeScaleUtil::AddUnscaledParticles(empty);
    TimeScaleUtil::AddUnscaledParticles(nullptr);
    clocks.Step(0.25f);
    clocks.Step(0.25f);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[ParticaleUnscaledTime]no particle system on empty"));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[TimeScaleUtil]AddUnscaledParticles: no scene object"));
}

}  // namespace
}  // namespace tovrane
