// The camera fit of the design width on screens of several shapes, and the hand resolution tool.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameTiming.h"
#include "platform/engine/GameObject.h"
#include "services/camera/CameraAdaptiveMB.h"
#include "services/camera/CameraDynamicResolution.h"
#include "services/camera/ScreenAdapter.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

class CameraAdaptationTest : public test::EngineFixture {
protected:
    void TearDown() override {
        engine::ScalableBufferManager::Reset();
        engine::FrameTimingManager::Reset();
        EngineFixture::TearDown();
    }
    static void UseScreen(int w, int h) {
        engine::Screen::SetResolution(w, h);
        ScreenAdapter::Recompute();
    }
    static engine::Camera* Adapted(bool orthographic, float size) {
        auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
        auto* adaptive = camera->gameObject()->AddComponent<CameraAdaptiveMB>();
        adaptive->DoAdaptive(orthographic, size);
        EXPECT_EQ(adaptive->orthographic, orthographic);
        EXPECT_FLOAT_EQ(adaptive->baseSize, size);
        return camera;
    }
};

TEST_F(CameraAdaptationTest, OrthographicSizeKeepsTheDesignWidthVisible) {
    const struct {
        int w, h;
        float size;
    } cases[] = {{720, 1280, 6.4f}, {1440, 2560, 6.4f}, {1080, 1920, 6.4f}, {1536, 2048, 6.4f},
                 {1080, 2340, 2340.0f / (1280.0f / 720.0f * 1080.0f) * 6.4f}};
    for (const auto& c : cases) {
        UseScreen(c.w, c.h);
        engine::Camera* camera = Adapted(true, 6.4f);
        EXPECT_TRUE(camera->orthographic);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.w << "x" << c.h;
    }
    UseScreen(1080, 2340);
    EXPECT_NEAR(Adapted(true, 6.4f)->orthographicSize, 7.8f, 0.01f);
}

TEST_F(CameraAdaptationTest, PerspectiveFieldOfViewGrowsWithATallerScreen) {
    UseScreen(720, 1280);
    engine::Camera* camera = Adapted(false, 6.4f);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    UseScreen(1080, 2400);
    EXPECT_FLOAT_EQ(Adapted(false, 1)->fieldOfView, 75);
}

TEST_F(CameraAdaptationTest, AnObjectWithoutACameraKeepsTheValuesAndChangesNothing) {
    auto* adaptive = engine::GameObject::Create("NoCam")->AddComponent<CameraAdaptiveMB>();
    adaptive->DoAdaptive(false, 3);
    EXPECT_FALSE(adaptive->orthographic);
    EXPECT_FLOAT_EQ(adaptive->baseSize, 3);
}

TEST_F(CameraAdaptationTest, TheResolutionButtonsStopAtTheirBoundsAndResizeOnlyOnAChange) {
    UseScreen(1080, 2340);
    auto* tool = engine::GameObject::Create("Res")->AddComponent<CameraDynamicResolution>();
    Step(0.016f);
    EXPECT_EQ(tool->statsText, "Scale: 1.000x1.000\nResolution: 1080x2340\n");

    EXPECT_EQ(tool->OnGUI(false, true), "<size=100>" + tool->statsText + "</size>");
    EXPECT_EQ(engine::ScalableBufferManager::resizeCount(), 0);
    EXPECT_FLOAT_EQ(tool->widthScale, 1);

    for (int i = 0; i < 10; ++i) tool->OnGUI(true, false);
    EXPECT_FLOAT_EQ(tool->widthScale, 0.1f);
    EXPECT_FLOAT_EQ(tool->heightScale, 0.1f);
    EXPECT_FLOAT_EQ(engine::ScalableBufferManager::widthScaleFactor(), 0.1f);
    const int resizes = engine::ScalableBufferManager::resizeCount();
    tool->OnGUI(true, false);
    EXPECT_EQ(engine::ScalableBufferManager::resizeCount(), resizes);

    tool->ModifiedResolution(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(engine::ScalableBufferManager::heightScaleFactor(), 0.25f);
}

TEST_F(CameraAdaptationTest, FrameTimesAreShownFromTheThirdFrameAndASkipIsLogged) {
    UseScreen(1000, 2000);
    auto* tool = engine::GameObject::Create("Res")->AddComponent<CameraDynamicResolution>();
    tool->ModifiedResolution(0.5f, 0.5f);
    Step(0.016f);
    Step(0.016f);
    EXPECT_EQ(tool->frameCount, 2u);
    Step(0.016f);  // the third frame: no timings yet
    EXPECT_TRUE(LogContains("Skipping frame 3, didn't get enough frame timings."));
    engine::FrameTimingManager::Push({4.5, 7.25});
    engine::FrameTimingManager::Push({5.0, 8.0});
    Step(0.016f);
    EXPECT_DOUBLE_EQ(tool->gpuFrameTime, 5.0);
    EXPECT_DOUBLE_EQ(tool->cpuFrameTime, 8.0);
    EXPECT_EQ(tool->statsText,
              "Scale: 0.500x0.500\nResolution: 500x1000\nScaleFactor: 0.500x0.500\nGPU: 5.000 CPU: 8.000");
}

}  // namespace
}  // namespace tovrane
