/*
 * Places colliders, curves, touches, textures and graphics at round coordinates, so the expected
 * answers can be worked out by hand. The tests build a scene in the fixture's engine and query it
 * directly. Most need no frame step, because a query sees changed transforms, layers and enabled
 * flags at once; the button check steps one frame to see the press expire.
 */
#include "platform/engine/Physics.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GraphicRaycaster.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

class PhysicsTest : public test::EngineFixture {};

TEST_F(PhysicsTest, RaysHitTurnedBoxesAndScaledSpheresNearestFirst) {
    auto* box = GameObject::Create("box");
    box->transform().SetPosition({0, 0, 10});
    box->transform().SetEulerAngles({0, 45, 0});
    box->AddComponent<BoxCollider>()->size = {2, 2, 2};
    auto* ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 0, 4});
    // The uneven scale shows which axis counts: 0.5 times 3 is 1.5, so the ray from the origin
    // enters the ball at 4 - 1.5 = 2.5.
    ball->transform().SetLocalScale({1, 3, 1});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;  // 1.5 with the largest scale
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject(), ball);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 10 - 1.41421f, 1e-3f);  // the turned box's corner faces the ray
    RaycastHit nearest;
    // The limit of 2.4 ends just short of the ball at 2.5, so nothing is hit.
    EXPECT_FALSE(Physics::Raycast(ray, nearest, 2.4f));
    ball->SetLayer(3);
    // The mask has every bit set but bit 3, so the ball is passed over and the box behind it
    // becomes the nearest hit.
    ASSERT_TRUE(Physics::Raycast(ray, nearest, Physics::Infinity, ~(1 << 3)));
    EXPECT_EQ(nearest.collider->gameObject(), box);
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

TEST_F(PhysicsTest, TwoDimensionalShapesAnswerPointsAndRays) {
    auto* circle = GameObject::Create("circle");
    circle->transform().SetPosition({2, 0, 3});
    auto* c = circle->AddComponent<CircleCollider2D>();
    // The offset moves the centre from x 2 to x 3. With a radius of 0.5 the edge lies at 3.5,
    // between the two points tested below.
    c->offset = {1, 0};
    EXPECT_TRUE(c->OverlapPoint({3.4f, 0}));
    EXPECT_FALSE(c->OverlapPoint({3.6f, 0}));
    const Vector2 near = c->ClosestPoint({6, 0});
    EXPECT_NEAR(near.x, 3.5f, 1e-5f);
    auto* box = GameObject::Create("box");
    box->transform().SetEulerAngles({0, 0, 45});
    auto* b = box->AddComponent<BoxCollider2D>();
    b->size = {2, 2};
    EXPECT_TRUE(b->OverlapPoint({1.3f, 0}));  // inside the turned square's corner
    // The square's corners lie 1.41 out on the axes, but its edges are just 1 away along the
    // diagonals, and this point is 1.41 out on a diagonal.
    EXPECT_FALSE(b->OverlapPoint({1.0f, 1.0f}));
    // The ray runs along z at x 3, past the box, which ends at x 1.41. It meets the circle's plane
    // at z 3, 13 units from its start at z -10.
    const auto hits = Physics2D::GetRayIntersectionAll({{3, 0, -10}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, c);
    EXPECT_NEAR(hits[0].distance, 13, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b);
}

TEST_F(PhysicsTest, CurvesHoldTheirEndsAndPassTheirKeys) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Outside its keys the curve holds the nearest end value instead of running on.
    EXPECT_EQ(ease.Evaluate(-1), 0);
    EXPECT_EQ(ease.Evaluate(2), 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // flat tangents: a slow start
    // A curve without keys answers 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST_F(PhysicsTest, TouchesFollowThePointerCallsAndButtonsLastOneFrame) {
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the last touch gives a touch with fingerId -1, so callers can tell it from a
    // real finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    Input::PointerDown(3, {10, 20});
    // Pointer calls show at once, without a frame step. The move from x 10 to x 15 gives the delta
    // of 5 checked below.
    Input::PointerMove(3, {15, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{15, 20, 0}));
    Input::PointerUp(3, {15, 20});
    EXPECT_EQ(Input::touchCount(), 0);
    Input::PressButton("Submit");
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    Step(0.1f);
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
}

TEST_F(PhysicsTest, ATextureReadFromTheScreenEncodesToAPng) {
    // Width and height differ so that a mix-up of the two would show in the header bytes.
    Texture2D tex(3, 2, TextureFormat::RGB24, false);
    tex.ReadPixels({0, 0, 3, 2}, 0, 0);
    const auto png = tex.EncodeToPNG();
    // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together. The
    // chunk's type starts at byte 12, its width fills bytes 16 to 19 and its height 20 to 23.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[12], 'I');
    EXPECT_EQ(png[19], 3);  // width, big-endian
    EXPECT_EQ(png[23], 2);
    // The closing chunk has no data: 4 bytes of length, 4 of type and 4 of checksum. The type is
    // therefore found 8 bytes before the end.
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 8, png.end() - 4), (std::vector<std::uint8_t>{'I', 'E', 'N', 'D'}));
}

TEST_F(PhysicsTest, OverlayGraphicsAreHitInScreenPixelsTopmostFirst) {
    auto* canvas = GameObject::Create("canvas");
    canvas->AddComponent<GraphicRaycaster>();
    auto* events = GameObject::Create("events")->AddComponent<EventSystem>();
    auto* back = GameObject::Create("back", canvas);
    back->transform().SetPosition({100, 100, 0});
    back->AddComponent<Graphic>()->size = {50, 50};
    auto* front = GameObject::Create("front", canvas);
    front->transform().SetPosition({110, 100, 0});
    front->AddComponent<Graphic>()->size = {20, 20};
    PointerEventData data;
    // Graphics are centred on their positions: back covers x 75 to 125 and front x 100 to 120, so
    // this point lies in both and x 80 below lies in back alone. The later sibling counts as the
    // one on top.
    data.position = {112, 104};
    std::vector<RaycastResult> hits;
    events->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), front);
    data.position = {80, 100};
    // The same vector is passed again, and the result must replace the two earlier hits, not add
    // to them.
    events->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), back);
    back->GetComponent<Graphic>()->raycastTarget = false;
    events->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace tovrane::engine
