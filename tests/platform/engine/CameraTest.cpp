#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

class CameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetResolution(1000, 2000);
    }
    Camera* MakeCamera(bool ortho, Vector3 at = {}) {
        auto* obj = GameObject::Create("Cam");
        obj->transform().SetPosition(at);
        auto* cam = obj->AddComponent<Camera>();
        cam->orthographic = ortho;
        return cam;
    }
};

TEST_F(CameraTest, OrthographicMapsViewToScreenAndBack) {
    Camera* cam = MakeCamera(true, {10, 20, -5});
    cam->orthographicSize = 4;  // 8 units high, 4 wide at aspect 0.5
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    const Vector3 s = cam->WorldToScreenPoint({11, 24, 0});
    EXPECT_FLOAT_EQ(s.x, 750);
    EXPECT_FLOAT_EQ(s.y, 2000);
    EXPECT_FLOAT_EQ(s.z, 5);
    EXPECT_TRUE(Vector3::Near(cam->ScreenToWorldPoint(s), {11, 24, 0}));
    EXPECT_TRUE(Vector3::Near(cam->ScreenToWorldPoint({500, 1000, 5}), {10, 20, 0}));
}

TEST_F(CameraTest, PerspectiveProjectsByDistance) {
    Camera* cam = MakeCamera(false);
    cam->fieldOfView = 90;  // half height equals distance
    const Vector3 v = cam->WorldToViewportPoint({0, 10, 10});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    EXPECT_TRUE(Vector3::Near(cam->ViewportToWorldPoint(v), {0, 10, 10}, 1e-3f));
    const Ray ray = cam->ScreenPointToRay({500, 1000, 0});
    EXPECT_TRUE(Vector3::Near(ray.direction, {0, 0, 1}));
}

TEST_F(CameraTest, RotatedCameraLooksAlongItsForward) {
    Camera* cam = MakeCamera(true);
    cam->transform().SetEulerAngles({0, 90, 0});  // forward becomes +x
    const Vector3 v = cam->WorldToViewportPoint({3, 0, 0});
    EXPECT_NEAR(v.z, 3, 1e-4f);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
}

TEST_F(CameraTest, FrustumTestSeesOnlyBoxesInView) {
    Camera* cam = MakeCamera(true);
    cam->orthographicSize = 5;
    cam->nearClipPlane = -30;
    cam->farClipPlane = 30;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    struct Case {
        Vector3 center;
        bool visible;
    } cases[] = {{{0, 0, 0}, true}, {{2.4f, 4.9f, 0}, true}, {{4, 0, 0}, false}, {{0, 0, 40}, false}, {{0, -5.4f, 0}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, {c.center, {0.5f, 0.5f, 0.5f}}), c.visible)
            << c.center.x << "," << c.center.y << "," << c.center.z;

    auto* sprite = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(Sprite{"s", {2, 2}});
    sprite->transform().SetPosition({3.4f, 0, 0});
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds::Of(*sprite)));
    sprite->transform().SetPosition({3.6f, 0, 0});
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds::Of(*sprite)));
}

TEST_F(CameraTest, EnumerationFollowsEnabledAndDepth) {
    Camera* a = MakeCamera(true);
    Camera* b = MakeCamera(true);
    a->depth = 5;
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    EXPECT_EQ(Camera::main(), nullptr);
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, ZeroSizedViewportDoesNotDivideByZero) {
    Camera* cam = MakeCamera(true);
    cam->rect = {0, 0, 0, 0};
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    const Vector3 v = cam->ScreenToViewportPoint({10, 10, 0});
    EXPECT_FLOAT_EQ(v.x, 0);
}

}  // namespace
}  // namespace tovrane::engine
