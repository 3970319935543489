// The account-entry step (its checks, the hint, confirm held while the request is in flight, the
// close on the pipeline's message) and the success and rules windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/Exchange_CommonCtrl.h"
#include "economy/exchange/Exchange_CommonModel.h"
#include "economy/exchange/RedeemSessionPort.h"
#include "economy/procedure/ExchangeEmail_CommonUICtrl.h"
#include "economy/procedure/ExchangeSuccess_CommonUI.h"
#include "net/info/InfoModel.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "services/ui/HeldWindow.h"
#include "tests/net/settings/FeatureWindowFixture.h"

namespace tovrane::test {
namespace {

using Texts = std::vector<std::string>;
using EmailStep = ExchangeEmailStep;

// The order of the checks decides the tip: blank first, then unequal, then not an email. So "x"
// against a valid address is NOT EQUAL, and two equal "x" entries fail when the email check is on
// but pass when it is off.
TEST(ExchangeEmailStepTest, ConfirmTipsFollowTheEntries) {
    struct Case {
        const char* first;
        const char* second;
        bool check;
        std::string tip;
        bool acceptable;
    };
    const Case cases[] = {
        {"", "a@b.com", true, EmailStep::kBlank, false},
        {"a@b.com", "", false, EmailStep::kBlank, false},
        {"x", "x", true, EmailStep::kNotEmail, false},
        {"a@b.com", "x", true, EmailStep::kNotEqual, false},
        {"x", "a@b.com", true, EmailStep::kNotEqual, false},
        {"A@B.COM", "A@B.COM", true, "", true},
        {"x", "x", false, "", true},
        {"x", "y", false, EmailStep::kNotEqual, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmailStep::CommonTip(c.first, c.second, c.check), c.tip) << c.first << " | " << c.second;
        EXPECT_EQ(EmailStep::CommonAcceptable(c.first, c.second, c.check), c.acceptable) << c.first << " | " << c.second;
    }
    const std::string eleven = "08123456789";
    const std::string ten = "0812345678";
    struct Phone {
        std::string first, second, tip;
        bool acceptable;
    };
    // Length is checked before equality: eleven against ten characters is NOT RIGHT, while two
    // different entries of eleven are NOT EQUAL. Ten characters twice count as acceptable and
    // still get a tip, so the two answers must not be used for one another. The entry ending in é
    // has eleven characters but more bytes, which shows that characters are counted.
    for (const Phone& c : {Phone{eleven, eleven, "", true}, Phone{ten, ten, EmailStep::kNotRight, true},
                           Phone{eleven, ten, EmailStep::kNotRight, false}, Phone{eleven, "08123456780", EmailStep::kNotEqual, false},
                           Phone{"", eleven, EmailStep::kBlank, false}, Phone{"0812345678é", "0812345678é", "", true}}) {
        EXPECT_EQ(EmailStep::IndonesiaTip(c.first, c.second), c.tip) << c.first << " | " << c.second;
        EXPECT_EQ(EmailStep::IndonesiaAcceptable(c.first, c.second), c.acceptable) << c.first << " | " << c.second;
    }
}

// Runs the real windows, controllers and pipeline with a session that sends nothing. A redeem
// stays in flight until the test completes its task by hand.
class ExchangeWindowsTest : public FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        ProtoRegistry::RegisterAll();
        Port<RedeemSessionPort>::StandIn(session_);
        // The controllers are kept here as well as registered, so that a test can look at the
        // windows and the request they hold.
        entry_ = std::make_shared<ExchangeEmail_CommonUICtrl>();
        success_ = std::make_shared<ExchangeSuccess_CommonUICtrl>();
        rules_ = std::make_shared<ExchangeRule_CommonUICtrl>();
        Modules().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Modules().RegisterModel("Exchange_CommonModel", std::make_shared<Exchange_CommonModel>());
        Modules().RegisterCtrl("Exchange_CommonCtrl", std::make_shared<Exchange_CommonCtrl>());
        Modules().RegisterUICtrl("ExchangeEmail_CommonUICtrl", entry_);
        Modules().RegisterUICtrl("ExchangeSuccess_CommonUICtrl", success_);
        Modules().RegisterUICtrl("ExchangeRule_CommonUICtrl", rules_);
        StartModules();
    }

