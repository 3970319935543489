/*
 * Checks how pointer events get through layers stacked at one point of the screen. The tests put
 * squares of different orders in the same corner, click there through the event system or call
 * PassEvent directly, and read from a shared list which objects were reached and in what order.
 * EventListener is checked for calling the callbacks that are set on it. EventPenetrater and
 * TouchPassPenetrater are checked for how far they pass an event, alone and stacked on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/EventListener.h"
#include "framework/input/EventPenetrater.h"
#include "services/ui/TouchPassPenetrater.h"
#include "tests/support/WorldFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::PointerEventData;

// Handlers have no link to the running test, so they write here; SetUp empties it because it
// outlives a test.
std::vector<std::string> g_got;

class Clicks : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_got.push_back(name() + ":click"); }
};

// Stacks live at the screen's corner, where the records a pass makes afresh are raycast too.
class PointerPassTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_got.clear();
    }
    // All layers share one position, so the order alone decides which lies on top: the higher
    // number is hit first.
    GameObject* Layer(const std::string& name, int order) { return Square(name, -4.9f, -4.9f, order); }
    void ClickCorner() {
        events->PointerDown(Px(-4.9f, -4.9f));
        events->PointerUp(Px(-4.9f, -4.9f));
    }
};

TEST_F(PointerPassTest, EventListenerCallsOnlyTheFieldsThatAreSet) {
    auto* obj = Layer("obj", 1);
    EventListener* listener = EventListener::Get(obj);
    EXPECT_EQ(EventListener::Get(obj), listener);
    ClickCorner();  // nothing set: nothing happens
    int clicks = 0, downs = 0, selects = 0;
    listener->onClick.Set(PointerEventCallback::Target::FromLambda([&clicks](PointerEventData&) { ++clicks; }));
    listener->onClickDown.Set(PointerEventCallback::Target::FromLambda([&downs](PointerEventData&) { ++downs; }));
    listener->onSelect.Set(SelectEventCallback::Target::FromLambda([&selects](engine::BaseEventData&) { ++selects; }));
    ClickCorner();
    engine::BaseEventData selection;
    // The click does not raise a select, so OnSelect is called by hand; the count of 1 below comes
    // from this call.
    listener->OnSelect(selection);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(selects, 1);
    listener->ClearAllEvent();
    ClickCorner();
    listener->OnSelect(selection);
    // The sum stays at 1 + 1 + 1 = 3: after ClearAllEvent neither the click nor the select reaches
    // a callback.
    EXPECT_EQ(clicks + downs + selects, 3);
}

TEST_F(PointerPassTest, APenetraterThatPassesEverythingReachesEveryObjectBelowOnce) {
    EventPenetrater* top = EventPenetrater::Get(Layer("top", 5));
    top->isPenetrateOnce = false;
    // For i = 1, 2, 3 the orders are 3, 2, 1, so below1 is the uppermost and must come first in
    // the list.
    for (int i = 1; i <= 3; ++i) Layer("below" + std::to_string(i), 4 - i)->AddComponent<Clicks>();
    ClickCorner();
    EXPECT_EQ(g_got, (std::vector<std::string>{"below1:click", "below2:click", "below3:click"}));

    g_got.clear();
    // With the flag on, the pass ends at the first object that takes the event, so below2 and
    // below3 hear nothing.
    top->isPenetrateOnce = true;
    ClickCorner();
    EXPECT_EQ(g_got, (std::vector<std::string>{"below1:click"}));
}

TEST_F(PointerPassTest, StackedPassThroughLayersNeverHandAnEventRound) {
    // Two penetraters over each other: each passes to the other, whose fresh record skips nothing.
    EventPenetrater::Get(Layer("upper", 5));
    EventPenetrater::Get(Layer("lower", 4));
    Layer("board", 1)->AddComponent<Clicks>();
    ClickCorner();
    // One entry, although both layers pass events on: board must not get the click once from each.
    EXPECT_EQ(g_got, (std::vector<std::string>{"board:click"}));

    // A touch pass-through over them hands the click to the upper penetrater, which must not hand it
    // back to itself.
    g_got.clear();
    auto* overlay = Layer("overlay", 6);
    TouchPassPenetrater* pass = overlay->AddComponent<TouchPassPenetrater>();
    events->PointerDown(Px(-4.9f, -4.9f));
    PointerEventData* data = events->GetPointerData(0);
    // The answer names the object that took the event, here the upper penetrater. It passes the
    // click on in its turn, which is how board comes to be in the list. The list is read before
    // the release, so a click raised by the release cannot count.
    EXPECT_EQ(pass->PassEvent(*data, &engine::IPointerClickHandler::OnPointerClick)->name(), "upper");
    EXPECT_EQ(g_got, (std::vector<std::string>{"board:click"}));
    events->PointerUp(Px(-4.9f, -4.9f));
}

TEST_F(PointerPassTest, PassEventReachesTheFirstHandlerBelowAndStopsAtBlockers) {
    auto* overlay = Layer("overlay", 6);
    TouchPassPenetrater* pass = overlay->AddComponent<TouchPassPenetrater>();
    auto* button = Layer("button", 3);
    button->AddComponent<Clicks>();
    Layer("deeper", 1)->AddComponent<Clicks>();
    events->PointerDown(Px(-4.9f, -4.9f));
    PointerEventData* data = events->GetPointerData(0);
    // The button at order 3 takes the click and ends the walk; the object at order 1 stays
    // untouched.
    EXPECT_EQ(pass->PassEvent(*data, &engine::IPointerClickHandler::OnPointerClick), button);
    EXPECT_EQ(g_got, (std::vector<std::string>{"button:click"}));

    // An image that takes raycasts but no clicks hides what lies below.
    g_got.clear();
    // Order 4 puts the image between the overlay at 6 and the button at 3. It has no click
    // handler, so the walk ends there with a null answer and the button is not reached.
    Layer("image", 4)->AddComponent<engine::Graphic>();
    EXPECT_EQ(pass->PassEvent(*data, &engine::IPointerClickHandler::OnPointerClick), nullptr);
    EXPECT_TRUE(g_got.empty());

    // Events without pointer data pass nothing.
    engine::AxisEventData move;
    EXPECT_EQ(pass->PassEvent(move, &engine::IMoveHandler::OnMove), nullptr);
    events->PointerUp(Px(-4.9f, -4.9f));
}

}  // namespace
}  // namespace tovrane
