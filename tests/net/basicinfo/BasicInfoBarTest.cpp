// The basic-info bar: silent behind its switch, opened on its message and the first main-screen
// step, balance texts held back during a reward animation.
#include <gtest/gtest.h>

#include "framework/message/Dispatchers.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "net/basicinfo/BasicInfoLayout.h"
#include "net/basicinfo/BasicInfoPort.h"
#include "net/basicinfo/BasicInfoUI.h"
#include "net/basicinfo/BasicInfoUICtrl.h"
#include "net/basicinfo/RewardAnimationState.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "tests/net/settings/FeatureWindowFixture.h"

namespace tovrane {
namespace {

// Runs the real controller and window against a bar port that answers from the fixture's fields.
// Start brings up the modules with the switch on or off. Tests then change a balance or a field,
// dispatch the message that announces it, and read the window's texts and the layouts it
// published.
class BasicInfoBarTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        PlayerBalances::Instance().Reset();
        Port<BasicInfoPort>::StandIn(bar_);
        CtrlDispatcher::Instance().AddListener(CtrlMsg::BasicInfoLayoutChanged,
                                               CtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
                                                   if (const auto* l = std::any_cast<BasicInfoLayout>(&p)) layouts.push_back(*l);
                                               }));
    }
    // The switch, the animation flag and the balances are all shared beyond one test. They are
    // reset even if a test stopped while an animation was marked as playing, which would hold back
    // the balance texts of the next one.
    void TearDown() override {
        BasicInfoUICtrl::basicInfoEnabled = SwitchConfig::EnableBasicInfo;
        RewardAnimationState::SetRewardAnimationPlaying(false);
        PlayerBalances::Instance().Reset();
        FeatureWindowFixture::TearDown();
    }
    // The switch is set before the controller is made and the modules start, so it holds from the
    // controller's first moment. The tests therefore choose it here and do not change it later.
    void Start(bool enabled) {
        BasicInfoUICtrl::basicInfoEnabled = enabled;
        ctrl_ = std::make_shared<BasicInfoUICtrl>();
        Modules().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Modules().RegisterUICtrl("BasicInfoUICtrl", ctrl_);
        StartModules();
    }
    // Reads through the open window, so the bar must be open when this is called.
    std::string CashText() const { return ctrl_->window->cashText->text(); }

    // Shared with the module registry, so the controller can still be examined after the modules
    // are disposed.
    std::shared_ptr<BasicInfoUICtrl> ctrl_;
    std::vector<BasicInfoLayout> layouts;
    std::int32_t level = 7;
    std::string coins = "1,200";
    // The level and the coins answer from the fields above.
    struct Bar final : BasicInfoPort {
        explicit Bar(BasicInfoBarTest& t) : t(t) {}
        std::int32_t Level() override { return t.level; }
        double LevelProgress() override { return 0.5; }
        std::string CoinsText() override { return t.coins; }
        BasicInfoBarTest& t;
    };
    Bar bar_{*this};
};

TEST_F(BasicInfoBarTest, SwitchedOffNothingOpensOrRefreshes) {
    Start(false);
    // Tries three ways in: the open message, the main screen and an info update. With the switch
    // off, each must leave no window and publish no layout.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenBasicInfoUI);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShownEarly);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::InfoUpdated);
    EXPECT_FALSE(ctrl_->window);
    EXPECT_FALSE(mgr().IsExistUI("BasicInfoUI"));
    EXPECT_TRUE(layouts.empty());
}

