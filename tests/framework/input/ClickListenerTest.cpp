/*
 * Drives the pointer listeners with simulated presses, moves and frame steps, and compares the
 * callbacks they raise, in order, with an expected list. The click tests cover taps, double clicks
 * and long presses, whose timer runs on stepped frames and so can be checked on either side of one
 * second. The connector tests put the pointer on one object and expect the listener of another to
 * react. The last test needs no scene and changes a callback field while it is being invoked.
 */
#include "framework/input/ClickListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/Connectors.h"
#include "framework/input/DragListener.h"
#include "platform/engine/Time.h"
#include "tests/support/WorldFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::PointerEventData;

class ClickListenerTest : public test::WorldFixture {
protected:
    // Records every callback of the listener as "name" (and the long press's object name).
    void Watch(ClickListener* l, bool withLongPress) {
        // The lambda keeps its own copy of the text, because the parameter is gone by the time an
        // event fires.
        auto rec = [this](std::string what) {
            return PointerEventCallback::Target::FromLambda([this, what](PointerEventData&) { log.push_back(what); });
        };
        l->onPointerEnter.Set(rec("enter"));
        l->onPointerExit.Set(rec("exit"));
        l->onClickDown.Set(rec("down"));
        l->onClickUp.Set(rec("up"));
        l->onClick.Set(rec("click"));
        l->onDblClick.Set(rec("dbl"));
        l->onLongPressUp.Set(rec("longUp"));
        // Leaving the field empty is a case of its own: a long press that nobody takes still ends
        // in a click.
        if (withLongPress)
            l->onLongPress.Set(SceneObjectCallback::Target::FromLambda(
                [this](GameObject* obj) { log.push_back("long:" + obj->name()); }));
    }
    // Down and up come without a frame between them, so the press has no length and can't turn
    // into a long press.
    void Tap(engine::Vector2 at) {
        events->PointerDown(at);
        events->PointerUp(at);
    }
    std::vector<std::string> log;
};

