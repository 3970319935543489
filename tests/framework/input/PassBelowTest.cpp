/*
 * Checks how pointer events are passed on to objects lying beneath the one that was hit, and the
 * raycast and physics helpers. Overlapping squares carry a component that writes down each event
 * it hears, so the order of the entries shows who was reached and in which sequence. The later
 * tests build their own cameras, graphics and colliders, with distances chosen close to the limit
 * where the result flips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/Penetraters.h"
#include "framework/input/PhysicsUtil.h"
#include "framework/input/RaycastUtil.h"
#include "platform/engine/Input.h"
#include "tests/support/WorldFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::PointerEventData;

// Global because AddComponent creates the listening components without arguments, so they can't be
// given a list. It outlives the tests, so SetUp has to empty it.
std::vector<std::string> g_heard;

class Heard : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    // An event that arrives with the original pointer's data gets "(incoming)" added. A plain
    // "mid:down" in an expected list therefore also proves that a new record was passed.
    void Note(const char* what, PointerEventData& e) {
        // A passed record names this object as pressed (or dragged) and carries nothing else.
        const bool fresh = e.position == engine::Vector2{} && e.clickCount == 0 && e.rawPointerPress.Get() == gameObject();
        g_heard.push_back(name() + ":" + what + (fresh ? "" : "(incoming)"));
    }
};

class PassBelowTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_heard.clear();
        // top, mid and low overlap at the origin in that order, nearest first. The parent of mid
        // listens too, so an event climbing the hierarchy would show up as an extra entry. aside
        // has the highest order but lies 3 units away and must not hear events at the origin.
        top = Square("top", 0, 0, 3);
        mid = Square("mid", 0, 0, 2, GameObject::Create("midParent"));
        mid->parent()->AddComponent<Heard>();
        mid->AddComponent<Heard>();
        low = Square("low", 0, 0, 1);
        low->AddComponent<Heard>();
        Square("aside", 3, 0, 9)->AddComponent<Heard>();
    }
    GameObject* top = nullptr;
    GameObject* mid = nullptr;
    GameObject* low = nullptr;
};

TEST_F(PassBelowTest, ClicksGoToTheNearestOtherObjectOrToAllNearestFirst) {
    struct Case {
        bool once;
        std::vector<std::string> expected;
    };
    // Passing to all finishes one event for every object before the next begins, so low hears its
    // down before mid hears the up.
    const std::vector<Case> cases = {
        {true, {"mid:down", "mid:up", "mid:click"}},
        {false, {"mid:down", "low:down", "mid:up", "low:up", "mid:click", "low:click"}},
    };
    for (const auto& c : cases) {
        g_heard.clear();
        // Both cases call Add on the same object. If the second call added another component, mid
        // would hear everything twice.
        ClickPenetrater::Add(top)->isPenetrateOnce = c.once;
        events->PointerDown(Px(0, 0));
        events->PointerUp(Px(0, 0));
        EXPECT_EQ(g_heard, c.expected) << "once: " << c.once;  // never the parent of mid
    }
    ClickPenetrater::Remove(top);
    // A frame passes before the lookup, so that the removal has taken effect by then.
    Step(0.1f);
    EXPECT_EQ(top->GetComponent<ClickPenetrater>(), nullptr);
    ClickPenetrater::Remove(top);  // nothing to remove: ignored
}

TEST_F(PassBelowTest, DragsGoBelowWithTheDraggedObjectSet) {
    // Enlarged so that the whole drag stays over top.
    top->transform().SetLocalScale({4, 4, 1});
    DragPenetrater::Add(top)->isPenetrateOnce = false;
    events->PointerDown(Px(0, 0));
    events->PointerMove(Px(0.3f, 0));
    events->PointerUp(Px(0.3f, 0));
    // The single move produces both "begin" and "drag". Down, up and click are absent because this
    // component passes on drags alone.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"mid:begin", "low:begin", "mid:drag", "low:drag", "mid:end", "low:end"}));
}

TEST_F(PassBelowTest, RaycastHelpersAndTheFirstTouch) {
    const auto hits = RaycastUtil::RaycastAllAt(Px(0, 0));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), top);
    EXPECT_TRUE(RaycastUtil::IsFirstTouchOverNothing());  // no touch at all
    events->PointerDown(Px(3, 0));
    EXPECT_EQ(RaycastUtil::GetObjectUnderFirstTouch()->name(), "aside");
    events->PointerUp(Px(3, 0));
    events->PointerDown(Px(-3, 0));
    // This time a touch exists but has no object under it, which gives the same answer as having
    // no touch.
    EXPECT_TRUE(RaycastUtil::IsFirstTouchOverNothing());
    events->PointerUp(Px(-3, 0));

    RaycastUtil::SimulateClick(mid);
    ASSERT_FALSE(g_heard.empty());
    // Looking for the text at position 0 only tests the prefix, so an entry marked "(incoming)"
    // would match as well.
    EXPECT_EQ(g_heard.back().rfind("mid:click", 0), 0u);

    EXPECT_EQ(RaycastUtil::GetOrAdd2DRaycaster(camera), raycaster);
    EXPECT_EQ(RaycastUtil::Get3DRaycaster(camera), nullptr);
    // The squares are still in place; with the camera's raycaster switched off none of them is
    // reported.
    RaycastUtil::Set2DRaycasterEnabled(camera, false);
    EXPECT_TRUE(RaycastUtil::RaycastAllAt(Px(0, 0)).empty());
}

TEST_F(PassBelowTest, GraphicUnobstructedOnlyWhenItIsOnTop) {
    auto* uiCamObj = GameObject::Create("UICam");
    uiCamObj->transform().SetPosition({0, 0, -10});
    auto* uiCam = uiCamObj->AddComponent<engine::Camera>();
    uiCam->orthographic = true;
    uiCam->orthographicSize = 5;
    auto* ui = uiCamObj->AddComponent<engine::GraphicRaycaster>();
    auto* back = GameObject::Create("back")->AddComponent<engine::Graphic>();
    back->size = {1, 1};
    EXPECT_TRUE(RaycastUtil::IsGraphicUnobstructed(back, uiCam, ui));
    // Created later and twice as large, front covers all of back. Turning off its raycastTarget
    // takes it out of the test without moving it.
    auto* front = GameObject::Create("front")->AddComponent<engine::Graphic>();
    front->size = {2, 2};
    EXPECT_FALSE(RaycastUtil::IsGraphicUnobstructed(back, uiCam, ui));
    front->raycastTarget = false;
    EXPECT_TRUE(RaycastUtil::IsGraphicUnobstructed(back, uiCam, ui));
    EXPECT_EQ(RaycastUtil::GetUIRaycaster(uiCam), ui);
}

TEST_F(PassBelowTest, PhysicsQueriesOnThreeDimensionalColliders) {
    auto* cube = GameObject::Create("cube");
    cube->transform().SetPosition({0, 0, 5});
    cube->AddComponent<engine::BoxCollider>();
    auto* ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 0, 10});
    ball->AddComponent<engine::SphereCollider>()->radius = 1;
    events->PointerMove(Px(0, 0));
    // Cube and ball lie on the same ray at z = 5 and z = 10, and only the nearest hit counts, so
    // the ball is hidden by the cube.
    EXPECT_TRUE(PhysicsUtil::IsPointerRayOn(camera, -1, cube));
    EXPECT_FALSE(PhysicsUtil::IsPointerRayOn(camera, -1, ball));
    cube->SetLayer(4);
    // The mask has every bit set except bit 4, the cube's new layer, so the ray passes the cube
    // and reaches the ball.
    EXPECT_TRUE(PhysicsUtil::IsPointerRayOn(camera, ~(1 << 4), ball));
    std::vector<engine::RaycastHit> buffer(1);
    EXPECT_TRUE(PhysicsUtil::IsPointerRayOnInto(buffer, camera, -1, cube));

    // The ball's surface ends at z = 10 + 1 = 11, a gap of 1.5 from the centre at 12.5, so a
    // radius of 1.6 touches it and 1.4 does not.
    EXPECT_TRUE(PhysicsUtil::AnyColliderInSphere({0, 0, 12.5f}, 1.6f, -1));
    EXPECT_FALSE(PhysicsUtil::AnyColliderInSphere({0, 0, 12.5f}, 1.4f, -1));
    std::vector<engine::Collider*> found(4);
    // From z = 7.5 the cube's face at 5.5 is 2 away and the ball's surface at 9 is 1.5 away, so
    // 2.1 takes in both.
    EXPECT_EQ(PhysicsUtil::CollidersInSphere({0, 0, 7.5f}, 2.1f, found, -1), 2);

    // The closest point of the cube placed elsewhere and turned a quarter about z.
    const auto p = PhysicsUtil::ClosestPointOn({3, 0.2f, 0}, *cube->GetComponent<engine::BoxCollider>(), {1, 0, 0},
                                               engine::Quaternion::Euler(0, 0, 90));
    // Placed at x = 1, the cube spans 0.5 to 1.5, so x = 3 is pulled back to 1.5 while y = 0.2 is
    // already inside its range. A quarter turn leaves a cube's outline unchanged.
    EXPECT_TRUE(engine::Vector3::Near(p, {1.5f, 0.2f, 0}));
    EXPECT_EQ(PhysicsUtil::ClosestPointOn({1, 0, 0}, *cube->GetComponent<engine::BoxCollider>(), {1, 0, 0}, {}),
              (engine::Vector3{1, 0, 0}));  // inside: the point itself
}

TEST_F(PassBelowTest, CircleCastsInTheTwoDimensionalWorld) {
    // The squares at the origin and at x = 3: a circle of radius 0.5 from x = -5 moving right
    // touches the first square's left edge (x = -0.5) after 4 units.
    std::vector<engine::RaycastHit2D> hits(8);
    // The direction has length 2, yet the distances below are in world units, so its length does
    // not scale them.
    const int n = PhysicsUtil::CircleCastInto2D({-5, 0}, 0.5f, {2, 0}, hits, 100, -1);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);
    // The fourth hit is the square at x = 3: its left edge is at 2.5, the circle touches it with
    // its centre at x = 2, and that is 7 units from -5.
    EXPECT_NEAR(hits[3].distance, 7.0f, 1e-3f);
    EXPECT_TRUE(PhysicsUtil::CircleCastHits2D({-5, 0}, 0.5f, {1, 0}, 4.1f, -1));
    EXPECT_FALSE(PhysicsUtil::CircleCastHits2D({-5, 0}, 0.5f, {1, 0}, 3.9f, -1));
    // At y = 2 the circle's lowest point is 1.5, well above the squares' top edge at 0.5.
    EXPECT_FALSE(PhysicsUtil::CircleCastHits2D({-5, 2}, 0.5f, {1, 0}, 100, -1));
    auto* coin = GameObject::Create("coin");
    coin->transform().SetPosition({0, 3, 0});
    coin->AddComponent<engine::CircleCollider2D>()->radius = 1;
    const auto hit = engine::Physics2D::CircleCast({-5, 3}, 0.5f, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), coin);
    // The circles touch when their centres are 1 + 0.5 = 1.5 apart, at x = -1.5, after 5 - 1.5 =
    // 3.5 units.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

}  // namespace
}  // namespace tovrane
