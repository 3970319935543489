/*
 * Checks gears, the links that give an object's property a value for each page of a controller. A
 * test switches the page of the "state" controller and reads the text, colour, place, look, icon
 * or size of the children bound to it. Most values change at once with the switch, while a tweened
 * size changes as the root is updated. The last test covers lifetimes, with either the object or
 * the controller going first.
 */
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Gear.h"
#include "platform/ui/UITicker.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

class GearTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing component does
        // not lead to null access in the tests.
        com_ = CreateFeature("com_gears");
        ASSERT_TRUE(com_);
        state_ = com_->GetController("state");
        status_ = com_->GetChildAt<GTextField>(0);
        badge_ = com_->GetChildAt<GImage>(1);
        go_ = com_->GetChildAt<GButton>(2);
    }
    std::shared_ptr<GComponent> com_;
    std::shared_ptr<Controller> state_;
    std::shared_ptr<GTextField> status_;
    std::shared_ptr<GImage> badge_;
    std::shared_ptr<GButton> go_;
};

TEST_F(GearTest, EachPageSetsItsValuesAndTheOthersTheDefaults) {
    // The first page: the descriptor's own values, the visibility gear's "not listed" and a given default.
    EXPECT_EQ(status_->text(), "Off");
    EXPECT_EQ(status_->color(), kWhite);
    EXPECT_FALSE(badge_->visible());
    EXPECT_EQ(badge_->xy(), (Vector2{10, 10}));
    EXPECT_EQ(go_->icon(), "ui://uifeat01i0");
    EXPECT_EQ(com_->GetChildAt<GTextField>(3)->text(), "second");  // its controller starts on "t1"

    state_->SetSelectedPage("on");
    EXPECT_EQ(status_->text(), "On");
    EXPECT_EQ(status_->color(), kGreen);
    EXPECT_TRUE(badge_->visible());
    EXPECT_EQ(badge_->xy(), (Vector2{50, 60}));
    EXPECT_EQ(go_->icon(), "ui://uifeat01i1");
    // The gear sets the button's icon, and the button hands it on to the loader inside it.
    EXPECT_EQ(go_->GetChild<GLoader>("icon")->url(), "ui://uifeat01i1");

    state_->SetSelectedPage("busy");
    EXPECT_EQ(status_->text(), "Busy");
    // The "busy" page brings back the default colour and position, so values from the page left
    // behind do not linger.
    EXPECT_EQ(status_->color(), kWhite);
    EXPECT_TRUE(badge_->visible());
    EXPECT_EQ(badge_->xy(), (Vector2{10, 10}));
    EXPECT_FLOAT_EQ(badge_->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(badge_->rotation(), 90.0f);
    EXPECT_TRUE(badge_->grayed());
    EXPECT_EQ(go_->icon(), "ui://uifeat01i0");

    state_->SetSelectedIndex(0);
    EXPECT_FALSE(badge_->visible());
    EXPECT_FLOAT_EQ(badge_->alpha(), 1.0f);
    EXPECT_FALSE(badge_->grayed());
    EXPECT_EQ(com_->GetChildAt<GTextField>(3)->text(), "second");  // another controller's gear is untouched
}

// The size runs from 100 x 40 towards 200 x 80 in half a second, so 0.25 s gives 150 x 60. The new
// target then starts from there: another 0.25 s gives 125 x 50, half-way back to 100 x 40.
// Starting from the old target would give 150 x 60 instead.
TEST_F(GearTest, ATweenedGearMovesOnTheFrameClockAndARetargetStartsFromWhereItIs) {
    auto root = GRoot::Instance();
    state_->SetSelectedPage("on");
    EXPECT_EQ(go_->size(), (Vector2{100, 40}));  // a page switch starts the tween, the frame moves it
    EXPECT_TRUE(go_->gears()->Get(GearKind::Size)->isTweening());
    root->Update(0.25f);
    EXPECT_EQ(go_->size(), (Vector2{150, 60}));
    state_->SetSelectedPage("busy");  // back towards the default from half-way
    root->Update(0.25f);
    EXPECT_EQ(go_->size(), (Vector2{125, 50}));
    root->Update(0.25f);
    EXPECT_EQ(go_->size(), (Vector2{100, 40}));
    EXPECT_FALSE(go_->gears()->Get(GearKind::Size)->isTweening());
    // A finished tween must also leave the ticker, or it would go on being called each frame.
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
}

TEST_F(GearTest, AGearGoesWithItsObject) {
    EXPECT_EQ(state_->gearCount(), 7u);
    state_->SetSelectedPage("on");  // a tween is running when the button goes
    com_->RemoveChild(go_.get(), true);
    go_.reset();
    // The button took its two gears with it, 7 - 2 = 5, and its running tween left the ticker too.
    EXPECT_EQ(state_->gearCount(), 5u);
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
    // A page switch and a frame after the removal must still serve the remaining gears.
    state_->SetSelectedPage("busy");
    GRoot::Instance()->Update(1.0f);
    EXPECT_EQ(status_->text(), "Busy");
    // And a controller that goes first leaves its gears harmless.
    com_.reset();
    state_.reset();
    // The test still holds the text field, so its gear outlives both the component and the
    // controller.
    status_->SetText("kept");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace tovrane::ui::test
