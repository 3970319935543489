/*
 * Steps an animation component frame by frame and checks clip times, play flags and the names
 * reported when a clip ends. Setup adds a one-second clip that plays once, a half-second clip that
 * loops, and a listener that appends to a list, so each ending shows there as an entry. Frames
 * last 0.25 seconds, which a float holds exactly, so four of them land on 1.0 without rounding.
 */
#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::anim {
namespace {

class AnimationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player = engine::GameObject::Create("hero")->AddComponent<Animation>();
        player->AddClip({"Jump", 1.0f, WrapMode::Once});
        player->AddClip({"Run", 0.5f, WrapMode::Loop});
        player->onClipEnd = [this](const std::string& name) { ended.push_back(name); };
    }

    Animation* player = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimationTest, OnceClipAdvancesOnScaledTimeAndEndsOnce) {
    ASSERT_TRUE(player->Play("Jump"));
    EXPECT_TRUE(player->IsPlaying("Jump"));
    StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(player->GetState("Jump")->time, 0.75f);
    EXPECT_FLOAT_EQ(player->GetState("Jump")->normalizedTime(), 0.75f);
    EXPECT_TRUE(ended.empty());
    // The fourth frame brings the time to 4 x 0.25 = 1.0, the clip's length, and ends it. The time
    // stays there instead of rewinding, and later frames must add no second entry.
    Step(0.25f);
    EXPECT_FALSE(player->IsPlaying("Jump"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->GetState("Jump")->time, 1.0f);
    StepFrames(3, 0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Jump"}));
}

TEST_F(AnimationTest, TimeScaleZeroHoldsNormalPlayers) {
    player->Play("Jump");
    engine::Time::SetTimeScale(0);
    StepFrames(10, 0.25f);
    EXPECT_TRUE(player->IsPlaying("Jump"));
    EXPECT_FLOAT_EQ(player->GetState("Jump")->time, 0.0f);
    // At scale 2 a 0.25 frame counts as 0.5, so two frames finish the clip, provided the held
    // frames left it playing at zero.
    engine::Time::SetTimeScale(2);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Jump"}));
}

TEST_F(AnimationTest, UnscaledPlayerIgnoresTheTimeScale) {
    player->updateMode = UpdateMode::UnscaledTime;
    player->Play("Jump");
    engine::Time::SetTimeScale(0);
    StepFrames(4, 0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Jump"}));
}

TEST_F(AnimationTest, LoopClipWrapsAndNeverEnds) {
    player->Play("Run");
    StepFrames(3, 0.25f);  // 0.75 into a 0.5 clip
    EXPECT_TRUE(player->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(player->GetState("Run")->time, 0.25f);
    StepFrames(20, 0.25f);
    EXPECT_TRUE(ended.empty());
}

TEST_F(AnimationTest, SpeedScalesTheAdvanceAndZeroSpeedHolds) {
    player->Play("Jump");
    // Speed multiplies the frame time: 2 x 0.25 x 0.5 = 0.25. At speed zero the time holds, yet
    // the clip still counts as playing.
    player->GetState("Jump")->speed = 0.5f;
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(player->GetState("Jump")->time, 0.25f);
    player->GetState("Jump")->speed = 0;
    StepFrames(10, 0.25f);
    EXPECT_FLOAT_EQ(player->GetState("Jump")->time, 0.25f);
    EXPECT_TRUE(player->IsPlaying("Jump"));
}

TEST_F(AnimationTest, PlayRestartsAndStopsTheOthers) {
    player->Play("Run");
    Step(0.25f);
    // Run stands at 0.25 here; starting another clip both stops it and rewinds it to zero.
    player->Play("Jump");
    EXPECT_FALSE(player->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(player->GetState("Run")->time, 0.0f);
    Step(0.25f);
    player->Play("Jump");
    EXPECT_FLOAT_EQ(player->GetState("Jump")->time, 0.0f);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    player->Play("Run");
    player->Stop("Run");
    EXPECT_FALSE(player->IsPlaying("Run"));
    // Eight frames are 2 seconds, longer than either clip, so an ending left pending by a stop
    // would show.
    StepFrames(8, 0.25f);
    EXPECT_TRUE(ended.empty());  // stopping is not ending
}

TEST_F(AnimationTest, UnknownClipIsRefusedAndLogged) {
    EXPECT_FALSE(player->Play("Fly"));
    EXPECT_EQ(player->GetState("Fly"), nullptr);
    EXPECT_FALSE(player->IsPlaying("Fly"));
    EXPECT_TRUE(LogContains("[Animation]no clip named Fly on hero"));
    player->Stop("Fly");
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, NormalisedTimeAndClipReplacement) {
    AnimationState* jump = player->GetState("Jump");
    jump->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(jump->time, 0.5f);
    player->Play("Jump");
    // Adding a clip under a name in use refills the existing state, so the pointer taken above
    // stays valid and the count stays at two. It also stops the clip that was playing.
    player->AddClip({"Jump", 2.0f, WrapMode::Loop});
    EXPECT_EQ(player->GetState("Jump"), jump);  // same state, started over
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(jump->length(), 2.0f);
    EXPECT_EQ(jump->wrapMode, WrapMode::Loop);
    EXPECT_FALSE(jump->isPlaying());
    // A clip of zero length must give normalised time 0, not a division by zero, and its first
    // frame ends it.
    player->AddClip({"Blink", 0, WrapMode::Once});
    EXPECT_FLOAT_EQ(player->GetState("Blink")->normalizedTime(), 0.0f);
    player->Play("Blink");
    Step(0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Blink"}));
}

TEST_F(AnimationTest, ListenerMayPlayTheNextClip) {
    // This replaces the listener from setup, so it has to record the name itself before starting
    // the next clip.
    player->onClipEnd = [this](const std::string& name) {
        ended.push_back(name);
        player->Play("Run");
    };
    player->Play("Jump");
    StepFrames(4, 0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Jump"}));
    EXPECT_TRUE(player->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(player->GetState("Run")->time, 0.0f);  // starts advancing next frame
}

TEST_F(AnimationTest, SampleIsCounted) {
    player->Sample();
    player->Sample();
    EXPECT_EQ(player->sampleCount(), 2);
}

TEST_F(AnimationTest, CloneKeepsClipsAndMode) {
    player->updateMode = UpdateMode::UnscaledTime;
    player->Play("Run");
    auto* copy = engine::Object::Instantiate(player->gameObject())->GetComponent<Animation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, player);
    EXPECT_EQ(copy->GetClipCount(), 2);
    EXPECT_EQ(copy->updateMode, UpdateMode::UnscaledTime);
    EXPECT_TRUE(copy->IsPlaying("Run"));
    // The copy plays on with state objects of its own.
    EXPECT_NE(copy->GetState("Run"), player->GetState("Run"));
}

}  // namespace
}  // namespace tovrane::anim
