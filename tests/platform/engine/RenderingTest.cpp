/*
 * Creates primitives through CreatePrimitive, with and without a running engine, and checks both
 * the returned pointer and the line logged on refusal.
 */
#include "platform/engine/Rendering.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using CreatePrimitiveTest = test::EngineFixture;

TEST_F(CreatePrimitiveTest, KnownTypeIsMadeUnknownTypeIsRefused) {
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->name(), "Cube");
    EXPECT_NE(cube->GetComponent<BoxCollider>(), nullptr);

    // The cast lets values that name no primitive through, so the function itself must refuse them
    // and log the raw number.
    for (int bad : {-1, 6, 1000}) {
        EXPECT_EQ(CreatePrimitive(static_cast<PrimitiveType>(bad)), nullptr) << bad;
        EXPECT_TRUE(LogContains("[Rendering]unknown primitive type " + std::to_string(bad))) << bad;
    }
}

// A plain TEST has no fixture to start an engine, so the call must end in null.
TEST(CreatePrimitiveWithoutEngineTest, AnswersNone) {
    ASSERT_EQ(Engine::Current(), nullptr);
    // The sink is shared by the whole process, so capture is switched off and the log cleared
    // again at the end.
    LogSink::Instance().SetCapture(true);
    LogSink::Instance().Clear();
    EXPECT_EQ(CreatePrimitive(PrimitiveType::Quad), nullptr);
    EXPECT_TRUE(LogSink::Instance().Contains("[GameObject]Create without an engine: Quad"));
    LogSink::Instance().SetCapture(false);
    LogSink::Instance().Clear();
}

}  // namespace
}  // namespace tovrane::engine