TEST_F(ClickListenerTest, QuickTapIsDownUpClick) {
    auto* box = Square("box", 0, 0);
    Watch(ClickListener::GetForm2D(box, false), true);
    Step(0.1f);
    Tap(Px(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(ClickListenerTest, LongPressWithAndWithoutATarget) {
    struct Case {
        bool withLongPress;
        std::vector<std::string> expected;
    };
    // In both cases the release reports "longUp" after "up". Whether "click" follows depends only
    // on a long-press target being set.
    const std::vector<Case> cases = {
        {true, {"down", "long:box", "up", "longUp"}},       // the click is the long press's
        {false, {"down", "up", "longUp", "click"}},         // nobody took the long press
    };
    for (const auto& c : cases) {
        log.clear();
        // Each case gets a new box, destroyed at its end, so the next press can't land on the old
        // one.
        auto* box = Square("box", 0, 0);
        auto* l = ClickListener::Get(box);
        Watch(l, c.withLongPress);
        // The expected lists cover the press alone, so hover callbacks are kept out: enter by
        // clearing it here, exit by erasing it from the log before the comparison.
        l->onPointerEnter.Clear();
        Step(0.125f);
        events->PointerDown(Px(0, 0));
        // 7 frames of 0.125 s make 0.875 s, just short of the second. The 9 that follow bring the
        // hold to 2 s, and "long:box" must still appear once.
        StepFrames(7, 0.125f);
        EXPECT_FALSE(l->isLongPressFired) << "not yet at 0.875 s";
        StepFrames(9, 0.125f);  // past one second, and held on: reported once
        EXPECT_TRUE(l->isLongPressFired);
        events->PointerUp(Px(0, 0));
        std::erase(log, "exit");
        EXPECT_EQ(log, c.expected) << "with a long-press target: " << c.withLongPress;
        engine::Object::DestroyImmediate(box);
    }
}

TEST_F(ClickListenerTest, LeavingBeforeTheSecondReportsNoLongPress) {
    auto* box = Square("box", 0, 0);
    auto* l = ClickListener::Get(box);
    Watch(l, true);
    Step(0.125f);
    events->PointerDown(Px(0, 0));
    // Held for 4 × 0.125 = 0.5 s, then moved off the box for another second. The total of 1.5 s
    // would be enough, but leaving ends the wait. The release still reaches the pressed listener
    // as "up", without a click because it happens elsewhere.
    StepFrames(4, 0.125f);
    events->PointerMove(Px(3, 0));
    StepFrames(8, 0.125f);
    events->PointerUp(Px(3, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_FALSE(l->isPointerDown);
}

TEST_F(ClickListenerTest, AtTimeScaleZeroALongPressIsNeverReported) {
    auto* box = Square("box", 0, 0);
    auto* l = ClickListener::Get(box);
    Watch(l, true);
    Step(0.125f);
    engine::Time::SetTimeScale(0);
    events->PointerDown(Px(0, 0));
    // 40 frames of 0.125 s are 5 s of unscaled time, but the hold is measured in scaled time,
    // which stands still, so the release counts as an ordinary click.
    StepFrames(40, 0.125f);
    events->PointerUp(Px(0, 0));
    EXPECT_FALSE(l->isLongPressFired);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(ClickListenerTest, SecondClickOfADoubleClickIsDblThenClick) {
    auto* box = Square("box", 0, 0);
    Watch(ClickListener::Get(box), false);
    Tap(Px(0, 0));
    Step(0.1f);
    Tap(Px(0, 0));
    // The click is raised for both taps, and the second adds "dbl" just before it. "enter" appears
    // once because the pointer never leaves the box.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "down", "up", "dbl", "click"}));
}

TEST_F(ClickListenerTest, CallbackFieldsAreSetAddedAndClearedWithTheComponent) {
    auto* box = Square("box", 0, 0);
    auto* l = ClickListener::Get(box);
    int a = 0, b = 0;
    // Kept in a variable because Remove needs the same target that was set. The first tap reaches
    // both (a = 1, b = 1), the second only the other one (b = 2), and the third nobody.
    auto first = PointerEventCallback::Target::FromLambda([&](PointerEventData&) { ++a; });
    l->onClick.Set(first);
    l->onClick.Add(PointerEventCallback::Target::FromLambda([&](PointerEventData&) { ++b; }));
    Tap(Px(0, 0));
    l->onClick.Remove(first);
    Tap(Px(0, 0));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    l->ClearAllEvent();
    EXPECT_TRUE(l->onClick.empty());
    Tap(Px(0, 0));
    EXPECT_EQ(b, 2);
}

TEST_F(ClickListenerTest, FormsAddTheirCollidersOnlyWhenAsked) {
    auto* plain = GameObject::Create("plain");
    ClickListener::GetForm2D(plain, false);
    EXPECT_EQ(plain->GetComponent<engine::BoxCollider2D>(), nullptr);
    auto* with = GameObject::Create("with");
    with->AddComponent<engine::BoxCollider2D>();
    auto* l = ClickListener::GetForm2D(with, true);
    // The collider already on the object is enough for the form, so no second one is added.
    EXPECT_EQ(with->GetComponents<engine::BoxCollider2D>().size(), 1u);
    EXPECT_EQ(ClickListener::Get(with), l);
    engine::BoxCollider2D* own = l->GetBoxCollider2D();  // the listener holds none of its own yet
    // Asking the listener for its own collider does add one, beside the first, and later calls
    // return that same one.
    EXPECT_EQ(with->GetComponents<engine::BoxCollider2D>().size(), 2u);
    EXPECT_EQ(l->GetBoxCollider2D(), own);
    auto* deep = DragListener::GetForm3D(GameObject::Create("deep"), true);
    EXPECT_NE(deep->GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(ClickListenerTest, DragListenerPassesTheEventSystemsRecordOn) {
    auto* holder = Square("holder", 0, 0);
    // At four times the size the holder reaches 2 units to each side, so the pointer is still over
    // it at x = 1 and the release also makes a click.
    holder->transform().SetLocalScale({4, 4, 1});
    auto* d = DragListener::GetForm2D(holder, false);
    std::vector<std::string> seen;
    // Holds the address of the record received, so the test can tell the event system's own record
    // from a copy.
    PointerEventData* last = nullptr;
    auto rec = [&](std::string what) {
        return PointerEventCallback::Target::FromLambda([&, what](PointerEventData& e) {
            seen.push_back(what);
            last = &e;
        });
    };
    d->onClickDown.Set(rec("down"));
    d->onInitializePotentialDrag.Set(rec("potential"));
    d->onBeginDrag.Set(rec("begin"));
    d->onDrag.Set(rec("drag"));
    d->onEndDrag.Set(rec("end"));
    d->onClickUp.Set(rec("up"));
    d->onClick.Set(rec("click"));
    events->PointerDown(Px(0, 0));
    events->PointerMove(Px(0.5f, 0));
    events->PointerMove(Px(1, 0));
    EXPECT_EQ(last, events->GetPointerData(0));
    EXPECT_EQ(last->position, Px(1, 0));
    EXPECT_EQ(last->pointerDrag.Get(), holder);
    events->PointerUp(Px(1, 0));
    // The first move yields both "begin" and "drag", the second only "drag". On release the click
    // comes before the end of the drag.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "potential", "begin", "drag", "drag", "up", "click", "end"}));
}

TEST_F(ClickListenerTest, ClickConnectorRunsTheListenersStepsWithItsRecord) {
    auto* target = GameObject::Create("target");
    auto* l = ClickListener::Get(target);
    Watch(l, true);
    auto* part = Square("part", 0, 0);
    ClickConnector::Get(part)->listener = l;
    // The target has no shape to hit, so the press lands on the part and reaches the listener
    // through the connector. 9 × 0.125 = 1.125 s make it a long press, reported with the name of
    // the listener's object, not the part's.
    events->PointerDown(Px(0, 0));
    EXPECT_TRUE(l->isPointerDown);
    StepFrames(9, 0.125f);
    events->PointerUp(Px(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "long:target", "up", "longUp"}));

    ClickConnector::Get(part)->listener.Reset();  // without a listener the events are dropped
    log.clear();
    Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(ClickListenerTest, DragConnectorChainEndsAtTheListenerBesideTheLastLink) {
    auto* a = Square("a", 0, 0);
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* drag = DragListener::Get(c);
    std::vector<std::string> seen;
    drag->onBeginDrag.Set(PointerEventCallback::Target::FromLambda([&](PointerEventData& e) {
        seen.push_back("begin@" + e.pointerDrag->name());
    }));
    // Only a can be hit by the pointer. The drag goes from a over b to c, where the listener sits
    // beside the connector, and the record still names a as the dragged object.
    DragConnector::Get(a)->listener = DragConnector::Get(b);
    DragConnector::Get(b)->listener = DragConnector::Get(c);
    events->PointerDown(Px(0, 0));
    events->PointerMove(Px(0.3f, 0));
    events->PointerUp(Px(0.3f, 0));
    EXPECT_EQ(seen, (std::vector<std::string>{"begin@a"}));

    // A chain that loops back stops instead of recursing.
    DragConnector::Get(c)->listener = DragConnector::Get(a);
    // With c pointing back to a, the chain no longer ends at the drag listener, so the count stays
    // at 1.
    events->PointerDown(Px(0, 0));
    events->PointerMove(Px(0.3f, 0));
    events->PointerUp(Px(0.3f, 0));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ClickListenerTest, EventConnectorForwardsSelectionToo) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* drag = DragListener::Get(b);
    int updates = 0;
    drag->onUpdateSelect.Set(SelectEventCallback::Target::FromLambda([&](engine::BaseEventData&) { ++updates; }));
    EventConnector::Get(a)->listener = EventConnector::Get(b);
    engine::BaseEventData data;
    // The event is sent to a by hand, with no object selected, and passes through both connectors
    // to the listener on b.
    engine::ExecuteEvents::Execute(a, data, &engine::IUpdateSelectedHandler::OnUpdateSelected);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace tovrane

namespace tovrane {
namespace {

TEST(EventCallbackTest, ChangesDuringAnInvokeApplySafely) {
    PointerEventCallback field;
    std::vector<std::string> heard;
    // Declared before the first lambda, which captures them by reference and reads them only when
    // it runs, after they have been filled.
    PointerEventCallback::Target second, third;
    auto first = PointerEventCallback::Target::FromLambda([&](PointerEventData&) {
        heard.push_back("first");
        field.Remove(second);  // seen at once: second is not called
        field.Add(third);      // waits for the next event
    });
    second = PointerEventCallback::Target::FromLambda([&](PointerEventData&) { heard.push_back("second"); });
    third = PointerEventCallback::Target::FromLambda([&](PointerEventData&) { heard.push_back("third"); });
    field.Add(first);
    field.Add(second);
    PointerEventData data;
    field.Invoke(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    // First and third remain: the removal and the addition both count as soon as the invoke is
    // over.
    EXPECT_EQ(field.count(), 2);
    heard.clear();
    field.Remove(first);
    field.Invoke(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"third"}));
    // Clearing from inside a callback also drops the targets still waiting in the same invoke, so
    // third stays silent.
    auto clearer = PointerEventCallback::Target::FromLambda([&](PointerEventData&) { field.Clear(); });
    field.Set(clearer);
    field.Add(third);
    heard.clear();
    field.Invoke(data);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(field.empty());
}

}  // namespace
}  // namespace tovrane
