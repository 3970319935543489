// The invite controllers and the referral-code pop-up through their messages: the codes they send,
// the wait mask over a request, the server's answers, the claimed cards and the copy and share
// buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/invite/InviteTables.h"
#include "features/invite/InviteUICtrl.h"
#include "features/invite/InvitedRequest.h"
#include "features/invite/NewMakeup_InviteModel.h"
#include "features/invite/NewMakeup_InviteUICtrl.h"
#include "features/invite/ReferralCodeUICtrl.h"
#include "framework/message/ids/AppMsg.h"
#include "net/info/PlayerBalances.h"
#include "tests/features/invite/InviteFixture.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {
namespace {

// The reward for entering a code is `invited_credit`, 500; `credit` is 0 here, so the two cannot
// be confused in a check. The share link ends in `c=` and the invite code is appended to it.
constexpr const char* kLogin = R"({"type":"S2C_reg_login","invite_code":"QWE4RTY","b":false,
    "conf":{"invite":{"credit":0,"USD":0.5,"invited_credit":500},"share_links":{"more":"https://t.example/i?c="}}})";

// Keeps shared pointers to the model and the three controllers next to the registry's own, so the
// tests can call them directly as well as through messages.
class InviteTest : public test::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        model_ = std::make_shared<NewMakeup_InviteModel>();
        rewardsCtrl_ = std::make_shared<NewMakeup_InviteUICtrl>();
        referral_ = std::make_shared<ReferralCodeUICtrl>();
        invite_ = std::make_shared<InviteUICtrl>();
        Modules().RegisterModel(NewMakeup_InviteModel::kName, model_);
        Modules().RegisterUICtrl("NewMakeup_InviteUICtrl", rewardsCtrl_);
        Modules().RegisterUICtrl("ReferralCodeUICtrl", referral_);
        Modules().RegisterUICtrl("InviteUICtrl", invite_);
        // The registrations above come first because `Start` starts what is registered by then.
        // The login answer is filled in afterwards and read when a test needs it.
        Start();
        SetLogin(kLogin);
    }
    // Opens by message and not by a direct call, so the listener is tested too. The returned
    // window is owned by the controller and ends when the pop-up closes.
    ReferralCodeUI& OpenReferral() {
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenReferralCode);
        EXPECT_NE(referral_->Held(), nullptr);
        return *referral_->window;
    }
    // Gives -1 when no window or view exists, which keeps a closed pop-up apart from one on page
    // 0.
    int Page() const { return referral_->window && referral_->window->view ? referral_->window->view->c1->selectedIndex() : -1; }

    std::shared_ptr<NewMakeup_InviteModel> model_;
    std::shared_ptr<NewMakeup_InviteUICtrl> rewardsCtrl_;
    std::shared_ptr<ReferralCodeUICtrl> referral_;
    std::shared_ptr<InviteUICtrl> invite_;
};

// The length alone decides: 6, 8 and 0 characters are refused, 7 pass. The space in `ab c123`
// counts as a character and reaches the server untrimmed.
TEST_F(InviteTest, OnlyASevenCharacterCodeGoesOutAsTypedUnderAMaskWithoutTimeOfItsOwn) {
    struct Case {
        const char* code;
        bool sent;
    } cases[] = {{"abc123", false}, {"abcd1234", false}, {"", false}, {"ab c123", true}};
    for (const Case& c : cases) {
        // The three records carry over from case to case, so they are emptied before each one.
        sent.clear();
        uiMessages.clear();
        waits.clear();
        rewardsCtrl_->SubmitInviterCode(c.code);
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u) << c.code;
            EXPECT_EQ(sent[0], R"({"type":"C2S_invited","data":{"code":"ab c123"}})");
            // The mask is opened with the wait time -1. It is the request that limits the wait, as
            // the test of the lost answer shows.
            EXPECT_EQ(waits, std::vector<float>{-1.0f});
            EXPECT_EQ(model_->lastInviterCode, "ab c123");
        } else {
            EXPECT_TRUE(sent.empty()) << c.code;
            EXPECT_EQ(uiMessages, std::vector<std::string>{"ShowTips:Please input correct code"}) << c.code;
        }
    }
    uiMessages.clear();
    // Answers the request left open by the last case. The mask has to go before anything else is
    // shown, hence the check on the first message.
    Feed(R"({"type":"S2C_invited","data":{"invited":1,"credit":500}})");
    EXPECT_EQ(uiMessages.front(), "HideLoadingMask");
}

