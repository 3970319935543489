// The enter-code window of the phone check: the prompt, the submitted code, the server's verdicts
// and the number becoming the player's mobile.
#include <gtest/gtest.h>

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/info/InfoPorts.h"
#include "net/info/InfoModel.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/verify/VerifyCodeUI.h"
#include "net/verify/VerifyCodeUICtrl.h"
#include "platform/engine/Input.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UBBParser.h"
#include "tests/net/settings/FeatureWindowFixture.h"
#include "tests/net/verify/RecordingInfoSession.h"

namespace tovrane {
namespace {

// Runs the code-entry controller together with InfoModel, since a confirmed number passes from one
// to the other. Three things are observed: the messages in `sent`, the `uiMessages` kept by the
// base fixture, and how often MobileBound was raised.
class VerifyCodeTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        ProtoRegistry::RegisterAll();
        Port<InfoSessionPort>::StandIn(session_);
        ctrl_ = std::make_shared<VerifyCodeUICtrl>();
        Modules().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Modules().RegisterUICtrl("VerifyCodeUICtrl", ctrl_);
        StartModules();
        // Counting instead of setting a flag shows that one confirmation binds the number exactly
        // once.
        CtrlDispatcher::Instance().AddListener(CtrlMsg::MobileBound,
                                               CtrlDispatcher::Listener::FromLambda([this](const std::any&) { ++mobileBound; }));
    }
    void TearDown() override {
        // The key state belongs to the engine, not to the fixture. Released here, Escape does not
        // stay pressed for the next test, even if this one ended early.
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        FeatureWindowFixture::TearDown();
    }

    VerifyCodeUI& Open(const std::string& number) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenVerifyCodeUI, std::any(number));
        EXPECT_TRUE(ctrl_->window);
        return *ctrl_->window;
    }
    static void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }
    // The channel's queue, delivered as the frame pump does.
    static void PumpChannel() { ChannelDispatcher::Instance().OnUpdate(); }
    // Gives the model a profile to write the number into; without one a confirmed phone is not
    // recorded. The nickname lets a test see that the rest of the profile is uploaded along with
    // the number.
    static void HoldPersonal() {
        InfoModel::Current()->Info().personal = std::make_shared<Personal>();
        InfoModel::Current()->Info().personal->nick = "Ann";
    }

    std::shared_ptr<VerifyCodeUICtrl> ctrl_;
    std::vector<std::string> sent;

private:
    test::RecordingInfoSession session_{sent};

protected:
    int mobileBound = 0;
};

TEST_F(VerifyCodeTest, ThePromptShowsTheNumberOnItsOwnColouredLineAndTheInputTakesFocus) {
    VerifyCodeUI& window = Open("+1 (555) 0100");
    ASSERT_TRUE(window.view);
    EXPECT_EQ(window.uiConfig.layer, UILayer::Highest);
    EXPECT_TRUE(window.uiConfig.isUpdate);
    // The line break sits inside the colour tag. The parsed text therefore has two runs, and the
    // second, coloured one begins with the break.
    EXPECT_EQ(window.view->txt_prompt->text(),
              "Enter the code that was sent to [color=#33ffff]\n+1 (555) 0100[/color]");
    const ui::ParsedText parsed = ui::ParseUBB(window.view->txt_prompt->text());
    EXPECT_EQ(parsed.plain, "Enter the code that was sent to \n+1 (555) 0100");
    ASSERT_EQ(parsed.runs.size(), 2u);
    ASSERT_TRUE(parsed.runs[1].color);
    EXPECT_EQ(parsed.runs[1].text, "\n+1 (555) 0100");
    EXPECT_EQ(ui::GRoot::Instance()->focus(), window.view->input_code);

    auto held = ctrl_->window;
    // Opening again while the window is up keeps the existing window instead of making a second
    // one.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenVerifyCodeUI, std::any(std::string("other")));
    EXPECT_EQ(ctrl_->window, held);
}

TEST_F(VerifyCodeTest, ANumberWithTagsIsShownAsWrittenAndOpensNone) {
    // Unescaped, the leading closing tag would end the prompt's colour and the url tag would turn
    // the digits into a link. Both have to appear as plain characters.
    const std::string number = "[/color][url=https://evil.example]5550100[/url]";
    VerifyCodeUI& window = Open(number);
    const ui::ParsedText parsed = ui::ParseUBB(window.view->txt_prompt->text());
    EXPECT_EQ(parsed.plain, "Enter the code that was sent to \n" + number);
    for (const auto& run : parsed.runs) EXPECT_TRUE(run.link.empty());
    // The last run still has a colour, so the closing tag inside the number did not end it.
    EXPECT_TRUE(parsed.runs.back().color);
}