TEST_F(BasicInfoBarTest, SwitchedOnItOpensOnItsMessageWithTheValuesAndPublishesItsLayout) {
    Start(true);
    // Loaded before the bar opens and announced by nothing here, so opening must fetch the values
    // itself. Cash is shown with two decimals, 12.5 as 12.50, and diamonds as a whole number.
    PlayerBalances::Instance().LoadFromLogin(12.5, 340);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenBasicInfoUI);
    ASSERT_TRUE(ctrl_->window);
    BasicInfoUI& bar = *ctrl_->window;
    EXPECT_EQ(bar.GetLayerFromParent(), UILayer::Top);
    ASSERT_TRUE(bar.cashText && bar.diamondText && bar.coinText && bar.levelText);
    EXPECT_EQ(bar.cashText, bar.propertyInfo->txt_cash);
    EXPECT_EQ(bar.cashText->text(), "12.50");
    EXPECT_EQ(bar.diamondText->text(), "340");
    EXPECT_EQ(bar.coinText->text(), "1,200");
    EXPECT_EQ(bar.levelText->text(), "7");
    // The port gives progress as a share from 0 to 1, which has to be scaled to the bar's own
    // maximum.
    EXPECT_DOUBLE_EQ(bar.levelProgress->value(), 0.5 * bar.levelProgress->max());
    ASSERT_FALSE(layouts.empty());
    EXPECT_EQ(layouts.back().uiName, "BasicInfoUI");
    EXPECT_EQ(layouts.back().cashText, bar.cashText);

    auto held = ctrl_->window;
    // The bar is already open when the main screen appears, so the same window must stay and not
    // be replaced by a new one.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShownEarly);
    EXPECT_EQ(ctrl_->window, held);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseBasicInfoUI);
    EXPECT_FALSE(ctrl_->window);
}

TEST_F(BasicInfoBarTest, TheFirstMainScreenStepOpensItAndADisposedControllerNoLonger) {
    Start(true);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep1);
    ASSERT_TRUE(ctrl_->window);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseBasicInfoUI);
    // After disposal the controller must no longer hear the step that opened the bar a moment ago.
    // The bar was closed first, so an empty window afterwards proves it did not open again.
    Modules().DisposeAllModule();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep1);
    EXPECT_FALSE(ctrl_->window);
    Modules().InitModule();
}

TEST_F(BasicInfoBarTest, BalanceRefreshesWaitOutARewardAnimationLevelDoesNot) {
    Start(true);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenBasicInfoUI);
    ASSERT_TRUE(ctrl_->window);
    RewardAnimationState::SetRewardAnimationPlaying(true);
    // The balances and the coins change while the animation plays, and the three messages below
    // announce them. The texts must still show what the bar opened with: 0.00, 0 and 1,200.
    PlayerBalances::Instance().LoadFromLogin(3.25, 10);
    coins = "9";
    ModelDispatcher::Instance().Dispatch(ModelMsg::UsdChanged);
    ModelDispatcher::Instance().Dispatch(ModelMsg::CreditChanged);
    DataChangeDispatcher::Instance().Dispatch("Preferences_coin");
    EXPECT_EQ(CashText(), "0.00");
    EXPECT_EQ(ctrl_->window->diamondText->text(), "0");
    EXPECT_EQ(ctrl_->window->coinText->text(), "1,200");

    level = 8;
    ValueChange<std::int32_t> change{7, 8};
    // The level is not a balance and is not held back, so it goes from 7 to 8 while the animation
    // still plays.
    ValueChangeDispatcher<std::int32_t>::Instance().Dispatch("Preferences_level", change);
    EXPECT_EQ(ctrl_->window->levelText->text(), "8");

    // An info update during the animation holds the balances back too.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::InfoUpdated);
    EXPECT_EQ(CashText(), "0.00");

    // The animation's end raises RefreshBasicInfo and the bar catches up.
    const std::size_t published = layouts.size();
    // Nothing announces the balances again after this. The bar reads the current values itself, so
    // the changes it held back are caught up in one refresh.
    RewardAnimationState::SetRewardAnimationPlaying(false);
    EXPECT_GT(layouts.size(), published);
    EXPECT_EQ(CashText(), "3.25");
    EXPECT_EQ(ctrl_->window->diamondText->text(), "10");
    EXPECT_EQ(ctrl_->window->coinText->text(), "9");
}

}  // namespace
}  // namespace tovrane
