// The payment-account trial's rules: hours to seconds, the online condition at the server's now,
// the open and redeem rules, and the friends list controller behind its switch.
#include <gtest/gtest.h>

#include "features/invite/PayPalTrialFriendsUICtrl.h"
#include "features/invite/PayPalTrialModel.h"
#include "framework/time/ServerTimeMgr.h"
#include "tests/features/invite/InviteFixture.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {
namespace {

// The model is built and registered under its own name before Start(), so the code that Start()
// sets going finds it in place. The tests keep a shared pointer to that same object and read or
// write its fields directly.
class PayPalTrialTest : public test::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        model_ = std::make_shared<PayPalTrialModel>();
        Modules().RegisterModel(PayPalTrialModel::kName, model_);
        Start();
        ServerTimeMgr::Instance()->SetServerTime(1'800'000'000);
    }
    // The cast narrows the server's clock to 32 bits, to match the model's time fields. The
    // 1,800,000,000 set in SetUp stays below the limit of 2,147,483,647.
    static std::int32_t Now() { return static_cast<std::int32_t>(ServerTimeMgr::Instance()->GetServerTime()); }
    std::shared_ptr<PayPalTrialModel> model_;
};

TEST_F(PayPalTrialTest, TheMainSceneCopiesTheConfigurationWithHoursInWholeSeconds) {
    // The two thresholds arrive in hours and are multiplied by 3600: 1.5 gives 5400 and 0.1 gives
    // 360. As 0.1 has no exact binary form, the conversion must still end on 360 and not on 359.
    // The cooldown of 300 is copied unscaled.
    SetLogin(R"({"type":"S2C_reg_login","conf":{"paypal_trial":{"ads_cooldown_time":300,"ads_daily_limit":5,
        "ads_cooling_time_threshold":0.1,"ads_reduce_time":0.5,"first_redeem_usd":1,"require_friends_count":3,
        "require_online_time":1.5}}})");
    test::CaptureLog log;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneReady);
    EXPECT_EQ(model_->requireOnlineSeconds, 5400);
    EXPECT_EQ(model_->adsCoolingThresholdSeconds, 360);
    EXPECT_EQ(model_->adsCooldownTime, 300);
    EXPECT_EQ(model_->adsDailyLimit, 5);
    EXPECT_FLOAT_EQ(model_->adsReduceTime, 0.5f);
    EXPECT_DOUBLE_EQ(model_->firstRedeemUsd, 1);
    EXPECT_EQ(model_->requireFriendsCount, 3);
    EXPECT_TRUE(log.Contains("[PayPalTrialModel] OnGameStart() conf:"));
}

TEST_F(PayPalTrialTest, WithoutAConfigurationTheFieldsKeepTheirValues) {
    // 77 is a marker no configuration supplies. If it survives the dispatch, the missing block was
    // skipped rather than read as zeros.
    model_->requireOnlineSeconds = 77;
    SetLogin(R"({"type":"S2C_reg_login","conf":{}})");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneReady);
    EXPECT_EQ(model_->requireOnlineSeconds, 77);
}

TEST_F(PayPalTrialTest, TheOnlineConditionIsDoneFromItsMomentOn) {
    struct Case {
        std::int32_t offset;
        std::int32_t done;
    } cases[] = {{1, 0}, {0, 1}, {-10, 1}};
    // The moment itself counts as done: one second ahead gives 0, while the exact second and ten
    // seconds past give 1.
    for (const Case& c : cases) {
        model_->onlineDoneTime = Now() + c.offset;
        EXPECT_EQ(model_->OnlineDoneCount(), c.done) << c.offset;
    }
    EXPECT_EQ(model_->OnlineTargetCount(), 1);
}

TEST_F(PayPalTrialTest, TheTrialIsClosedWithoutAValueOrWithGiftsClosed) {
    // The online time and the friends requirement are met before the loop, so gifts and the redeem
    // value alone decide each row. That is why one expected value serves both IsTrialOpen and
    // CanRedeem.
    model_->onlineDoneTime = Now();
    model_->friends.emplace(3);
    model_->requireFriendsCount = 3;
    struct Case {
        bool gifts;
        double usd;
        bool open;
    } cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        SetInfo(c.gifts ? R"({"basic":{"gifts_switch":true}})" : R"({"basic":{"gifts_switch":false}})");
        model_->firstRedeemUsd = c.usd;
        EXPECT_EQ(model_->IsTrialOpen(), c.open) << c.gifts << " " << c.usd;
        EXPECT_EQ(model_->CanRedeem(), c.open) << c.gifts << " " << c.usd;
    }
}

TEST_F(PayPalTrialTest, WithoutAFriendsListOnlyARequirementOfNoneIsMet) {
    SetInfo(R"({"basic":{"gifts_switch":true}})");
    model_->firstRedeemUsd = 1;
    model_->onlineDoneTime = Now();
    // The friends field is left unset here and counts as 0. A requirement of 1 therefore fails and
    // a requirement of 0 passes, while the trial is open and the online condition is done.
    EXPECT_EQ(model_->FriendCount(), 0);
    model_->requireFriendsCount = 1;
    EXPECT_FALSE(model_->CanRedeem());
    model_->requireFriendsCount = 0;
    EXPECT_TRUE(model_->CanRedeem());
}

TEST_F(PayPalTrialTest, TheFriendsControllerListensOnlyWithItsSwitchOn) {
    for (bool on : {false, true}) {
        // The switch is set before Init, which decides there whether to listen. The off round
        // comes first, and Dispose ends each round, so no listener of this controller carries over
        // into the next.
        InviteSwitches::payPalTrial = on;
        PayPalTrialFriendsUICtrl ctrl;
        ctrl.Init();
        EXPECT_EQ(ctrl.IsStarted(), on);
        EXPECT_EQ(UICtrlDispatcher::Instance().HasListeners(UICtrlMsg::OpenPayPalTrialFriendsUI), on);
        ctrl.Dispose();
    }
}

}  // namespace
}  // namespace tovrane
