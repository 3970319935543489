#include "services/camera/CameraMgr.h"

#include <any>
#include <cmath>

#include "framework/launch/FrameRoot.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/Application.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GRoot.h"
#include "services/camera/CameraAdaptiveMB.h"
#include "services/camera/ScreenAdapter.h"
#include "services/common/VectorConst.h"
#include "services/ui/DefaultMaskColor.h"
#include "services/ui/UIAnimSetting.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

class CameraMgrTest : public test::EngineFixture {
protected:
    void UseScreen(int w, int h) {
        engine::Screen::SetResolution(w, h);
        ScreenAdapter::Recompute();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        UseScreen(1080, 2340);
    }
    void TearDown() override {
        if (CameraMgr::HasInstance()) CameraMgr::Instance()->Dispose();
        AppDispatcher::Instance().Dispose();
        ui::GRoot::ResetInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(CameraMgrTest, ScreenAdapterValuesForAPhoneAndATablet) {
    struct Case {
        int w, h;
        float screenAspect, mainOrtho;
        const char* text;
    } cases[] = {{1080, 2340, 2.16667f, 7.8f, "1080x2340"}, {1536, 2048, 1.33333f, 6.4f, "1536x2048"},
                 {720, 1280, 1.77778f, 6.4f, "720x1280"}};
    for (const auto& c : cases) {
        UseScreen(c.w, c.h);
        EXPECT_NEAR(ScreenAdapter::DesignAspect(), 1.77778f, 1e-4f);
        EXPECT_NEAR(ScreenAdapter::ScreenAspect(), c.screenAspect, 1e-4f);
        EXPECT_FLOAT_EQ(ScreenAdapter::OrthoSize(), 6.4f);
        EXPECT_EQ(ScreenAdapter::RenderSizeText(), c.text);
        EXPECT_FLOAT_EQ(ScreenAdapter::ScaleX(), c.w / 720.0f);
        EXPECT_FLOAT_EQ(ScreenAdapter::FitWidth(), 1.7777778f * c.w);
        CameraMgr::Instance()->Init();
        EXPECT_NEAR(CameraMgr::Instance()->MainOrthographicSize(), c.mainOrtho, 1e-4f) << c.text;
        CameraMgr::Instance()->Dispose();
    }
}

TEST_F(CameraMgrTest, ScreenAdapterDerivedSizesForEachScreen) {
    struct Case {
        int w, h;
        float fitHeight, fitWidth, widthRatio, heightRatio, scaleY;
    } cases[] = {
        // FitHeight = 1.7778 x h, FitWidth = 1.7778 x w, ratios against them, ScaleY = h / 1280.
        {1080, 2340, 4160.0f, 1920.0f, 1080 / 4160.0f, 2340 / 1920.0f, 2340 / 1280.0f},
        {1536, 2048, 3640.8889f, 2730.6667f, 1536 / 3640.8889f, 2048 / 2730.6667f, 1.6f},
    };
    for (const auto& c : cases) {
        UseScreen(c.w, c.h);
        EXPECT_EQ(ScreenAdapter::DesignSize(), engine::Vector2(720, 1280));
        EXPECT_FLOAT_EQ(ScreenAdapter::DesignWidth(), 720);
        EXPECT_FLOAT_EQ(ScreenAdapter::DesignHeight(), 1280);
        EXPECT_EQ(ScreenAdapter::ScreenSize(), engine::Vector2(static_cast<float>(c.w), static_cast<float>(c.h)));
        EXPECT_EQ(ScreenAdapter::RenderSize(), ScreenAdapter::ScreenSize());
        EXPECT_NEAR(ScreenAdapter::FitHeight(), c.fitHeight, 1e-2f) << c.w;
        EXPECT_NEAR(ScreenAdapter::FitWidth(), c.fitWidth, 1e-2f) << c.w;
        EXPECT_NEAR(ScreenAdapter::WidthRatio(), c.widthRatio, 1e-5f) << c.w;
        EXPECT_NEAR(ScreenAdapter::HeightRatio(), c.heightRatio, 1e-5f) << c.w;
        EXPECT_FLOAT_EQ(ScreenAdapter::ScaleY(), c.scaleY) << c.w;
    }
    // The HD-mode setting rewrites the render size; the text sent at login keeps the first one.
    UseScreen(1080, 2340);
    ScreenAdapter::SetRenderSize({720, 1560});
    EXPECT_EQ(ScreenAdapter::RenderSize(), engine::Vector2(720, 1560));
    EXPECT_EQ(ScreenAdapter::RenderSizeText(), "1080x2340");
    UseScreen(1080, 2340);
}

TEST_F(CameraMgrTest, AdaptationOnAWiderScreenKeepsTheGivenSizeAndSixtyDegrees) {
    UseScreen(1536, 2048);
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    EXPECT_FLOAT_EQ(mgr.MainOrthographicSize(), 6.4f);
    engine::Camera* other = mgr.CreateOtherCamera({0, 0, -10}, {0, 0, 0}, false, 5);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->orthographic);
    EXPECT_FLOAT_EQ(other->fieldOfView, 60);
    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::Camera>();
    second->gameObject()->AddComponent<CameraAdaptiveMB>()->DoAdaptive(true, 3);
    EXPECT_TRUE(second->orthographic);
    EXPECT_FLOAT_EQ(second->orthographicSize, 3);
}

TEST_F(CameraMgrTest, InitBuildsTheCamerasUnderTheCameraRoot) {
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    engine::GameObject* root = FrameRoot::cameraRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "[Camera]");
    engine::GameObject* mainRoot = root->FindChild("MainCameraRoot");
    ASSERT_NE(mainRoot, nullptr);
    EXPECT_EQ(mainRoot->transform().position(), engine::Vector3(100, 100, 0));
    engine::Camera* main = mgr.mainCamera();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->parent(), mainRoot);
    EXPECT_EQ(engine::Camera::main(), main);
    EXPECT_TRUE(main->orthographic);
    EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(main->nearClipPlane, -30);
    EXPECT_FLOAT_EQ(main->farClipPlane, 30);
    EXPECT_EQ(main->cullingMask, 1);
    EXPECT_FALSE(main->allowHDR);
    ASSERT_NE(mgr.uiCamera(), nullptr);
    EXPECT_FLOAT_EQ(mgr.uiCamera()->depth, 10);
    EXPECT_EQ(mgr.uiCameraRoot()->position(), engine::Vector3(10000, 10000, 0));
    EXPECT_EQ(mgr.uiCameraRoot()->gameObject()->parent(), root);

    engine::Camera* other = mgr.CreateOtherCamera({1, 2, 3}, {0, 0, 0}, false, 5);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(mgr.CreateOtherCamera({9, 9, 9}, {0, 0, 0}, true, 1), other);
    EXPECT_EQ(other->gameObject()->parent()->name(), "OtherCameraRoot");
    EXPECT_EQ(other->gameObject()->parent()->parent(), root);
    // Perspective on a taller screen: 60 x round(720 / 1080 x 2340) / 1280.
    EXPECT_NEAR(other->fieldOfView, 60.0f * 1560 / 1280, 1e-3f);

    mgr.Init();  // a second start keeps the cameras it has
    EXPECT_EQ(mgr.mainCamera(), main);
    mgr.Dispose();
    Step(0.016f);
    EXPECT_FALSE(FrameRoot::cameraRoot.Alive());
    EXPECT_EQ(engine::Camera::allCamerasCount(), 0);
}

