/*
 * Runs WrappedObjectPool against real scene objects and checks which item each call returns, where
 * its object hangs and which notices it receives. Get either reuses a free Card or clones the
 * template, and Release hides the clone and moves it under the released parent. Card writes every
 * lifecycle notice into a list owned by the fixture, so a test can compare the whole order at
 * once. The fixture builds the scene before each test, and each test makes its own pool over it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/object/pool/WrappedObjectPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;

// The pool makes its Cards itself, so they reach the running test's list through this pointer.
// While it is null, Note records nothing.
std::vector<std::string>* gCalls = nullptr;

class Card : public PoolItem {
protected:
    void OnCreated() override { Note("created"); }
    void OnDestroyed() override { Note("destroyed"); }
    // The suffix "active" appears only if the hook runs while the object is shown. Expected lists
    // hold the plain words, so showing the object before this notice, or hiding it after the
    // release notice, breaks the comparison.
    void OnTaken() override { Note(sceneObject() && sceneObject()->activeSelf() ? "taken active" : "taken"); }
    void OnReleased() override { Note(sceneObject() && sceneObject()->activeSelf() ? "released active" : "released"); }

private:
    void Note(const char* what) {
        if (gCalls) gCalls->push_back(what);
    }
};

class Marker : public engine::Component {};

class WrappedObjectPoolTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls = &calls;
        holder = GameObject::Create("Holder");
        templateObject = GameObject::Create("Card", holder);
        marker = templateObject->AddComponent<Marker>();
        // The template is inactive, yet the first test expects its clone to be active, so Get
        // itself must switch the clone on.
        templateObject->SetActive(false);
        taken = GameObject::Create("Taken");
        released = GameObject::Create("Released");
    }
    void TearDown() override {
        // Cleared before the base teardown, so a Card notified from then on does not write to the
        // list.
        gCalls = nullptr;
        EngineFixture::TearDown();
    }

    std::vector<std::string> calls;
    GameObject* holder = nullptr;
    GameObject* templateObject = nullptr;
    Marker* marker = nullptr;
    GameObject* taken = nullptr;
    GameObject* released = nullptr;
};

TEST_F(WrappedObjectPoolTest, LifecycleNoticesAndCounters) {
    WrappedObjectPool<Card> pool(templateObject, &released->transform(), &taken->transform());
    auto card = pool.Get();
    ASSERT_NE(card, nullptr);
    GameObject* obj = card->sceneObject();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "Card(Clone)");
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(obj->parent(), taken);
    EXPECT_TRUE(card->inUse());
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);

    pool.Release(card);
    EXPECT_FALSE(card->inUse());
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->parent(), released);
    EXPECT_EQ(pool.countInactive(), 1);

    // The same Card comes back and the total stays 1. The list below has a second "taken" but no
    // second "created", which shows reuse without a new clone.
    EXPECT_EQ(pool.Get(), card);
    EXPECT_EQ(pool.countAll(), 1);
    // Taken before the object is shown, released after it is hidden.
    EXPECT_EQ(calls, (std::vector<std::string>{"created", "taken", "released", "taken"}));
}

TEST_F(WrappedObjectPoolTest, FreeIsByTheInUseFlagNotTheActiveState) {
    // The template is given here by one of its components, and there is no parent for taken
    // objects. Clones then go under the parent of the component's object, which is the holder.
    WrappedObjectPool<Card> pool(marker, &released->transform(), nullptr);
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(a->sceneObject()->parent(), holder);  // the component's object's parent
    // Hidden by its holder but still in use: not handed out again.
    a->sceneObject()->SetActive(false);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    // At this point a is hidden but in use and b has been taken again, so nothing is free. The
    // pool must make a third item, hence a total of 3.
    auto c = pool.Get();
    EXPECT_NE(c, a);
    EXPECT_EQ(pool.countAll(), 3);
}

TEST_F(WrappedObjectPoolTest, ReleaseIgnoresStrangersAndRepeats) {
    WrappedObjectPool<Card> pool(templateObject, &released->transform(), &taken->transform());
    auto card = pool.Get();
    // This Card was made outside the pool, so releasing it must change no counter and send no
    // notice. The single "released" counted at the end belongs to the first release of card.
    auto stranger = std::make_shared<Card>();
    pool.Release(stranger);
    EXPECT_FALSE(pool.Contains(stranger));
    pool.Release(card);
    pool.Release(card);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "released"), 1);
}

TEST_F(WrappedObjectPoolTest, DestroyFreeAndClear) {
    WrappedObjectPool<Card> pool(templateObject, &released->transform(), &taken->transform());
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    pool.Release(b);
    // The handle is taken while b still has its object, so the object's end can be observed after
    // the pool has dropped the item.
    engine::Handle<GameObject> hb = b->sceneObject();
    calls.clear();

    pool.DestroyFree();
    EXPECT_FALSE(pool.Contains(b));
    EXPECT_TRUE(pool.Contains(a));
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"destroyed"});
    // The item leaves the pool at once, but its object is checked only after a frame has run.
    Step(0.016f);
    EXPECT_FALSE(hb.Alive());

    pool.ReleaseAll();
    EXPECT_FALSE(a->inUse());
    EXPECT_FALSE(c->inUse());
    EXPECT_EQ(pool.countInactive(), 2);

    calls.clear();
    pool.Clear();
    EXPECT_EQ(pool.countAll(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed", "destroyed"}));
    Step(0.016f);
    EXPECT_EQ(a->sceneObject(), nullptr);
    EXPECT_TRUE(templateObject->IsAlive());
}

TEST_F(WrappedObjectPoolTest, SceneObjectDestroyedElsewhereDropsItsItem) {
    WrappedObjectPool<Card> pool(templateObject, &released->transform(), &taken->transform());
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // Both items are free when b loses its object behind the pool's back. The list is cleared
    // after this, so the "destroyed" entry must come from the Get that finds the dead object. That
    // Get then answers a, and the total falls from 2 to 1.
    engine::Object::DestroyImmediate(b->sceneObject());
    calls.clear();
    EXPECT_EQ(pool.Get(), a);
    EXPECT_FALSE(pool.Contains(b));
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed", "taken"}));
}

TEST_F(WrappedObjectPoolTest, DisposeLetsGoOfTheTemplate) {
    WrappedObjectPool<Card> pool(templateObject, &released->transform(), &taken->transform());
    pool.Get();
    // Dispose drops the pool's reference to the template but leaves the template object alive. A
    // later Get answers null and logs the reason.
    pool.Dispose();
    EXPECT_EQ(pool.countAll(), 0);
    EXPECT_EQ(pool.templateObject(), nullptr);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(LogContains("[WrappedObjectPool]Get: no template to clone"));
    EXPECT_TRUE(templateObject->IsAlive());
}

}  // namespace
}  // namespace tovrane
