/*
 * Checks how a particle system's time moves through ordinary frames and through explicit
 * simulation. Frames advance a system only while it plays, on scaled or unscaled time as it
 * chooses; a simulation call moves the time by a given amount at once and leaves the system
 * paused.
 */
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::anim {
namespace {

using ParticleSystemTest = test::EngineFixture;

TEST_F(ParticleSystemTest, PlayingAdvancesOnTheChosenClock) {
    auto* scaled = engine::GameObject::Create("a")->AddComponent<ParticleSystem>();
    auto* unscaled = engine::GameObject::Create("b")->AddComponent<ParticleSystem>();
    unscaled->useUnscaledTime = true;
    scaled->Play();
    unscaled->Play();
    Step(0.25f);
    // Both clocks stand at 0.25 here. The next frame adds nothing to scaled time and 0.25 to
    // unscaled time, hence 0.25 against 0.5.
    engine::Time::SetTimeScale(0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(scaled->time(), 0.25f);
    EXPECT_FLOAT_EQ(unscaled->time(), 0.5f);
}

TEST_F(ParticleSystemTest, PauseHoldsAndStopRewinds) {
    auto* ps = engine::GameObject::Create("a")->AddComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    ps->Play();
    Step(0.25f);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(ps->time(), 0.25f);
    ps->Stop();
    EXPECT_FALSE(ps->isPaused());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleSystemTest, SimulateStepsChildrenPausesAndIsRecorded) {
    auto* root = engine::GameObject::Create("fx");
    auto* ps = root->AddComponent<ParticleSystem>();
    auto* child = engine::GameObject::Create("spark", root)->AddComponent<ParticleSystem>();
    ps->Play();
    Step(0.25f);
    // Without a restart the 0.5 is added to the 0.25 already played. The child also reaches 0.75,
    // which shows that playing the root had started it too.
    ps->Simulate(0.5f, true, false);
    EXPECT_FLOAT_EQ(ps->time(), 0.75f);
    EXPECT_FLOAT_EQ(child->time(), 0.75f);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_EQ(ps->simulateCount(), 1);
    EXPECT_FLOAT_EQ(ps->lastSimulateSeconds(), 0.5f);
    Step(0.25f);  // paused by the simulation
    EXPECT_FLOAT_EQ(ps->time(), 0.75f);

    ps->Simulate(0.25f);  // restarts by default
    EXPECT_FLOAT_EQ(ps->time(), 0.25f);
    // With children left out, only the root moves on, to 0.5. The child keeps the 0.25 of the
    // restarting call and its count of two.
    ps->Simulate(0.25f, false, false);
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
    EXPECT_FLOAT_EQ(child->time(), 0.25f);
    EXPECT_EQ(child->simulateCount(), 2);
}

}  // namespace
}  // namespace tovrane::anim