TEST_F(CameraMgrTest, RaycastSwitchTogglesTheSetRaycastersAndTellsEveryone) {
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    std::vector<bool> heard;
    AppDispatcher::Instance().AddListener(AppMsg::CameraRaycastChanged,
                                          AppDispatcher::Listener::FromLambda([&](const std::any& p) {
                                              heard.push_back(std::any_cast<bool>(p));
                                          }));
    auto* caster = mgr.mainCamera()->gameObject()->AddComponent<engine::Physics2DRaycaster>();
    mgr.SetRaycaster2D(caster);
    mgr.SetRaycastEnabled(false);
    EXPECT_FALSE(caster->enabled());
    EXPECT_FALSE(mgr.raycastEnabled());
    EXPECT_EQ(heard, std::vector<bool>{false});
    mgr.SetRaycastEnabled(true);
    EXPECT_TRUE(caster->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(CameraMgrTest, RaycastSwitchWithBothOrNoRaycasters) {
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    int heard = 0;
    AppDispatcher::Instance().AddListener(AppMsg::CameraRaycastChanged,
                                          AppDispatcher::Listener::FromLambda([&](const std::any&) { ++heard; }));
    mgr.SetRaycastEnabled(false);  // none set yet: only the flag and the message
    EXPECT_EQ(heard, 1);
    auto* flat = mgr.mainCamera()->gameObject()->AddComponent<engine::Physics2DRaycaster>();
    auto* deep = mgr.mainCamera()->gameObject()->AddComponent<engine::PhysicsRaycaster>();
    mgr.SetRaycaster2D(flat);
    mgr.SetRaycaster3D(deep);
    mgr.SetRaycastEnabled(false);
    EXPECT_FALSE(flat->enabled());
    EXPECT_FALSE(deep->enabled());
    mgr.SetRaycastEnabled(true);
    EXPECT_TRUE(flat->enabled() && deep->enabled());
    EXPECT_EQ(heard, 3);
}

TEST_F(CameraMgrTest, WorldAndUIPositionsConvertBothWays) {
    ui::GRoot::Instance()->SetScreenSize(1080, 2340);
    ui::GRoot::Instance()->SetContentScaleFactor(720, 1280);
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    // The camera's centre is the screen's centre, which is the UI root's centre.
    const engine::Vector2 centre = mgr.WorldToUIPosition({100, 100, 0});
    EXPECT_NEAR(centre.x, 1080 / 1.5f / 2, 1e-2f);
    EXPECT_NEAR(centre.y, 2340 / 1.5f / 2, 1e-2f);
    // Up in the world is up on screen, which is a smaller UI y.
    EXPECT_LT(mgr.WorldToUIPosition({100, 101, 0}).y, centre.y);
    const engine::Vector3 back = mgr.UIToWorldPosition(mgr.WorldToUIPosition({102, 97, 0}));
    EXPECT_NEAR(back.x, 102, 1e-3f);
    EXPECT_NEAR(back.y, 97, 1e-3f);
    EXPECT_TRUE(engine::Vector3::Near(mgr.ConvertPosition(mgr.mainCamera(), mgr.mainCamera(), {101, 99, 0}), {101, 99, 0}, 1e-3f));
}

TEST_F(CameraMgrTest, VisibilityAndViewSize) {
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    auto* r = engine::GameObject::Create("S")->AddComponent<engine::SpriteRenderer>();
    r->transform().SetPosition({100, 100, 0});
    EXPECT_TRUE(CameraMgr::IsVisible(mgr.mainCamera(), r));
    r->transform().SetPosition({110, 100, 0});
    EXPECT_FALSE(CameraMgr::IsVisible(mgr.mainCamera(), r));
    EXPECT_FALSE(CameraMgr::IsVisible(nullptr, r));
    const engine::Vector2 half = CameraMgr::GetViewHalfSize(mgr.mainCamera());
    EXPECT_NEAR(half.y, 7.8f, 1e-4f);
    EXPECT_NEAR(half.x, 3.6f, 1e-4f);  // design width 7.2 units always fits
}

TEST_F(CameraMgrTest, ShakeRestoresThePositionAndTheFlag) {
    CameraMgr& mgr = *CameraMgr::Instance();
    mgr.Init();
    const engine::Vector3 before = mgr.mainCamera()->transform().localPosition();
    mgr.Shake(0.2f, 0.5f);
    EXPECT_TRUE(mgr.shaking());
    for (int i = 0; i < 20; ++i) tween::TweenManager::Instance().Update(0.02f, 0.02f);
    EXPECT_FALSE(mgr.shaking());
    EXPECT_EQ(mgr.mainCamera()->transform().localPosition(), before);
}

TEST_F(CameraMgrTest, AdaptiveComponentsFitTheScreen) {
    auto* bg = engine::GameObject::Create("BG");
    auto* cam = bg->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    bg->AddComponent<Camera2dBGAdaptiveMB>();
    Step(0.016f);
    // 6.4 wide at 1080 / 2340
    EXPECT_NEAR(cam->orthographicSize, 6.4f / (1080.0f / 2340.0f * 2), 1e-4f);

    CameraMgr::Instance()->Init();
    auto* spriteObj = engine::GameObject::Create("Full");
    auto* sr = spriteObj->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"bg", {7.2f, 12.8f}});
    spriteObj->AddComponent<SpriteFullAdaptiveMB>();
    EXPECT_EQ(sr->material->renderQueue, 2980);
    EXPECT_NEAR(spriteObj->transform().localScale().y, 15.6f / 12.8f, 1e-4f);
    EXPECT_NEAR(spriteObj->transform().localScale().x, 7.2f / 7.2f, 1e-4f);
}

TEST(UIConstants, FixedValues) {
    EXPECT_FLOAT_EQ(UIAnimSetting::AnimScale.x, 0.65f);
    EXPECT_FLOAT_EQ(UIAnimSetting::AnimDuration, 0.3f);
    EXPECT_FLOAT_EQ(UIAnimSetting::ButtonPressScale, 0.9f);
    EXPECT_TRUE(UIAnimSetting::IsOpenAnim && UIAnimSetting::IsCloseAnim);
    EXPECT_FLOAT_EQ(DefaultMaskColor::Value.a, 0.65f);
    EXPECT_EQ(VectorConst::Half, engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(VectorConst::FlipX, engine::Vector3(-1, 1, 1));
}

}  // namespace
}  // namespace tovrane
