/*
 * Drives game objects and components through stepped frames and checks the order of their notices
 * and what stays alive after destruction. Small component classes act as instruments: some write
 * to a journal or count updates, others destroy or enable something at an awkward moment. Tests
 * hold objects through Handle wherever the object may die, because a handle can be asked whether
 * its target is alive and a raw pointer cannot. Most expectations rest on two rules: a plain
 * Destroy takes effect at the end of the frame, and a fixed step is due for each 0.02 seconds of
 * stepped time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;

// Writes every notice it gets into a shared journal as "<label>.<notice>".
class Probe : public Component {
public:
    // The journal is borrowed, and several probes may share it, so their notices appear in the
    // order in which the engine sent them.
    Probe(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    int updates = 0;
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The update is counted and journalled before the hook runs, so it still shows when the hook
    // throws or destroys the object.
    void Update() override {
        ++updates;
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_->push_back(label_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string label_;
};

class Counter : public Component {
public:
    int updates = 0;
    int value = 0;

protected:
    void Update() override { ++updates; }
    // Copying the whole counter takes value and updates along, so a template that had already run
    // would hand its update count to the copy.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Counter>(*this); }
};

// Has no Clone of its own, so an instantiated object gets a newly made one with value back at 0.
class NoCopy : public Component {
public:
    int value = 0;
};

class LifecycleTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

// Switches another component on as it goes.
class Enabler : public Component {
public:
    Handle<Component> target;

protected:
    // The handle gives null once the target is dead, so this works whichever of the two is torn
    // down first.
    void OnDestroy() override {
        if (Component* c = target.Get()) c->SetEnabled(true);
    }
};

// Owns something in the scene and destroys it when it goes itself, as a held template does.
class Owner : public Component {
public:
    // The work sits in a destructor and not in OnDestroy, so it runs when the component's memory
    // is freed, which comes after its destroy notice.
    struct Held {
        Handle<GameObject> object;
        ~Held() {
            if (GameObject* o = object.Get()) Object::DestroyImmediate(o);
        }
    };
    std::unique_ptr<Held> held = std::make_unique<Held>();
};

TEST_F(LifecycleTest, AnObjectFreedAtFrameEndMayDestroyAnotherInItsDestructor) {
    GameObject* owned = GameObject::Create("owned");
    Handle<GameObject> ownedHandle(owned);
    GameObject* holder = GameObject::Create("holder");
    holder->AddComponent<Owner>()->held->object = owned;
    Object::DestroyImmediate(holder);
    // Gives the freed list another entry after the holder, so the walk has to carry on past the
    // entry whose destructor destroys something else.
    Object::DestroyImmediate(GameObject::Create("spare"));
    Step(0.02f);  // freeing the holder destroys "owned" while the freed list is walked
    EXPECT_FALSE(ownedHandle.Alive());
    EXPECT_EQ(GameObject::Find("owned"), nullptr);
    Step(0.02f);
}

TEST_F(LifecycleTest, EnginesGoingOutOfOrderLeaveNoDanglingCurrent) {
    // Creating an engine makes it the current one, so the objects made next belong to this engine
    // and not to the fixture's.
    auto older = std::make_unique<Engine>();
    Counter* late = GameObject::Create("late")->AddComponent<Counter>();
    // Starts switched off so that the enabler's SetEnabled(true) during teardown is a real change.
    // If that change registered the counter with whichever engine is current, newer->Step would
    // later update a component that was freed with the older engine.
    late->SetEnabled(false);
    auto* enabler = GameObject::Create("enabler")->AddComponent<Enabler>();
    enabler->target = late;
    enabler->gameObject()->SetAsFirstSibling();  // torn down before "late"
    auto newer = std::make_unique<Engine>();
    ASSERT_EQ(Engine::Current(), newer.get());

    older.reset();  // its teardown notices must not reach the newer engine
    newer->Step(0.02f);
    EXPECT_EQ(Engine::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(Engine::Current(), &engine()) << "back to the fixture's engine, not the freed older one";
}

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>(&journal, "p");
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    EXPECT_EQ(p->gameObject(), go);
    journal.clear();
    Step(0.01f);  // no fixed step yet (0.01 < 0.02)
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
    journal.clear();
    // The second 0.01 brings the stepped time to 0.02, one whole fixed step, so FixedUpdate runs
    // once, ahead of Update.
    Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledAndInactiveGetNoFrameNotices) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>(&journal, "p");
    Step(0.02f);
    ASSERT_EQ(p->updates, 1);

    journal.clear();
    p->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}));
    Step(0.02f);
    EXPECT_EQ(p->updates, 1);
    p->SetEnabled(true);
    Step(0.02f);
    EXPECT_EQ(p->updates, 2);

    auto* parent = GameObject::Create("parent");
    // From here on the object's own flag and its effective state can differ: activeSelf stays true
    // while activeInHierarchy follows the parent. The probe is told OnDisable as if it had been
    // switched off itself.
    go->SetParent(parent);
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}));
    Step(0.02f);
    EXPECT_EQ(p->updates, 2);
    parent->SetActive(true);
    Step(0.02f);
    EXPECT_EQ(p->updates, 3);
}

TEST_F(LifecycleTest, ComponentAddedInactiveStartsWhenActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>(&journal, "p");
    // Awake runs even on an inactive object. OnEnable and Start wait for activation, however many
    // frames pass before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake"}));
    StepFrames(3, 0.01f);
    EXPECT_EQ(journal.size(), 1u);
    go->SetActive(true);
    Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
    EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, DestroyRunsAtEndOfFrameAndHandlesGoDead) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go);
    go->AddComponent<Probe>(&journal, "p");
    child->AddComponent<Probe>(&journal, "c");
    Handle<GameObject> hGo = go;
    Handle<GameObject> hChild = child;
    Handle<Probe> hProbe = go->GetComponent<Probe>();
    // This frame starts both probes and uses up half a fixed step, which is why the next frame of
    // 0.01 begins with FixedUpdate.
    Step(0.01f);

    Object::Destroy(go);
    EXPECT_TRUE(hGo.Alive()) << "a plain Destroy waits for the end of the frame";
    journal.clear();
    Step(0.01f);
    EXPECT_FALSE(hGo.Alive());
    EXPECT_FALSE(hChild.Alive());
    EXPECT_EQ(hProbe.Get(), nullptr);
    // A doomed object still gets its whole last frame. After that OnDisable goes parent first, but
    // OnDestroy goes child first, so a parent is told of its own end after its children were told
    // of theirs.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                                                 "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                                                 "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_TRUE(engine().roots().empty());
    // The handle gives null by now, so this passes a null pointer to Destroy.
    Object::Destroy(hGo.Get());  // destroying a dead one is harmless
    Step(0.01f);
}

TEST_F(LifecycleTest, DestroyImmediateAndDelayed) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    Handle<GameObject> ha = a, hb = b;
    Object::DestroyImmediate(a);
    EXPECT_FALSE(ha.Alive());

    Object::Destroy(b, 1.0f);
    // Three steps make 0.75 seconds, short of the delay, and the fourth reaches exactly 1.0.
    // Multiples of 0.25 are exact in a float, so no rounding can shift the frame in which the
    // object goes.
    StepFrames(3, 0.25f);
    EXPECT_TRUE(hb.Alive());
    Step(0.25f);
    EXPECT_FALSE(hb.Alive());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    auto* go = GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    Handle<Counter> hc = c;
    Object::Destroy(c);
    Step(0.01f);
    EXPECT_FALSE(hc.Alive());
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(LifecycleTest, ChangesDuringTheUpdatePassAreSafe) {
    auto* go = GameObject::Create("a");
    auto* first = go->AddComponent<Probe>(&journal, "first");
    auto* victim = go->AddComponent<Counter>();
    Handle<Counter> hVictim = victim;
    Counter* added = nullptr;
    first->onUpdate = [&](Probe&) {
        // Limits the change to the first frame. In the second one the victim's handle would give
        // null and yet another counter would be added.
        if (!added) {
            Object::DestroyImmediate(hVictim.Get());  // later in this pass: skipped at once
            added = go->AddComponent<Counter>();      // starts next frame
        }
    };
    Step(0.01f);
    EXPECT_FALSE(hVictim.Alive());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->updates, 0);
    Step(0.01f);
    EXPECT_EQ(added->updates, 1);
}

TEST_F(LifecycleTest, SelfDestroyInsideUpdateIsSafe) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>(&journal, "p");
    // The object dies while its own hook is on the call stack, so the probe and the function it
    // holds must stay in memory until the call has returned.
    p->onUpdate = [&](Probe& self) { Object::DestroyImmediate(self.gameObject()); };
    auto* other = GameObject::Create("b")->AddComponent<Counter>();
    Step(0.01f);
    EXPECT_EQ(other->updates, 1);
    EXPECT_TRUE(engine().roots().size() == 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    // The thrower is created first, so its Update runs ahead of the counter's. If the exception
    // left the update pass, the counter would stay at 0.
    auto* go = GameObject::Create("thrower");
    auto* p = go->AddComponent<Probe>(&journal, "p");
    p->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    auto* other = GameObject::Create("b")->AddComponent<Counter>();
    Step(0.01f);
    EXPECT_TRUE(LogContains("boom"));
    EXPECT_EQ(other->updates, 1);
}

TEST_F(LifecycleTest, InstantiateClonesTreeAndComponents) {
    auto* tmpl = GameObject::Create("Item");
    tmpl->SetTag("Player");
    tmpl->SetLayer(5);
    tmpl->transform().SetLocalPosition({1, 2, 3});
    tmpl->AddComponent<Counter>()->value = 7;
    tmpl->AddComponent<NoCopy>()->value = 9;
    GameObject::Create("Icon", tmpl);
    auto* parent = GameObject::Create("List");

    GameObject* copy = Object::Instantiate(tmpl, parent);
    ASSERT_NE(copy, nullptr);
    // The root of the copy alone gets the suffix. Children keep their names, so a lookup by name
    // works in the copy as it does in the template.
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_TRUE(Vector3::Near(copy->transform().localPosition(), {1, 2, 3}));
    ASSERT_NE(copy->FindChild("Icon"), nullptr);
    EXPECT_EQ(copy->FindChild("Icon")->name(), "Icon");
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7) << "cloned through the hook";
    EXPECT_EQ(copy->GetComponent<NoCopy>()->value, 0) << "no hook: added fresh";
    EXPECT_NE(copy->GetComponent<Counter>(), tmpl->GetComponent<Counter>());
    Step(0.01f);
    // The copy takes part in frames like any other object, and its count starts from the
    // template's, which was still 0 when it was cloned.
    EXPECT_EQ(copy->GetComponent<Counter>()->updates, 1);

    GameObject* top = Object::Instantiate(tmpl);
    EXPECT_EQ(top->parent(), nullptr);
    // A null template is answered with null and a log line, not with a crash.
    EXPECT_EQ(Object::Instantiate(nullptr), nullptr);
    EXPECT_TRUE(LogContains("[Object]Instantiate"));
}

TEST_F(LifecycleTest, AddComponentOnDestroyedObjectIsRefused) {
    auto* go = GameObject::Create("a");
    Object::DestroyImmediate(go);
    // The raw pointer can still be used here because a destroyed object's memory is kept until the
    // end of the frame. Callers must be ready for null from AddComponent.
    EXPECT_EQ(go->AddComponent<Counter>(), nullptr);
    EXPECT_TRUE(LogContains("[GameObject]AddComponent"));
}

// Destroys itself, or its whole object, while it wakes.
class SelfDestroyer : public Component {
public:
    explicit SelfDestroyer(bool wholeObject) : wholeObject_(wholeObject) {}

protected:
    void Awake() override {
        if (wholeObject_)
            Object::DestroyImmediate(gameObject());
        else
            Object::DestroyImmediate(this);
    }

private:
    bool wholeObject_;
};

// Awake runs inside AddComponent, so the new component can be dead before the call returns. Null
// tells the caller so, instead of a pointer to something already destroyed.
TEST_F(LifecycleTest, AddComponentAnswersNoneWhenAwakeDestroyedIt) {
    for (bool wholeObject : {false, true}) {
        auto* go = GameObject::Create("host");
        const Handle<GameObject> host(go);
        EXPECT_EQ(go->AddComponent<SelfDestroyer>(wholeObject), nullptr) << wholeObject;
        EXPECT_EQ(host.Alive(), !wholeObject);
        // When the whole object went, there is no host left to ask; otherwise the host lives on
        // and must no longer list the component.
        if (host.Alive()) {
            EXPECT_EQ(go->GetComponent<SelfDestroyer>(), nullptr);
        }
    }
}

}  // namespace
}  // namespace tovrane::engine