    // Cost and amount are equal, so no rest is left to charge after the redeem.
    static ExchangeRequest Request() {
        auto r = std::make_shared<ExchangeData_Common>();
        r->isReal = true;
        r->amount = Money::FromCents(300);
        r->cost = Money::FromCents(300);
        r->cardType = CardType_Common::PayPal;
        r->exchangeType = ExchangeType_Common::Invite;
        return r;
    }
    // The reference is good while the step is open. After a close, test entry_->commonWindow
    // instead of using it.
    ExchangeEmail_CommonUI& OpenEntry(const ExchangeRequest& request) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeEmail, std::any(request));
        EXPECT_TRUE(entry_->commonWindow);
        return *entry_->commonWindow;
    }

    std::shared_ptr<ExchangeEmail_CommonUICtrl> entry_;
    std::shared_ptr<ExchangeSuccess_CommonUICtrl> success_;
    std::shared_ptr<ExchangeRule_CommonUICtrl> rules_;
    // One task for each redeem asked for, in order; its size shows how many times confirm got
    // through.
    std::vector<RpcTaskPtr> tasks;

private:
    struct Session final : RedeemSessionPort {
        explicit Session(ExchangeWindowsTest& f) : f(f) {}
        RpcTaskPtr SendRpcTask(BaseC2SJsonProto&) override {
            f.tasks.push_back(RpcTask::Make());
            return f.tasks.back();
        }
        std::string Mobile() override { return {}; }
        ExchangeWindowsTest& f;
    };
    Session session_{*this};
};

TEST_F(ExchangeWindowsTest, TheEntryShowsTheRequestAndTheHintFollowsTheEntries) {
    auto request = Request();
    request->email = "a@b.com";
    request->defaultText = "Your PayPal account";
    request->isCheckEmail = true;
    auto& window = OpenEntry(request);
    ASSERT_TRUE(window.view);
    // The request's email fills both entries, so a known account can be confirmed without typing.
    EXPECT_EQ(window.view->input_first->text(), "a@b.com");
    EXPECT_EQ(window.view->input_second->text(), "a@b.com");
    EXPECT_EQ(window.view->input_first->prompt(), "[color=#666666]Your PayPal account[/color]");
    EXPECT_EQ(window.view->input_second->prompt(), window.view->input_first->prompt());
    EXPECT_EQ(window.view->txt_value->text(), "$3");
    EXPECT_FALSE(window.view->txt_hint->visible());
    EXPECT_EQ(window.view->ldr_icon->url(), ExchangeCardUtil::CardImagePath(ExchangeCardUtil::ImageKind::SmallCardIcon,
                                                                              CardType_Common::PayPal));

    // Still a valid address but one letter short of the first entry, so it is the difference that
    // brings up the hint. The hint is read after a step, which gives the window a frame to update.
    window.view->input_second->SetText("a@b.co");
    Step(0.1f);
    EXPECT_TRUE(window.view->txt_hint->visible());
    ClickOn(window.view->btn_confirm_);
    // The entries are now both unequal and blank, and the blank tip wins.
    window.view->input_first->SetText("");
    ClickOn(window.view->btn_confirm_);
    EXPECT_EQ(uiMessages, (Texts{"ShowTips:NOT EQUAL", "ShowTips:IS BLANK"}));
    EXPECT_TRUE(tasks.empty());

    // A second open, or one without a request, changes nothing.
    auto* held = entry_->commonWindow.get();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeEmail, std::any(Request()));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeEmail);
    EXPECT_EQ(entry_->commonWindow.get(), held);
    EXPECT_EQ(entry_->request, request);
}

