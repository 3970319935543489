/*
 * Exercises a pool that clones a template when no free object is left and otherwise hands out one
 * it already has. Get places the object under the parent for taken ones and activates it; Release
 * deactivates it and places it under the parent for free ones. The pool counts all the objects it
 * tracks and how many of them are free, and the tests compare those counts after each step.
 * Objects may also be destroyed by others, which the pool notices only when it next walks its
 * list. Init has to come before the first Get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/object/pool/SceneObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::Vector3;

class SceneObjectPoolTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = GameObject::Create("Holder");
        templateObject = GameObject::Create("Bullet", holder);
        // An inactive template gives inactive clones, so a clone shows its state before the pool
        // activates it.
        templateObject->SetActive(false);
        taken = GameObject::Create("Taken");
        released = GameObject::Create("Released");
    }
    void MakePool(bool withGetRoot = true) {
        pool.Init(templateObject, &released->transform(), withGetRoot ? &taken->transform() : nullptr);
    }

    GameObject* holder = nullptr;
    GameObject* templateObject = nullptr;
    GameObject* taken = nullptr;
    GameObject* released = nullptr;
    SceneObjectPool pool;
};

TEST_F(SceneObjectPoolTest, GetClonesThenReusesAndCounts) {
    MakePool();
    std::vector<std::string> calls;
    // The second and third callbacks note the active state at the moment they run. That shows the
    // get callback coming before activation and the release callback after deactivation.
    pool.SetCallbacks([&](GameObject* o) { calls.push_back("create " + o->name()); },
                      [&](GameObject* o) { calls.push_back(o->activeSelf() ? "get active" : "get inactive"); },
                      [&](GameObject* o) { calls.push_back(o->activeSelf() ? "release active" : "release inactive"); });

    GameObject* a = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Bullet(Clone)");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->parent(), taken);
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_TRUE(pool.Contains(a));
    // The template is a model only and is never handed out or counted.
    EXPECT_FALSE(pool.Contains(templateObject));

    pool.Release(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), released);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 0);

    // The same object comes back, so the total stays at 1 and no second "create" is noted.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"create Bullet(Clone)", "get inactive", "release inactive",
                                               "get inactive"}));
}

TEST_F(SceneObjectPoolTest, TakesTheFreeObjectNearestTheEnd) {
    MakePool();
    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    GameObject* c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // The list is a, b, c with a and b free. Walking from the end passes the taken c, then gives b
    // and next a; the third Get finds nothing free and clones a fourth.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), c);
    EXPECT_EQ(pool.countAll(), 4);
}

TEST_F(SceneObjectPoolTest, ReparentingKeepsLocalPlacement) {
    // Far from the origin, so a move that kept the world position would change the local one by
    // 100.
    taken->transform().SetLocalPosition({100, 0, 0});
    MakePool();
    GameObject* a = pool.Get();
    a->transform().SetLocalPosition({1, 2, 3});
    pool.Release(a);
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    // The only tracked object is free, so this hands out a again.
    pool.Get();
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
}

TEST_F(SceneObjectPoolTest, ParentWhenTakenFallsBack) {
    struct Case {
        const char* name;
        bool templateUnderHolder;
        bool getRoot;
        bool destroyGetRoot;
        const char* expectedParent;  // null: the top level
    };
    // The parent for taken objects is the given root if it is alive, then the template's parent;
    // with neither, the object stays where it is.
    for (const Case& c : {Case{"getRoot", true, true, false, "Taken"},
                          Case{"template's parent", true, false, false, "Holder"},
                          Case{"dead getRoot", true, true, true, "Holder"},
                          Case{"neither keeps its parent", false, false, false, "Released"}}) {
        SCOPED_TRACE(c.name);
        if (!c.templateUnderHolder) templateObject->SetParent(nullptr);
        GameObject* getRoot = GameObject::Create("Taken");
        SceneObjectPool local;
        local.Init(templateObject, &released->transform(), c.getRoot ? &getRoot->transform() : nullptr);
        // Destroyed after Init, so the pool already holds the root and must notice at Get that it
        // has died.
        if (c.destroyGetRoot) engine::Object::DestroyImmediate(getRoot);
        GameObject* a = local.Get();
        // Moves the object under "Released" first, which is what makes the last case visible: it
        // simply remains there.
        local.Release(a);
        ASSERT_EQ(local.Get(), a);
        ASSERT_NE(a->parent(), nullptr);
        EXPECT_EQ(a->parent()->name(), c.expectedParent);
        local.Clear();
        // Undoes the detaching for the next case, once Clear has dealt with this case's clones.
        templateObject->SetParent(holder);
        engine::Object::DestroyImmediate(getRoot);
    }
}

TEST_F(SceneObjectPoolTest, ObjectsDestroyedElsewhereAreDropped) {
    MakePool();
    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    GameObject* c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    engine::Object::DestroyImmediate(b);
    // The count still includes the destroyed b, as no walk has passed it yet.
    EXPECT_EQ(pool.countAll(), 3);

    // The walk meets the dead entry first, drops it (a free one: the free count drops too), then takes a.
    EXPECT_EQ(pool.Get(), a);
    // What remains is a and c, both taken.
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countInactive(), 0);

    // This time the dead object is a taken one; ReleaseAll drops it without touching the free
    // count and releases only a.
    engine::Object::DestroyImmediate(c);
    pool.ReleaseAll();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(SceneObjectPoolTest, ReleaseIgnoresStrangersAndRepeats) {
    MakePool();
    int releases = 0;
    // Empty callbacks are allowed for the events a test does not follow.
    pool.SetCallbacks(nullptr, nullptr, [&](GameObject*) { ++releases; });
    GameObject* a = pool.Get();
    GameObject* stranger = GameObject::Create("Stranger");
    pool.Release(stranger);
    pool.Release(nullptr);
    // An object the pool does not track is neither deactivated nor moved.
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->parent(), nullptr);
    pool.Release(a);
    // Counting this again would make two free objects out of one tracked.
    pool.Release(a);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 0);
}

TEST_F(SceneObjectPoolTest, ClearDestroysEverythingTracked) {
    MakePool();
    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    pool.Release(b);
    // Handles are taken before Clear, since they can still be asked about an object after it is
    // gone.
    engine::Handle<GameObject> ha = a, hb = b;
    pool.Clear();
    EXPECT_EQ(pool.countAll(), 0);
    EXPECT_FALSE(pool.Contains(a));
    // One frame is allowed to pass before the objects are expected to be gone.
    Step(0.016f);
    EXPECT_FALSE(ha.Alive());
    EXPECT_FALSE(hb.Alive());
    EXPECT_TRUE(templateObject->IsAlive());
    // Clear keeps the template, so the pool works on without another Init.
    GameObject* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool.countAll(), 1);
}

TEST_F(SceneObjectPoolTest, NoTemplateIsLoggedAndAnswersNull) {
    SceneObjectPool empty;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_TRUE(LogContains("[SceneObjectPool]Get: no template to clone"));

    MakePool();
    // A template that dies after Init counts as none, and the failed Get adds nothing to the list.
    engine::Object::DestroyImmediate(templateObject);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.countAll(), 0);
}

TEST_F(SceneObjectPoolTest, InitByAssetPathAsksTheLoader) {
    struct Case {
        const char* path;
        bool stored;
    };
    for (const Case& c : {Case{"Prefab/Bullet", true}, Case{"Prefab/Missing", false}}) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> asked;
        SceneObjectPool byPath;
        byPath.Init(
            [&](std::string_view path) {
                asked.emplace_back(path);
                return c.stored ? templateObject : nullptr;
            },
            c.path, &released->transform(), nullptr);
        // Checked before any Get: the loader is asked during Init, once, with the path as given.
        EXPECT_EQ(asked, (std::vector<std::string>{c.path}));
        EXPECT_EQ(byPath.templateObject(), c.stored ? templateObject : nullptr);
        // The path is part of the line, so the two cases cannot be mistaken for each other in the
        // shared log.
        EXPECT_EQ(LogContains(std::string("[SceneObjectPool]Init: no template at ") + c.path), !c.stored);
        GameObject* obj = byPath.Get();
        if (c.stored) {
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(obj->parent(), holder);  // the template's parent at set-up
        } else {
            EXPECT_EQ(obj, nullptr);
        }
    }
}

}  // namespace
}  // namespace tovrane