// The code has seven characters, so it gets past the length check and the refusal comes from the
// server. `lastInviterCode` must survive it.
TEST_F(InviteTest, ARefusedCodeShowsTheServersTextAndKeepsTheCode) {
    rewardsCtrl_->SubmitInviterCode("ZZZ9999");
    uiMessages.clear();
    Feed(R"({"type":"S2C_invited","err":"invalid code"})");
    EXPECT_EQ(uiMessages.front(), "HideLoadingMask");
    EXPECT_NE(std::find(uiMessages.begin(), uiMessages.end(), "ShowTips:invalid code"), uiMessages.end());
    EXPECT_EQ(model_->lastInviterCode, "ZZZ9999");
}

TEST_F(InviteTest, ALostAnswerLiftsTheMaskAfterFifteenSecondsWithATip) {
    rewardsCtrl_->SubmitInviterCode("ab c123");
    uiMessages.clear();
    // 14.5 s are 145 frames of 0.1 s and the next second adds 10 more. The two checks therefore
    // stand half a second on either side of the 15 s limit, clear of rounding in the summed frame
    // times.
    Seconds(14.5f);
    EXPECT_TRUE(uiMessages.empty());
    Seconds(1.0f);
    EXPECT_EQ(uiMessages, (std::vector<std::string>{"HideLoadingMask", std::string("ShowTips:") + InvitedRequest::kNoAnswerTip}));
}

TEST_F(InviteTest, AClosedConnectionLiftsTheMaskAndNoLaterTipFollows) {
    rewardsCtrl_->SubmitInviterCode("ab c123");
    uiMessages.clear();
    AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
    EXPECT_EQ(uiMessages, std::vector<std::string>{"HideLoadingMask"});
    // Runs past the 15 s limit. Had the closed connection left the timer running, a second hide
    // and the no-answer tip would show up here.
    Seconds(16.0f);
    EXPECT_EQ(uiMessages, std::vector<std::string>{"HideLoadingMask"});
}

// The count is 7 and each card asks for 5, so both are reached and the progress is 7 / 5 = 1.4,
// not cut off at 1. Card 2 is in the server's list and cannot be claimed again, however high the
// count.
TEST_F(InviteTest, CardsAreClaimedFromTheServersListOrThisRunsClaimsAndProgressMayPassOne) {
    SetInfo(R"({"basic":{"gifts_switch":true,"REDEEM_INVITEs":{"INVITE":[{"id":2,"price":5,"cnt":5}]}},
               "invite_wakeup":{"summary":{"count":7}}})");
    InviteVO listed;
    listed.id = 2;
    listed.InviteNum = 5;
    InviteVO open;
    open.id = 3;
    open.InviteNum = 5;
    EXPECT_TRUE(model_->IsClaimed(listed));
    EXPECT_FALSE(model_->CanClaim(listed));
    EXPECT_TRUE(model_->CanClaim(open));
    EXPECT_FLOAT_EQ(model_->GetProgress(open), 1.4f);
    // Marks card 3 as claimed in this run alone; the server's list still holds just card 2, and
    // either source is enough.
    ExchangeCardUtil::ClaimedInviteIds().push_back(3);
    EXPECT_TRUE(model_->IsClaimed(open));
    EXPECT_FALSE(model_->CanClaim(open));
}

