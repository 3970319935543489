// The rating windows through their messages: the star window once a run, five stars to the store
// page and fewer to the feedback window, and the channel calls of the two.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rate/RateUsUICtrl.h"
#include "net/login/LoginServices.h"
#include "tests/net/settings/FeatureWindowFixture.h"
#include "tests/support/ScriptedLogin.h"

namespace tovrane::test {
namespace {

// Keeps the three controllers it registers, so that a test can ask each through Held() for its
// open window, which is null once closed. Channel calls are recorded in calls as the call's name,
// a colon and its text.
class RateUsWindowsTest : public FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        channel_.channelCall = [this](std::string_view call, const std::string& text) {
            calls.push_back(std::string(call) + ":" + text);
        };
        Port<LoginChannelPort>::StandIn(channel_);
    }
    void TearDown() override {
        Port<LoginChannelPort>::Reset();
        FeatureWindowFixture::TearDown();
    }

    // The feedback controller only when its switch is taken as on.
    void Start(bool feedBackOn = true) {
        Modules().RegisterUICtrl("RateUsUICtrl", rate);
        Modules().RegisterUICtrl("FullRateUICtrl", full);
        if (feedBackOn) Modules().RegisterUICtrl("FeedBackUICtrl", feedback);
        StartModules();
    }
    // Use the returned reference only while the window is open; a click on a star closes it.
    RateUsUI& OpenStars() {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRateUsUI);
        EXPECT_TRUE(rate->window);
        return *rate->window;
    }
    static std::vector<bool> Lit(RateUsUI& window) {
        std::vector<bool> lit;
        for (int i = 0; i < window.view->list_star->numChildren(); ++i) {
            auto star = window.view->list_star->GetChildAt(i);
            // Index 1 of the star's own controller is its lit state.
            lit.push_back(window.StarOf(*star)->view->lit->selectedIndex() == 1);
        }
        return lit;
    }
    void ClickStar(RateUsUI& window, int index) { ClickOn(window.view->list_star->GetChildAt(index)); }

    std::shared_ptr<RateUsUICtrl> rate = std::make_shared<RateUsUICtrl>();
    std::shared_ptr<FullRateUICtrl> full = std::make_shared<FullRateUICtrl>();
    std::shared_ptr<FeedBackUICtrl> feedback = std::make_shared<FeedBackUICtrl>();
    std::vector<std::string> calls;

private:
    ScriptedLoginChannel channel_;
};

TEST_F(RateUsWindowsTest, TheStarWindowOpensWithFourStarsLitAndOnlyOnceARun) {
    Start();
    RateUsUI& window = OpenStars();
    ASSERT_TRUE(window.view && window.view->list_star);
    EXPECT_EQ(window.view->list_star->numItems(), 5);
    EXPECT_EQ(Lit(window), (std::vector<bool>{true, true, true, true, false}));
    ClickOn(window.view->btn_close);
    EXPECT_FALSE(rate->Held());
    // The second request is ignored even though the window was closed without a rating.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRateUsUI);
    EXPECT_FALSE(rate->Held()) << "asked again after every reward, shown once";
}

TEST_F(RateUsWindowsTest, TheFifthStarOpensTheFullRateWindowAnyOtherTheFeedbackWindow) {
    Start();
    RateUsUI& window = OpenStars();
    // Stars count from 0, so 4 is the fifth.
    ClickStar(window, 4);
    EXPECT_FALSE(rate->Held());
    EXPECT_TRUE(full->Held());
    EXPECT_FALSE(feedback->Held());
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseFullRateUI);
    for (int star = 0; star < 4; ++star) {
        SCOPED_TRACE(star);
        // Rated through the controller directly, because the star window opens only once a run and
        // could not be clicked for each of the four.
        rate->OnStarRated(star);
        EXPECT_FALSE(full->Held());
        EXPECT_TRUE(feedback->Held());
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseFeedBackUI);
    }
    // A value outside the five stars opens neither window.
    rate->OnStarRated(-1);
    EXPECT_FALSE(full->Held() || feedback->Held());
}

TEST_F(RateUsWindowsTest, ClickingALowStarLightsTheStarsUpToItAndAsksForFeedback) {
    Start();
    RateUsUI& window = OpenStars();
    // The stars outlive the window that closes on the click.
    std::vector<std::shared_ptr<CS602_rateUs::btn_star>> stars;
    for (int i = 0; i < window.view->list_star->numChildren(); ++i) {
        stars.push_back(std::dynamic_pointer_cast<CS602_rateUs::btn_star>(window.view->list_star->GetChildAt(i)));
        ASSERT_TRUE(stars.back() && stars.back()->lit);
    }
    ClickStar(window, 1);
    std::vector<bool> lit;
    for (const auto& star : stars) lit.push_back(star->lit->selectedIndex() == 1);
    // Index 1 lights the first two stars, and the third and fourth, lit when the window opened, go
    // dark.
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(feedback->Held());
    EXPECT_FALSE(rate->Held());
}

TEST_F(RateUsWindowsTest, WithoutTheFeedbackWindowALowRatingOnlyCloses) {
    // With no feedback controller registered nothing answers the request for that window, and the
    // rating must not fall back to the full rate window.
    Start(false);
    RateUsUI& window = OpenStars();
    ClickStar(window, 1);
    EXPECT_FALSE(rate->Held());
    EXPECT_FALSE(full->Held());
    EXPECT_FALSE(feedback->Held());
}

TEST_F(RateUsWindowsTest, TheActionsCallTheChannelAndLeaveTheirWindowsOpen) {
    Start();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenFullRateUI);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenFeedBackUI);
    ASSERT_TRUE(full->Held() && feedback->Held());
    auto* heldFull = full->Held();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenFullRateUI);
    // Comparing the pointers shows that the same window is still held and not a new one in its
    // place.
    EXPECT_EQ(full->Held(), heldFull) << "a second request while one is held does nothing";
    ClickOn(full->Held()->view->btn_rate);
    ClickOn(feedback->Held()->view->btn_feedback_);
    // Both calls carry an empty text, so nothing follows the colon.
    EXPECT_EQ(calls, (std::vector<std::string>{"openAppInStore:", "feedback:"}));
    EXPECT_TRUE(full->Held() && feedback->Held());
    // The action buttons left both windows held, so each is closed here by its own close button.
    ClickOn(full->Held()->view->btn_close);
    ClickOn(feedback->Held()->view->btn_close);
    EXPECT_FALSE(full->Held() || feedback->Held());
}

}  // namespace
}  // namespace tovrane::test
