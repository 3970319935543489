/*
 * Exercises helpers that search, re-parent and alter a tree of engine objects. The tree holds the
 * name "target" twice, once deep under the first child and once directly under the root, so the
 * object returned reveals the order of the search. Misses are judged by the null result and by the
 * captured log, which is why tests clear the log before checking for a line or for silence. The
 * later tests reuse the tree for paths, layers, sorting and timed destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/object/HierarchyUtil.h"
#include "framework/object/ObjectChain.h"
#include "framework/object/ObjectUtil.h"
#include "framework/object/SceneObjectUtil.h"
#include "framework/object/TransformUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::LogSink;

// Its id tells which of two objects with the same name a search has returned.
struct Marker : engine::Component {
    int id = 0;
};

class ObjectHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        LogSink::Instance().SetCapture(true);
        // Emptied so that a test may demand that its own calls logged nothing at all.
        LogSink::Instance().Clear();
        // root ─ a ─ target(1)        (a grandchild under the first child)
        //      └ target(2)            (a direct child, after it)
        root_ = GameObject::Create("root");
        a_ = GameObject::Create("a", root_);
        deep_ = GameObject::Create("target", a_);
        deep_->AddComponent<Marker>()->id = 1;
        shallow_ = GameObject::Create("target", root_);
        shallow_->AddComponent<Marker>()->id = 2;
    }
    void TearDown() override { engine_.reset(); }

    std::unique_ptr<engine::Engine> engine_;
    // Plain pointers that the fixture never deletes; TearDown only drops the engine.
    GameObject *root_, *a_, *deep_, *shallow_;
};

TEST_F(ObjectHelpersTest, BreadthFirstPrefersShallowDepthFirstPrefersPreOrder) {
    // Level by level, the direct child (2) comes before the grandchild (1); depth first enters "a"
    // before it reaches the second child.
    EXPECT_EQ(TransformUtil::FindComponent_BFS<Marker>(&root_->transform(), "target")->id, 2);
    EXPECT_EQ(TransformUtil::FindComponent_DFS<Marker>(&root_->transform(), "target")->id, 1);
    root_->AddComponent<Marker>()->id = 9;
    // The object a search starts from is itself a candidate.
    EXPECT_EQ(TransformUtil::FindComponent_BFS<Marker>(&root_->transform(), "root")->id, 9);
    EXPECT_TRUE(LogSink::Instance().Lines().empty());
}

TEST_F(ObjectHelpersTest, MissingChildrenAndComponentsAreLoggedAndNone) {
    EXPECT_EQ(TransformUtil::FindComponent_BFS<Marker>(&root_->transform(), "nope"), nullptr);
    EXPECT_TRUE(LogSink::Instance().Contains("Cann't find child transform nope in root"));
    // "a" exists but carries no Marker, so the line names the missing component and not a missing
    // child.
    EXPECT_EQ(TransformUtil::FindComponent_DFS<Marker>(&root_->transform(), "a"), nullptr);
    EXPECT_TRUE(LogSink::Instance().Contains("Component is null, type = Marker"));
    LogSink::Instance().Clear();
    EXPECT_EQ(TransformUtil::FindChild_ByTag(&root_->transform(), "Player"), nullptr);
    EXPECT_TRUE(LogSink::Instance().Contains("Cann't find child transform Player in root"));
    shallow_->SetTag("Player");
    EXPECT_EQ(TransformUtil::FindChild_ByTag(&root_->transform(), "Player"), &shallow_->transform());
    EXPECT_EQ(TransformUtil::FindObjectDFS(root_, "target"), deep_);

    LogSink::Instance().Clear();
    // The last argument only decides whether a miss is logged; the result is null either way.
    EXPECT_EQ(TransformUtil::FindComponentAtPath<Marker>(&root_->transform(), "a/missing", false), nullptr);
    EXPECT_TRUE(LogSink::Instance().Lines().empty());
    EXPECT_EQ(TransformUtil::FindComponentAtPath<Marker>(&root_->transform(), "a/missing", true), nullptr);
    EXPECT_TRUE(LogSink::Instance().Contains("Transform is null, name = a/missing"));
    // A path settles which "target" is meant, where the name alone does not.
    EXPECT_EQ(TransformUtil::FindComponentAtPath<Marker>(&root_->transform(), "a/target", true)->id, 1);
}

TEST_F(ObjectHelpersTest, ChildByNameAndCollectOrders) {
    EXPECT_EQ(TransformUtil::FindChildByName(&root_->transform(), "target", false), &deep_->transform());
    // Unlike the component searches above, this one does not consider the starting object.
    EXPECT_EQ(TransformUtil::FindChildByName(&root_->transform(), "root", false), nullptr);
    root_->AddComponent<Marker>()->id = 0;
    std::vector<int> ids;
    for (auto* m : TransformUtil::GetComponentsDeep<Marker>(&root_->transform(), true, false)) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));  // descendants before their parent
    a_->SetActive(false);
    ids.clear();
    for (auto* m : TransformUtil::GetComponentsDeep<Marker>(&root_->transform(), true, false)) ids.push_back(m->id);
    // Switching off "a" takes its whole subtree out, so the 1 below it disappears as well.
    EXPECT_EQ(ids, (std::vector<int>{2, 0}));
    // "a" has no Marker, so the answer comes from the root above it, even though "a" is inactive.
    EXPECT_EQ(TransformUtil::GetComponentUpward<Marker>(&a_->transform())->id, 0);
}

TEST_F(ObjectHelpersTest, PathsAndParenting) {
    EXPECT_EQ(HierarchyUtil::FullPath(deep_), "root/a/target");
    EXPECT_EQ(HierarchyUtil::RelativePath(root_, deep_), "a/target");
    // The root itself and an object outside it both give an empty path, so a caller cannot tell
    // the two apart by the result.
    EXPECT_EQ(HierarchyUtil::RelativePath(root_, root_), "");
    GameObject* outside = GameObject::Create("rootless");
    EXPECT_EQ(HierarchyUtil::RelativePath(root_, outside), "");
    // A sibling whose name starts like the root is not below it.
    GameObject* lookalike = GameObject::Create("rootX");
    EXPECT_EQ(HierarchyUtil::RelativePath(root_, GameObject::Create("c", lookalike)), "");

    outside->transform().SetLocalPosition({5, 0, 0});
    root_->transform().SetLocalPosition({1, 0, 0});
    HierarchyUtil::SetParent(outside, root_);
    EXPECT_EQ(outside->parent(), root_);
    // The local position is what survives the move: x stays 5 under a parent at 1, so the object
    // shifts to 6 in the world.
    EXPECT_FLOAT_EQ(outside->transform().localPosition().x, 5);
    GameObject* dead = GameObject::Create("dead");
    engine::Object::DestroyImmediate(dead);
    HierarchyUtil::SetParent(a_, dead);
    // A destroyed parent is ignored and the old one kept, rather than the object moving to the top
    // level.
    EXPECT_EQ(a_->parent(), root_);
}

TEST_F(ObjectHelpersTest, LayersMasksAndActiveOnlyChanges) {
    int ui = engine::LayerMask::NameToLayer("UI");
    HierarchyUtil::SetLayerDeep(root_, "UI");
    EXPECT_EQ(deep_->layer(), ui);
    EXPECT_EQ(LayerMaskUtil::MaskOf("UI"), 1u << ui);
    // An unknown name still gives a mask, with bit 31 alone, so testing for zero does not reveal a
    // misspelt layer.
    EXPECT_EQ(LayerMaskUtil::MaskOf("no such layer"), 1u << 31);
    EXPECT_EQ(LayerMaskUtil::RemoveFromMask(LayerMaskUtil::AddToMask(0, "UI"), "UI"), 0u);
    // The mask starts with every bit but UI, and toggling adds that one, which makes all 32.
    EXPECT_EQ(LayerMaskUtil::ToggleInMask(LayerMaskUtil::MaskWithout("UI"), "UI"), 0xFFFFFFFFu);

    struct Counter : engine::Component {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    auto* counter = a_->AddComponent<Counter>();
    // Read after the component was added, so an OnEnable caused by adding it does not count.
    int before = counter->enables;
    SceneObjectUtil::SetActiveIfChanged(a_, true);
    EXPECT_EQ(counter->enables, before);
    SceneObjectUtil::SetActiveIfChanged(a_, false);
    SceneObjectUtil::SetActiveIfChanged(a_, true);
    // Asking for the present state is no change; off and on again makes exactly one more OnEnable.
    EXPECT_EQ(counter->enables, before + 1);
}

TEST_F(ObjectHelpersTest, CollectNamedChecksTheCountOnceOnEntryToEachLevel) {
    std::vector<GameObject*> found;
    // Both names are found under "a", but the root level made its check before descending, so its
    // second child is still visited.
    ObjectUtil::CollectNamed({"a", "target"}, root_, found);
    // The root level enters with none of two found and goes on. "a" and the deep target make two,
    // yet the loop already running still adds the shallow one: three objects for two names.
    EXPECT_EQ(found, (std::vector<GameObject*>{a_, deep_, shallow_}));
    found.clear();
    ObjectUtil::CollectNamed({"root"}, root_, found);
    // The starting object is matched as well.
    EXPECT_EQ(found, (std::vector<GameObject*>{root_}));
    EXPECT_EQ(ObjectUtil::FindDeep(root_, "target"), deep_);
}

TEST_F(ObjectHelpersTest, SortingAndDestroyAfter) {
    // Different renderer types at different depths show that the setters reach any renderer in the
    // tree.
    auto* r1 = root_->AddComponent<engine::SpriteRenderer>();
    auto* r2 = deep_->AddComponent<engine::MeshRenderer>();
    ObjectChain::WithSortingOrderDeep(root_, 7);
    ObjectChain::WithSortingLayerDeep(root_, "Top");
    EXPECT_EQ(r1->sortingOrder, 7);
    EXPECT_EQ(r2->sortingOrder, 7);
    EXPECT_EQ(r2->sortingLayerName, "Top");
    SceneObjectUtil::SetupPlainMeshRenderer(r2);
    EXPECT_EQ(r2->shadowCastingMode, engine::ShadowCastingMode::Off);
    EXPECT_EQ(r2->motionVectorGenerationMode, engine::MotionVectorGenerationMode::ForceNoMotion);

    // A handle can be asked whether its object still exists, which the raw pointer is not used for
    // here.
    engine::Handle<GameObject> handle(shallow_);
    // Returns null, so a chain cannot go on with an object that is about to disappear.
    EXPECT_EQ(ObjectChain::DestroyAfter(shallow_, 0.5f), nullptr);
    // Two steps of 0.3 stand on either side of the 0.5 delay: alive at 0.3, gone at 0.6.
    engine_->Step(0.3f);
    EXPECT_TRUE(handle.Alive());
    engine_->Step(0.3f);
    EXPECT_FALSE(handle.Alive());
    ObjectUtil::DestroySafe(handle.Get());  // already gone: nothing happens
}

}  // namespace
}  // namespace tovrane