// The new login answer switches the functions off. That the open was ignored is read from the log,
// where no line may name the controller.
TEST_F(InviteTest, AClosedFunctionsSwitchIgnoresTheOpen) {
    SetLogin(R"({"type":"S2C_reg_login","conf":{"modules_conf":{"enable_funs":false}}})");
    test::CaptureLog log;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenNewMakeup_InviteUI);
    EXPECT_FALSE(log.Contains("NewMakeup_InviteUICtrl"));
}

TEST_F(InviteTest, GiftsTurningClosedLogTheBlacklistLineOncePerChange) {
    test::CaptureLog log;
    SetInfo(R"({"basic":{"gifts_switch":false}})");
    // `SetInfo` just fills the data; this message makes the controller look at the switch.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged);
    SetInfo(R"({"basic":{"gifts_switch":true}})");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged);
    // Lines are counted because finding the text would not tell one from two. Two changes are
    // reported, closed and then open again, and the second must add nothing.
    int lines = 0;
    for (const auto& line : engine::LogSink::Instance().Lines()) {
        if (line.text.find(NewMakeup_InviteUICtrl::kBlacklistedLog) != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(InviteTest, CopyAndShareGoThroughTheChannelWithTheirEvents) {
    invite_->CopyInviteCode();
    invite_->CopyInviteLink();
    // Asserted before the entries are indexed. Each copy notes two calls, the copy first and its
    // event after it.
    ASSERT_GE(channel().calls.size(), 4u);
    EXPECT_EQ(channel().calls[0], "Copy:QWE4RTY,copy code succeed!");
    EXPECT_EQ(channel().calls[1], "OnEvent:invite_ui_invitecode_copy_btn_click");
    // The link from the login answer with the invite code put straight behind it, without a
    // separator.
    EXPECT_EQ(channel().calls[2], "Copy:https://t.example/i?c=QWE4RTY,copy link succeed!");
    EXPECT_EQ(channel().calls[3], "OnEvent:invite_ui_invite_link_copy_btn_click");
    channel().calls.clear();
    // `b` false: the whitelist's share text, the one that names cash.
    invite_->ShareInvite();
    ASSERT_GE(channel().calls.size(), 2u);
    EXPECT_NE(channel().calls[0].find("Free Cash Rewards"), std::string::npos) << channel().calls[0];
    EXPECT_EQ(channel().calls.back(), "OnEvent:invite_ui_distribution_btn_get_click");
    channel().calls.clear();
    // Differs from the first login in `b`, and it also has no share link; a share must still go
    // out, without the cash wording.
    SetLogin(R"({"type":"S2C_reg_login","invite_code":"QWE4RTY","b":true})");
    invite_->ShareInvite();
    ASSERT_FALSE(channel().calls.empty());
    EXPECT_EQ(channel().calls[0].find("Free Cash Rewards"), std::string::npos) << channel().calls[0];
}

// The pop-up listens on both dispatchers, and each way is tried from a closed state.
TEST_F(InviteTest, TheReferralPopUpOpensOnBothRequestsAndShowsTheCodesDiamonds) {
    for (auto open : {0, 1}) {
        if (open == 0) {
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenReferralCode);
        } else {
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenReferralCodeUI);
        }
        ASSERT_NE(referral_->Held(), nullptr) << open;
        EXPECT_EQ(referral_->window->view->txt_reward->text(), "+ 500");
        // Closed between the rounds; otherwise the window from the first round would satisfy the
        // check in the second.
        referral_->CloseUI({});
    }
    // Without an invite section in the login answer the reward falls back to 0 and the window
    // still opens.
    SetLogin(R"({"type":"S2C_reg_login","conf":{}})");
    OpenReferral();
    EXPECT_EQ(referral_->window->view->txt_reward->text(), "+ 0");
}

