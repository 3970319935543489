// The spinner follows game time, the fixed-rate switch sets the engine's rate, the floor marker
// measures its sprite.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Time.h"
#include "services/media/SceneHelpers.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

class SceneHelpersTest : public test::EngineFixture {};

TEST_F(SceneHelpersTest, RotateTurnsAHundredDegreesPerSecondOfGameTime) {
    auto* rotate = engine::GameObject::Create("Spin")->AddComponent<Rotate>();
    // 10 x 0.05 = 0.5 s at 100 degrees per second gives 50. One frame is worth 5 degrees, so the
    // 0.5 tolerance absorbs rounding but not a lost or extra frame.
    StepFrames(10, 0.05f);
    EXPECT_NEAR(rotate->euler.y, 50.0f, 0.5f);
    engine::Time::SetTimeScale(0);
    const float before = rotate->euler.y;
    // Frames still run while the time scale is zero; only game time stands still, so the angle
    // must not move.
    StepFrames(5, 0.05f);
    EXPECT_FLOAT_EQ(rotate->euler.y, before);
}

TEST_F(SceneHelpersTest, OnDemandRenderingSwitchesVSyncOffAtSixtyFrames) {
    // The component is not kept, because its effect is read from static engine settings after one
    // frame.
    engine::GameObject::Create("Rate")->AddComponent<OnDemandRendering>();
    Step(0.016f);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(SceneHelpersTest, IsometricStaticObjectMeasuresHalfItsSprite) {
    auto* object = engine::GameObject::Create("Prop");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::make_shared<engine::Sprite>();
    // The sides differ, so swapped axes would show: 2 / 2 = 1 and 3 / 2 = 1.5.
    renderer->sprite->size = {2, 3};
    auto* marker = object->AddComponent<IsometricStaticObject>();
    Step(0.016f);
    EXPECT_FLOAT_EQ(marker->halfWidth, 1);
    EXPECT_FLOAT_EQ(marker->halfHeight, 1.5f);
}

}  // namespace
}  // namespace tovrane