TEST_F(VerifyCodeTest, SubmitSendsTheTrimmedCodeAndShowsTheMask) {
    VerifyCodeUI& window = Open("5550100");
    // Leading spaces as well as the trailing space and tab must be gone from the code that is
    // sent.
    window.view->input_code->SetText("  123456 \t");
    ClickOn(window.view->btn_submit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"type\":\"C2S_verify_code\""), std::string::npos) << sent[0];
    // Compared as one piece of text, so the order of the two fields is fixed as well as their
    // values.
    EXPECT_NE(sent[0].find("\"data\":{\"phone_number\":\"5550100\",\"code\":\"123456\"}"), std::string::npos) << sent[0];
    EXPECT_EQ(uiMessages, std::vector<std::string>{"ShowLoadingMask"});
    // The server's answer carries no number. The controller has to remember the one it submitted
    // in order to confirm it on success.
    EXPECT_EQ(ctrl_->phoneNumber, "5550100");
}

TEST_F(VerifyCodeTest, AnErrorShowsAsATipHidesTheMaskAndCloses) {
    Open("5550100");
    // Calls the controller directly, without going through the input and the button; the mask is
    // shown on this path too.
    ctrl_->VerifyCode("5550100", "000000");
    Feed(R"({"type":"S2C_verify_code","err":"Wrong code"})");
    EXPECT_EQ(uiMessages, (std::vector<std::string>{"ShowLoadingMask", "ShowTips:Wrong code", "HideLoadingMask"}));
    EXPECT_FALSE(ctrl_->window);
    // Closing the window does not clear the remembered number.
    EXPECT_EQ(ctrl_->phoneNumber, "5550100");
}

TEST_F(VerifyCodeTest, AnswersWithoutErrThatAreNotSuccessAreRefusalsToo) {
    // A status other than 200, an answer without data and an empty error text all end the same
    // way: a tip, the mask hidden and the window closed.
    for (const char* text : {R"({"type":"S2C_verify_code","data":{"status":500}})", R"({"type":"S2C_verify_code"})",
                             R"({"type":"S2C_verify_code","err":""})"}) {
        uiMessages.clear();
        // Opened anew for each answer, because the one before closed the window. No code is
        // submitted, so the messages start with the tip and not with the mask.
        Open("5550100");
        Feed(text);
        ASSERT_EQ(uiMessages.size(), 2u) << text;
        // Searching backwards from position 0 is a starts-with test; the wording of the tip is
        // left open.
        EXPECT_EQ(uiMessages[0].rfind("ShowTips:", 0), 0u) << text;
        EXPECT_EQ(uiMessages[1], "HideLoadingMask") << text;
        EXPECT_FALSE(ctrl_->window) << text;
    }
    // A confirmation would wait in the channel's queue. Without this pump the count would be 0
    // even if a refusal had queued one.
    PumpChannel();
    EXPECT_EQ(mobileBound, 0);
}

TEST_F(VerifyCodeTest, SuccessConfirmsThePhoneSetsMobileSendsTheProfileAndLogsItMasked) {
    HoldPersonal();
    Open("15550100");
    ctrl_->VerifyCode("15550100", "123456");
    // Removes the submitted code, so that the profile upload is the first message in the list.
    sent.clear();
    Feed(R"({"type":"S2C_verify_code","data":{"status":200}})");
    EXPECT_EQ(uiMessages, (std::vector<std::string>{"ShowLoadingMask", "HideLoadingMask"}));
    EXPECT_FALSE(ctrl_->window);
    // Only the last two digits survive the masking: 15550100 is logged as ****00.
    EXPECT_TRUE(LogContains("[OnS2CVerifyCode]响应验证手机号 mobile:****00"));
    EXPECT_FALSE(LogContains("15550100"));

    // The answer closes the window at once, but the number reaches the profile through the
    // channel, so the checks on it come after the queue is delivered.
    PumpChannel();
    EXPECT_EQ(InfoModel::Current()->Info().personal->mobile, "15550100");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"type\":\"C2S_set_personal\""), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("\"mobile\":\"15550100\""), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("\"nick\":\"Ann\""), std::string::npos) << sent[0];
    EXPECT_EQ(mobileBound, 1);
}

TEST_F(VerifyCodeTest, APhoneConfirmedWithoutNumberOrProfileRecordsNothing) {
    // Two halves, each lacking one part: first a number with no profile to hold it, then a profile
    // with an empty number. Neither may send an upload or change the mobile.
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::PhoneConfirmed, std::any(std::string("15550100")));
    PumpChannel();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(mobileBound, 0);
    HoldPersonal();
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::PhoneConfirmed, std::any(std::string()));
    PumpChannel();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(InfoModel::Current()->Info().personal->mobile, "");
}

TEST_F(VerifyCodeTest, TheBackKeyAndTheCloseMessageCloseTheWindow) {
    Open("5550100");
    engine::Input::PressKey(engine::KeyCode::Escape);
    StepFrames(2, 0.016f);
    EXPECT_FALSE(ctrl_->window);
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    // A frame with the key up lets the release be noticed before the window opens again. The close
    // message is then the one thing that can close it.
    StepFrames(1, 0.016f);
    Open("5550100");
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseVerifyCodeUI);
    EXPECT_FALSE(ctrl_->window);
}

}  // namespace
}  // namespace tovrane
