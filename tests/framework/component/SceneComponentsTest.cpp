/*
 * Exercises the scene helpers on live engine objects: centring a pivot, merging colliders,
 * following a target and looking up references, plus the base classes of the entity system.
 * Objects are built in code and world positions are compared within a small tolerance. Where a
 * component does its work in a frame or its removal has to settle, the test advances the engine
 * with Step before it looks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/component/FollowTransformMB.h"
#include "framework/component/PlacementUtil.h"
#include "framework/component/ReferenceCollectorMB.h"
#include "framework/ecs/Ecs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::Vector3;

// Positions pass through parent and child float arithmetic, so they are compared within 0.0001 on
// each axis rather than exactly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneComponentsTest : public test::EngineFixture {};

TEST_F(SceneComponentsTest, CenterWithoutRenderersMovesNothing) {
    auto* root = GameObject::Create("root");
    root->transform().SetPosition({5, 1, 0});
    auto* child = GameObject::Create("child", root);
    child->transform().SetLocalPosition({2, 0, 0});
    // With no renderer there is no box to take a centre from, so the root must keep its place. The
    // child's world x stays at 5 + 2 = 7.
    CenterRootPosSubObj::Center(root);
    ExpectNear(root->transform().position(), {5, 1, 0});
    ExpectNear(child->transform().position(), {7, 1, 0});
}

TEST_F(SceneComponentsTest, CenterPutsThePivotAtTheBoxCentreAndChildrenStayOnScreen) {
    auto* root = GameObject::Create("root");
    root->transform().SetPosition({10, 0, 0});
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    a->transform().SetLocalPosition({0, 0, 0});
    b->transform().SetLocalPosition({4, 0, 0});
    a->AddComponent<engine::MeshRenderer>();
    b->AddComponent<engine::MeshRenderer>();
    // World positions, 10 and 14 on x. As the root moves by 2, the children's local positions have
    // to shift by -2 to keep these unchanged.
    const Vector3 aBefore = a->transform().position(), bBefore = b->transform().position();
    CenterRootPosSubObj::Center(root);
    // Unit boxes at 0 and 4 (root reset to the origin): the box spans -0.5 … 4.5, centre 2.
    ExpectNear(root->transform().position(), {12, 0, 0});
    ExpectNear(a->transform().position(), aBefore);
    ExpectNear(b->transform().position(), bBefore);
}

TEST_F(SceneComponentsTest, CombineLeavesOneBoxColliderOnTheRoot) {
    auto* root = GameObject::Create("root");
    root->transform().SetPosition({3, 3, 3});
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    // The unit boxes sit at x 0 and 2 relative to the root, so together they span -0.5 to 2.5:
    // centre 1 and width 3.
    b->transform().SetLocalPosition({2, 0, 0});
    a->AddComponent<engine::MeshRenderer>();
    b->AddComponent<engine::MeshRenderer>();
    a->AddComponent<engine::BoxCollider>();
    b->AddComponent<engine::BoxCollider>();
    CombineSubCollider::Combine(root);
    // The children's colliders are gone as soon as Combine returns; no frame is stepped in
    // between.
    EXPECT_EQ(a->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(b->GetComponent<engine::BoxCollider>(), nullptr);
    auto colliders = root->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(colliders.size(), 1u);
    // The centre is in the root's own space: 1 and not 4, although the root stands at x 3.
    // Combining also leaves the root where it was.
    ExpectNear(colliders[0]->center, {1, 0, 0});
    ExpectNear(colliders[0]->size, {3, 1, 1});
    ExpectNear(root->transform().position(), {3, 3, 3});
}

TEST_F(SceneComponentsTest, FollowTakesOnlyTheTargetsPosition) {
    auto* target = GameObject::Create("target");
    target->transform().SetPosition({1, 2, 3});
    // A scale other than 1 on the target makes it visible if the follower copied more than the
    // position.
    target->transform().SetLocalScale({2, 2, 2});
    auto* follower = GameObject::Create("follower")->AddComponent<FollowTransformMB>();
    follower->target = target;
    Step(0.1f);
    ExpectNear(follower->transform().position(), {1, 2, 3});
    target->transform().SetPosition({4, 0, 0});
    // The follower catches up during a frame, so each move of the target needs a Step before the
    // check.
    Step(0.1f);
    ExpectNear(follower->transform().position(), {4, 0, 0});
    ExpectNear(follower->transform().localScale(), {1, 1, 1});
}

TEST_F(SceneComponentsTest, ReferenceCollectorLooksUpByKeyAndKind) {
    auto* holder = GameObject::Create("holder");
    auto* icon = GameObject::Create("icon");
    auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
    auto* collector = holder->AddComponent<ReferenceCollectorMB>();
    // The index values run against the list order on purpose: the first entry has index 1 and the
    // second has index 0, so sorting by index must swap them.
    collector->SetData({{1, "icon", icon, ReferenceCollectorType::GameObject},
                        {0, "sprite", renderer, ReferenceCollectorType::SpriteRenderer}});
    EXPECT_EQ(collector->Get("icon"), icon);
    EXPECT_EQ(collector->Get<GameObject>("icon"), icon);
    // The key exists and its object even has a sprite renderer, but the entry was stored as a game
    // object. A typed lookup goes by the entry's kind and does not search the object's components.
    EXPECT_EQ(collector->Get<engine::SpriteRenderer>("icon"), nullptr);
    EXPECT_EQ(collector->Get<engine::SpriteRenderer>("sprite"), renderer);
    EXPECT_EQ(collector->Get("missing"), nullptr);
    // For an entry that holds a component, the scene object is the one the component sits on.
    EXPECT_EQ(collector->data[1].GetSceneObject(), icon);

    // Sorts a copy, because the checks further down rely on the collector's own order of icon
    // first and sprite second.
    auto sorted = collector->data;
    std::sort(sorted.begin(), sorted.end(), ReferenceIndexComparer{});
    EXPECT_EQ(sorted.front().key, "sprite");
    std::sort(sorted.begin(), sorted.end(), ReferenceKeyComparer{});
    EXPECT_EQ(sorted.front().key, "icon");

    // Destroying the object takes its renderer with it, so both entries must report null instead
    // of handing out a dead pointer.
    engine::Object::DestroyImmediate(icon);
    EXPECT_EQ(collector->data[0].GetSceneObject(), nullptr);
    EXPECT_EQ(collector->data[1].GetSceneObject(), nullptr);

    collector->Dispose();
    // The component's removal is checked after a frame has passed; the object that held it
    // remains.
    Step(0.1f);
    EXPECT_EQ(holder->GetComponent<ReferenceCollectorMB>(), nullptr);
}

TEST_F(SceneComponentsTest, AnAutoDestroyingCollectorGoesAtCreation) {
    auto* templ = GameObject::Create("template");
    // The flag is set on the template before copying, so the copy is created with it already on.
    // The check looks at the copy, after one frame.
    templ->AddComponent<ReferenceCollectorMB>()->isAutoDestroy = true;
    auto* copy = engine::Object::Instantiate(templ);
    Step(0.1f);
    EXPECT_EQ(copy->GetComponent<ReferenceCollectorMB>(), nullptr);
}

// Overrides Tick and nothing else, so Init and LateTick run in their base form.
class CountingSystem : public EcsSystem {
public:
    using EcsSystem::EcsSystem;
    void Tick() override { ++ticks; }
    int ticks = 0;
};
class World : public BaseECSWorld {};

TEST_F(SceneComponentsTest, EcsBaseHooksDoNothingUntilOverridden) {
    auto* world = GameObject::Create("world")->AddComponent<World>();
    CountingSystem system(world);
    system.Init();
    system.Tick();
    system.LateTick();
    // The count stays at 1 after all three calls, which shows that neither the base Init nor the
    // base LateTick calls Tick.
    EXPECT_EQ(system.ticks, 1);
    EXPECT_EQ(system.world.Get(), world);
    EcsEntityDelay entity;
    // An entity starts out inactive and has to be switched on.
    EXPECT_FALSE(entity.isActive());
    entity.SetActive(true);
    EXPECT_TRUE(entity.isActive());
    EcsComponentDelay part;
    part.entity = &entity;
    auto* mono = GameObject::Create("mono")->AddComponent<MonoComponent>();
    // A freshly added component belongs to no entity; the link stays null until something sets it.
    EXPECT_EQ(mono->baseEntity, nullptr);
}

}  // namespace
}  // namespace tovrane
