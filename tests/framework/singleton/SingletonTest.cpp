/*
 * Checks how the singleton bases make, place, forget and refuse their instances. Component
 * singletons live on scene objects under the engine singleton root, either in a named group or
 * directly below it. Plain singletons have no scene object and are replaced after Dispose. The
 * fixture supplies an engine and the roots, and some tests replace the engine to see what happens
 * without the roots or after a quit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/launch/FrameRoot.h"
#include "framework/singleton/Singleton.h"
#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Engine.h"

namespace tovrane {
namespace {

using engine::GameObject;

// Each class passes itself to its base template, so each gets a separate instantiation, and an
// instance of one class is not answered for another.
class PlainThing : public SimpleSingleton<PlainThing> {};
class CountedMgr : public Singleton<CountedMgr> {};
class AlphaMgr : public BaseMonoMgr<AlphaMgr> {};
class BetaMgr : public BaseMonoMgr<BetaMgr> {};
class EarlyMgr : public BaseMonoMgr<EarlyMgr> {};
class QuitMgr : public BaseMonoMgr<QuitMgr> {};
// Must stay unmade until the quit test asks for it, so no other test may use it. It shows that the
// refusal does not depend on an earlier instance.
class NeverMadeMgr : public BaseMonoMgr<NeverMadeMgr> {};
class LooseMono : public SingletonMono<LooseMono> {};
class DispatchMono : public SingletonMono<DispatchMono> {
public:
    // The group name selects the object that becomes the parent. LooseMono gives none and hangs
    // directly under the singleton root.
    std::optional<std::string> GroupName() const override { return std::string("[Dispatcher]"); }
};
class SelfRegistered : public SingletonMonoSimple<SelfRegistered> {};

class SingletonTest : public ::testing::Test {
protected:
    // The order matters: the objects need a running engine, and CreateRoot puts the singleton root
    // under frameRoot, which must be set by then.
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        auto* frame = GameObject::Create(std::string(FrameRoot::FrameRootName));
        FrameRoot::frameRoot = frame;
        FrameRoot::engineSingletonRoot = FrameRoot::CreateRoot(FrameRoot::EngineSingletonName);
    }
    void TearDown() override { engine_.reset(); }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SingletonTest, ComponentManagersShareOneMonoManagerGroup) {
    AlphaMgr* alpha = AlphaMgr::Instance();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(AlphaMgr::Instance(), alpha);
    BetaMgr* beta = BetaMgr::Instance();
    GameObject* group = alpha->gameObject()->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "[MonoManager]");
    EXPECT_EQ(beta->gameObject()->parent(), group);
    EXPECT_EQ(group->parent(), FrameRoot::engineSingletonRoot.Get());
    EXPECT_EQ(FrameRoot::monoManagerRoot.Get(), group);
    EXPECT_EQ(alpha->gameObject()->name(), "AlphaMgr");
    EXPECT_EQ(FrameRoot::engineSingletonRoot->FindChild("[MonoManager]/BetaMgr"), beta->gameObject());
    EXPECT_EQ(FrameRoot::engineSingletonRoot->parent(), FrameRoot::frameRoot.Get());
    // One child under the root means BetaMgr joined the group made for AlphaMgr instead of making
    // a second "[MonoManager]".
    EXPECT_EQ(FrameRoot::engineSingletonRoot->childCount(), 1);
}

TEST_F(SingletonTest, GroupsAndUngroupedSingletons) {
    DispatchMono* d = DispatchMono::Instance();
    EXPECT_EQ(d->gameObject()->parent()->name(), "[Dispatcher]");
    EXPECT_EQ(FrameRoot::dispatcherRoot.Get(), d->gameObject()->parent());
    LooseMono* loose = LooseMono::Instance();
    EXPECT_EQ(loose->gameObject()->parent(), FrameRoot::engineSingletonRoot.Get());
}

TEST_F(SingletonTest, MadeBeforeTheSingletonRootStaysAtTopLevel) {
    engine_ = std::make_unique<engine::Engine>();
    // No singleton root is in place in the new engine, so the manager stays at top level. Making
    // the root afterwards does not move it, even when Instance is called again.
    EarlyMgr* early = EarlyMgr::Instance();
    EXPECT_EQ(early->gameObject()->parent(), nullptr);
    FrameRoot::engineSingletonRoot = GameObject::Create(std::string(FrameRoot::EngineSingletonName));
    EXPECT_EQ(EarlyMgr::Instance(), early);
    EXPECT_EQ(early->gameObject()->parent(), nullptr);
}

TEST_F(SingletonTest, DestroyedObjectIsRemadeAndDisposeKeepsTheObject) {
    AlphaMgr* first = AlphaMgr::Instance();
    engine::Handle<GameObject> firstObj(first->gameObject());
    // Dispose only makes the class forget this instance, and the object stays in the scene. The
    // next call to Instance makes a second component.
    first->Dispose();
    EXPECT_TRUE(firstObj.Alive());
    AlphaMgr* second = AlphaMgr::Instance();
    EXPECT_NE(second, first);
    engine::Object::DestroyImmediate(second->gameObject());
    AlphaMgr* third = AlphaMgr::Instance();
    ASSERT_NE(third, nullptr);
    // Answering the destroyed second component would fail here, so Instance must notice that its
    // object is gone.
    EXPECT_TRUE(third->IsAlive());
}

TEST_F(SingletonTest, DestroyingAnyComponentOfTheTypeForgetsTheInstance) {
    LooseMono* registered = LooseMono::Instance();
    // This second component was added by hand and is not the one Instance answered. Destroying it
    // still clears the class's record, so the next Instance call makes a new component although
    // registered was not destroyed.
    auto* other = GameObject::Create("other")->AddComponent<LooseMono>();
    engine::Object::DestroyImmediate(other);
    EXPECT_FALSE(LooseMono::HasInstance());
    EXPECT_NE(LooseMono::Instance(), registered);
}

TEST_F(SingletonTest, AfterQuitNoInstanceIsMade) {
    QuitMgr* mgr = QuitMgr::Instance();
    engine::Handle<GameObject> obj(mgr->gameObject());
    engine_->Quit();
    // The quit is followed by one frame before the checks, after which the manager's object is
    // gone.
    engine_->Step(0.016f);
    EXPECT_FALSE(obj.Alive());
    EXPECT_EQ(QuitMgr::Instance(), nullptr);
    EXPECT_TRUE(QuitMgr::ApplicationIsQuitting());
    // The state is the application's: a type never made is refused too.
    EXPECT_EQ(NeverMadeMgr::Instance(), nullptr);
    EXPECT_TRUE(NeverMadeMgr::ApplicationIsQuitting());

    // A new engine starts with the state cleared.
    engine_.reset();
    // The old engine was destroyed in a step of its own. A plain assignment would build the new
    // engine first and destroy the old one last.
    engine_ = std::make_unique<engine::Engine>();
    EXPECT_FALSE(QuitMgr::ApplicationIsQuitting());
    EXPECT_NE(NeverMadeMgr::Instance(), nullptr);
    EXPECT_NE(QuitMgr::Instance(), nullptr);
}

TEST_F(SingletonTest, ManagerFlagsFollowTheLifecycle) {
    CountedMgr* mgr = CountedMgr::Instance();
    EXPECT_FALSE(mgr->IsInit());
    mgr->Init();
    mgr->StartUp();
    EXPECT_TRUE(mgr->IsInit() && mgr->IsStartUp());
    mgr->DisposeBefore();
    // Init after DisposeBefore leaves the manager initialised, but it neither restores the started
    // flag nor clears the disposal flag. Only a fresh instance has all three cleared.
    mgr->Init();
    EXPECT_TRUE(mgr->IsInit());
    EXPECT_FALSE(mgr->IsStartUp());
    EXPECT_TRUE(mgr->IsDispose());
    mgr->Dispose();
    CountedMgr* fresh = CountedMgr::Instance();
    EXPECT_NE(fresh, mgr);
    EXPECT_FALSE(fresh->IsInit() || fresh->IsStartUp() || fresh->IsDispose());

    PlainThing* plain = PlainThing::Instance();
    EXPECT_EQ(PlainThing::Instance(), plain);
    plain->Dispose();
    EXPECT_NE(PlainThing::Instance(), plain);
}

TEST_F(SingletonTest, SelfRegisteringComponent) {
    // Instance does not make this kind of singleton. It answers null until a component is added to
    // an object, and null again once that object is destroyed.
    EXPECT_EQ(SelfRegistered::Instance(), nullptr);
    auto* c = GameObject::Create("self")->AddComponent<SelfRegistered>();
    EXPECT_EQ(SelfRegistered::Instance(), c);
    engine::Object::DestroyImmediate(c->gameObject());
    EXPECT_EQ(SelfRegistered::Instance(), nullptr);
}

}  // namespace
}  // namespace tovrane