TEST_F(InviteTest, AnEmptyReferralCodeShowsTheErrorPageAndSendsNothing) {
    OpenReferral();
    // The context is a temporary that lives until the end of this statement, long enough for the
    // click handlers, which must not keep it.
    referral_->window->view->btn_confirm->onClick.Call(*std::make_unique<ui::EventContext>());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Page(), 1);
    // The click is reported even though the empty code is not sent.
    EXPECT_EQ(channel().calls, std::vector<std::string>{"OnEvent:invite_ui_invite_link_input_btn_click"});
}

// Follows the chain step by step: answer, congratulation, its callback, the reward count, and the
// close when that completes. The test runs the callbacks by hand, so it can look at the state
// between two steps.
TEST_F(InviteTest, AnAcceptedReferralCodeCongratulatesCountsTheDiamondsAndClosesOnce) {
    // 1500 stands for the balance with the reward already in it, so the count has to start at 1500
    // - 500 = 1000 and end at 1500.
    PlayerBalances::Instance().LoadFromLogin(0, 1500);
    OpenReferral();
    // One character is enough here: the seven-character rule belongs to the invite-rewards
    // controller and not to this pop-up.
    referral_->window->view->input_code->SetText("x");
    referral_->SubmitReferralCode(referral_->window->GetInputCode());
    ASSERT_EQ(sent, std::vector<std::string>{R"({"type":"C2S_invited","data":{"code":"x"}})"});
    Feed(R"({"type":"S2C_invited","data":{"invited":1,"credit":500}})");
    ASSERT_EQ(congratulations.size(), 1u);
    EXPECT_EQ(congratulations[0].titleKey, "congratulation_diamond");
    EXPECT_EQ(congratulations[0].amount, 500);
    // The placeholder stays in the text, and the number travels beside it in `amount`.
    EXPECT_EQ(congratulations[0].text, "You've got {0} Diamonds");
    EXPECT_NE(std::find(channel().calls.begin(), channel().calls.end(), "OnEvent:invite_ui_invite_link_input_success"),
              channel().calls.end());
    congratulations[0].callback();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardType, RewardType::diamond);
    EXPECT_DOUBLE_EQ(rewards[0].lastValue, 1000);
    EXPECT_DOUBLE_EQ(rewards[0].newValue, 1500);
    // The pop-up has not yet reported its closing while the reward is still counting; that happens
    // after `onComplete`.
    EXPECT_EQ(popupClosed, 0);
    rewards[0].onComplete();
    EXPECT_EQ(ui, std::vector<std::string>{"CloseCongratulation"});
    EXPECT_EQ(referral_->Held(), nullptr);
    EXPECT_EQ(popupClosed, 1);
}

TEST_F(InviteTest, ARefusedReferralCodeShowsTheErrorPageNotTheServersText) {
    OpenReferral();
    referral_->SubmitReferralCode("bad");
    uiMessages.clear();
    Feed(R"({"type":"S2C_invited","err":"no such code"})");
    EXPECT_EQ(Page(), 1);
    // The invite-rewards controller hears the same answer and shows its text; the pop-up adds none.
    EXPECT_EQ(std::count(uiMessages.begin(), uiMessages.end(), "ShowTips:no such code"), 1);
    // A refusal leaves the pop-up open, so another code can be entered, and no congratulation is
    // raised.
    EXPECT_NE(referral_->Held(), nullptr);
    EXPECT_TRUE(congratulations.empty());
}

// Tries the button and the close message in turn. The counter goes up by one each time, so a close
// that reported twice would be seen at once.
TEST_F(InviteTest, EachWayOfClosingThePopUpReportsOnce) {
    OpenReferral();
    // Held as the stage holds what it clicks: the close frees the window with its button.
    const auto close = referral_->window->view->btn_close;
    close->onClick.Call(*std::make_unique<ui::EventContext>());
    EXPECT_EQ(popupClosed, 1);
    OpenReferral();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseReferralCodeUI);
    EXPECT_EQ(popupClosed, 2);
    // Nothing open: nothing to report.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseReferralCodeUI);
    EXPECT_EQ(popupClosed, 2);
}

}  // namespace
}  // namespace tovrane