// Confirm sends once and is held off until the answer; the step closes on the pipeline's close
// message, not on the answer itself.
TEST_F(ExchangeWindowsTest, ConfirmIsHeldWhileTheRequestIsInFlightAndThePipelineClosesTheStep) {
    auto request = Request();
    int callbacks = 0;
    request->exchangeCallback = [&callbacks](bool, const std::string&) { ++callbacks; };
    auto& window = OpenEntry(request);
    window.view->input_first->SetText("c@d.com");
    window.view->input_second->SetText("c@d.com");
    ClickOn(window.view->btn_confirm_);
    // The button is read after a frame has passed. The second click below then adds no task.
    Step(0.1f);
    EXPECT_FALSE(window.view->btn_confirm_->touchable());
    ClickOn(window.view->btn_confirm_);
    ASSERT_EQ(tasks.size(), 1u);
    // The confirmed account is written back into the request.
    EXPECT_EQ(request->email, "c@d.com");

    // Completing the task runs the pipeline to its end without another step: callback, close
    // message and success window. The window reference taken above is no longer valid after this.
    tasks[0]->Complete(ProtoCodec::ReadServerText(R"({"type":"S2C_redeem_invite","data":{}})"));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(entry_->commonWindow) << "closed on 200003";
    EXPECT_FALSE(entry_->request);
    ASSERT_TRUE(success_->window) << "opened on 200004";
}

// The Indonesia window (chosen for that country) binds its own children and checks the number.
TEST_F(ExchangeWindowsTest, TheIndonesiaWindowTakesElevenCharactersTwice) {
    auto request = Request();
    request->email = "08123456789";
    // Opened directly, because the open message would choose the window by country and this test
    // sets none.
    ASSERT_TRUE(HeldWindow::Open(entry_->indonesiaWindow, std::any(request), entry_.get()));
    auto& window = *entry_->indonesiaWindow;
    ASSERT_TRUE(window.view);
    // Both entry windows go by the same UI name.
    EXPECT_EQ(window.uiName, "ExchangeEmail_CommonUI");
    EXPECT_EQ(window.view->input_second->text(), "08123456789");
    EXPECT_EQ(window.view->txt_value->text(), "$3");
    window.view->input_first->SetText("0812345678");
    window.view->input_second->SetText("0812345678");
    // Two equal entries of ten characters count as acceptable, but confirm goes by the tip, so
    // nothing is sent.
    ClickOn(window.view->btn_confirm_);
    EXPECT_EQ(uiMessages, (Texts{"ShowTips:NOT RIGHT"}));
    EXPECT_TRUE(tasks.empty());
    window.view->input_first->SetText("08123456789");
    window.view->input_second->SetText("08123456789");
    ClickOn(window.view->btn_confirm_);
    EXPECT_EQ(tasks.size(), 1u);
    // The same close message serves this window too, even with its redeem still unanswered.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseExchangeEmail);
    EXPECT_FALSE(entry_->indonesiaWindow);
}

TEST_F(ExchangeWindowsTest, TheSuccessWindowOpensOnlyWithARequestAndRunsItsEndCallbackOnceAtClose) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeSuccess);
    EXPECT_FALSE(success_->window);

    auto request = Request();
    int ends = 0;
    // When a value function is set its text is shown as it is, in place of the request's amount of
    // 300 cents.
    request->valueFunc = [] { return std::string("MX$ 200.00"); };
    request->endCallback = [&ends] { ++ends; };
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeSuccess, std::any(request));
    ASSERT_TRUE(success_->window && success_->window->view);
    EXPECT_EQ(success_->window->view->txt_value->text(), "MX$ 200.00");
    auto* held = success_->window.get();
    // While the window is open another request is ignored, so the first one's end callback is the
    // one that runs at close.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeSuccess, std::any(Request()));
    EXPECT_EQ(success_->window.get(), held);

    ClickOn(success_->window->view->btn_close_);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(success_->window);
    // With the window already gone, a further close message must not run the callback again.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseExchangeSuccess);
    EXPECT_EQ(ends, 1);

    // Without an end callback it just closes.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeSuccess, std::any(Request()));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseExchangeSuccess);
    EXPECT_FALSE(success_->window);
}

TEST_F(ExchangeWindowsTest, TheRulesWindowOpensAndItsCloseButtonClosesIt) {
    // Unlike the success window, this one opens without a request.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeRule);
    ASSERT_TRUE(rules_->window && rules_->window->view);
    ClickOn(rules_->window->view->btn_close);
    EXPECT_FALSE(rules_->window);
}

}  // namespace
}  // namespace tovrane::test
