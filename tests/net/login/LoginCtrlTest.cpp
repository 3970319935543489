// What the login controller does with each kind of reply: success, a wait the server asks for,
// forced and optional updates, and an unknown error.
#include <gtest/gtest.h>

#include "framework/time/ServerTimeMgr.h"
#include "net/login/AppUpdateNotice.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginModules.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/native/Reachability.h"
#include "services/module/BaseModel.h"
#include "services/table/JsonConfigParser.h"
#include "tests/net/login/LoginTestSupport.h"
#include "tests/support/ScriptedLogin.h"

namespace tovrane::test {
namespace {

using Strings = std::vector<std::string>;

// Plays the server's part against the login controller and checks the effects in the model, the
// session state and the recorded messages, prompts and log lines. OnConnected sends the request
// and Answer delivers the reply, though several tests call Answer alone because the controller
// also handles a reply without a request before it. The controller remembers earlier successes
// within a test, so a second one is raised as a re-login with its count. Waits pass only through
// StepFrames, which makes their length exact.
constexpr std::string_view kSuccess = R"({"type":"S2C_reg_login","data":{"uid":"u-100","login_cnt":1,"login_days":1,
    "now":1704067300,"invite_code":"INV7","conf_hash":"c0ffee",
    "conf":{"daily_free":3,"modules_conf":{"enable_funs":false},"ads":{"unit":"a"}}}})";

class LoginCtrlTest : public LoginFixture {};

TEST_F(LoginCtrlTest, SuccessFillsTheModelSetsTheClockAndRaisesTheMessagesInOrder) {
    Strings calls;
    test::LoginChannel().channelCall = [&](std::string_view call, const std::string& text) {
        // Name and argument are joined into one string, so a single list proves the calls, their
        // arguments and their order.
        calls.push_back(std::string(call) + ":" + text);
    };
    login->OnConnected();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(WSNetMgr::Instance()->GetState(), LoginState::Logining);
    Answer(kSuccess);

    EXPECT_EQ(WSNetMgr::Instance()->GetState(), LoginState::LoginSuccess);
    EXPECT_TRUE(OnlineState::isLoggedIn);
    ASSERT_TRUE(model->loginData);
    // The checks from here follow the fields of kSuccess: login_days 1 makes it the first login
    // day, and enable_funs false switches the functions off.
    EXPECT_EQ(model->loginData->uid, "u-100");
    EXPECT_TRUE(model->isFirstLoginDay);
    EXPECT_FALSE(model->IsFunctionsEnabled());
    // The session start comes from the fixture's start time, cut from milliseconds to seconds,
    // while the server clock on the next line takes the reply's now.
    EXPECT_EQ(model->sessionStartTime, kStartUnixMs / 1000);
    EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), 1704067300);
    // The order matters to listeners: the data message comes before the success message, and the
    // time message comes last.
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginDataReceived", "LoginSucceeded", "ServerTimeUpdated"}));
    EXPECT_EQ(calls, (Strings{"sendUID:u-100", "onProfileSignIn:INV7", R"(setAdConfig:{"unit":"a"})"}));
    EXPECT_EQ(LoginCtrl::CurrentUser().uid, "u-100");
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginLocalCache::kOperationConfigHashKey), "c0ffee");
    EXPECT_EQ(LoginLocalCache::GetLocalUid(), "u-100");
    // The uid must not be readable in the stored preference, although GetLocalUid returns it in
    // plain form.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginLocalCache::kLocalUidKey).find("u-100"), std::string::npos);
}

TEST_F(LoginCtrlTest, TheUidIsCachedOnceAndModelKeysCarryTheLoggedInOne) {
    Answer(kSuccess);
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"u-200","now":1704067400}})");
    // The cached uid stays with the first account, while CurrentUser follows the latest reply.
    // Code must not treat the two as the same value.
    EXPECT_EQ(LoginLocalCache::GetLocalUid(), "u-100");
    EXPECT_EQ(LoginCtrl::CurrentUser().uid, "u-200");
    // Passed as a function, so the uid can be looked up when a key is built. The key is M_, the
    // model name and that uid, here u-200.
    BaseModel::SetUidSource([] { return LoginCtrl::CurrentUser().uid; });
    EXPECT_EQ(model->GetDataKey(), "M_LoginModel_u-200");
    EXPECT_FALSE(LogHas("u-100"));
}

TEST_F(LoginCtrlTest, SecondLoginIsAReloginWithItsCount) {
    login->OnConnected();
    Answer(kSuccess);
    ctrlMsgs.clear();
    login->OnConnected();
    Answer(kSuccess);
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginDataReceived", "ReloginSucceeded 2", "ServerTimeUpdated"}));
}

TEST_F(LoginCtrlTest, MustDelayBlocksConnectsForTheRoundedUpWaitThenEnds) {
    login->OnConnected();
    Answer(R"({"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":{"must_delay":2.1}})");
    EXPECT_EQ(WSNetMgr::Instance()->GetState(), LoginState::LoginFailed_MustDelay);
    // The 2.1 s in the reply round up to 3, and the message carries the rounded number.
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginMustDelay 3"}));
    EXPECT_TRUE(login->isDelayLogin);
    // Refused because of the standing wait; the log line names that reason.
    EXPECT_FALSE(login->ConnectLogin());
    EXPECT_TRUE(LogHas("[LoginCtrl]ConnectLogin Fail: Need DelayLogin"));
    EXPECT_FALSE(OnlineState::isLoggedIn);

    // At 2.8 s the wait must still stand, which rules out both a wait of 2 s and the raw 2.1 s.
    // Two more frames make 3.2 s, past the 3 s.
    StepFrames(14, 0.2f);  // 2.8 s
    EXPECT_TRUE(login->isDelayLogin);
    StepFrames(2, 0.2f);
    EXPECT_FALSE(login->isDelayLogin);
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginMustDelay 3", "LoginDelayOver"}));
    EXPECT_TRUE(LogHas("[LoginCtrl]ConnectLogin\n") || LogHas("[LoginCtrl]ConnectLogin"));
}

TEST_F(LoginCtrlTest, AWaitTheServerCannotMeanIsNoCrash) {
    for (const char* delay : {"-4", "1e300", "0"}) {
        ctrlMsgs.clear();
        // The number is pasted in as raw JSON text. 1e300 fits no integer type, so it cannot be
        // converted to whole seconds without a bound, and the negative value and zero must also
        // still raise the message.
        Answer(std::string(R"({"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":{"must_delay":)") + delay + "}}");
        ASSERT_FALSE(ctrlMsgs.empty()) << delay;
        EXPECT_NE(ctrlMsgs[0].find("LoginMustDelay"), std::string::npos);
        // Lifts the wait so that the next value starts without one standing.
        login->isDelayLogin = false;
    }
}

TEST_F(LoginCtrlTest, MustUpdateOpensTheForcedPrompt) {
    Answer(R"({"type":"S2C_reg_login","err":"MUST UPDATE","data":{"update":{"must":true,"ver":"2.0.0"}}})");
    EXPECT_EQ(uiMsgs, (Strings{"ForcedUpdatePrompt"}));
    // The login stops here: the update is marked as pending and no controller message goes out.
    EXPECT_TRUE(login->isUpdatePending);
    EXPECT_FALSE(OnlineState::isLoggedIn);
    EXPECT_TRUE(ctrlMsgs.empty());
}

TEST_F(LoginCtrlTest, MustUpdateWithoutAnOfferDoesNothingFurther) {
    // The data block is present but has no update in it, so there is nothing to prompt with.
    Answer(R"({"type":"S2C_reg_login","err":"MUST UPDATE","data":{}})");
    EXPECT_TRUE(uiMsgs.empty());
    EXPECT_TRUE(ctrlMsgs.empty());
}

TEST_F(LoginCtrlTest, OptionalUpdateWaitsForTheDeclineAtStartUpButNotOnARelogin) {
    OptionalUpdateRequest offered;
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OptionalUpdatePrompt,
                                             UICtrlDispatcher::Listener::FromLambda([&](const std::any& p) {
                                                 // The pointer form of any_cast gives null for
                                                 // another payload type instead of throwing. The copy
                                                 // in offered keeps the continuation usable after the
                                                 // dispatch has ended.
                                                 if (auto* r = std::any_cast<OptionalUpdateRequest>(&p)) offered = *r;
                                             }));
    constexpr std::string_view reply =
        R"({"type":"S2C_reg_login","data":{"uid":"u-1","update":{"must":false,"ver":"1.9"}}})";
    Answer(reply);
    EXPECT_EQ(uiMsgs, (Strings{"OptionalUpdatePrompt"}));
    EXPECT_TRUE(ctrlMsgs.empty());
    ASSERT_TRUE(offered.continuation);
    // Calling the continuation is the decline. It completes the held login, so the three usual
    // messages appear only now.
    offered.continuation();
    EXPECT_FALSE(login->isUpdatePending);
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginDataReceived", "LoginSucceeded", "ServerTimeUpdated"}));

    uiMsgs.clear();
    ctrlMsgs.clear();
    login->OnConnected();  // the next login is a re-login
    // The same reply as before, but on a re-login it raises no prompt and completes directly.
    Answer(reply);
    EXPECT_TRUE(uiMsgs.empty());
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginDataReceived", "ReloginSucceeded 2", "ServerTimeUpdated"}));
}

TEST_F(LoginCtrlTest, AnUnknownErrorIsReportedAndTheClientCanRetry) {
    login->OnConnected();
    Answer(R"({"type":"S2C_reg_login","err":"SERVER BUSY"})");
    EXPECT_EQ(messageBoxes, (Strings{"Login server error!"}));
    EXPECT_TRUE(LogHas("[LoginCtrl]Login Resp Error: SERVER BUSY"));
    // An unknown error leaves the state at Logining and starts no wait, so the next OnConnected
    // can go ahead.
    EXPECT_EQ(WSNetMgr::Instance()->GetState(), LoginState::Logining);
    EXPECT_FALSE(login->isDelayLogin);
    login->OnConnected();
    Answer(kSuccess);
    // The failed attempt is not counted, so this is LoginSucceeded and not a re-login.
    EXPECT_EQ(ctrlMsgs, (Strings{"LoginDataReceived", "LoginSucceeded", "ServerTimeUpdated"}));
}

TEST_F(LoginCtrlTest, AReplyWithoutConfKeepsTheCachedConfiguration) {
    Answer(kSuccess);
    login->OnConnected();
    // One request, because the first answer was delivered without OnConnected.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].data->conf_hash, "c0ffee");
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"u-100","conf_hash":"c0ffee"}})");
    ASSERT_TRUE(model->loginData->conf);
    // The second reply names the hash but brings no conf, so the 3 and the disabled functions come
    // from the configuration cached by kSuccess.
    EXPECT_EQ(model->loginData->conf->daily_free, 3);
    EXPECT_FALSE(model->IsFunctionsEnabled());
}

TEST_F(LoginCtrlTest, TheReplysProfileAndBalancesReachThePlayerInfo) {
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"u-1","personal":{"nick":"Ann"},"basic":{"USD":2.5},
        "extra_fields":{"invite":{"count":4}}}})");
    ASSERT_TRUE(infoModel->Info().personal);
    EXPECT_EQ(infoModel->Info().personal->nick, "Ann");
    ASSERT_NE(infoModel->GetBasic(), nullptr);
    EXPECT_DOUBLE_EQ(infoModel->GetBasic()->USD, 2.5);
    // The invite block sits under extra_fields in the reply but directly on the player info.
    ASSERT_TRUE(infoModel->Info().invite);
}

TEST_F(LoginCtrlTest, MissingModulesConfLeavesFunctionsEnabled) {
    // Enabled is the default before any reply, and a conf without modules_conf does not change it;
    // the explicit false in kSuccess does.
    EXPECT_TRUE(model->IsFunctionsEnabled());
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"u-1","conf":{"daily_free":1}}})");
    EXPECT_TRUE(model->IsFunctionsEnabled());
}

TEST_F(LoginCtrlTest, NoNetworkAtConnectReportsTheFailure) {
    bool failed = false;
    AppDispatcher::Instance().AddListener(AppMsg::LoginConnectFailed,
                                          AppDispatcher::Listener::FromLambda([&](const std::any&) { failed = true; }));
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    EXPECT_FALSE(login->ConnectLogin());
    EXPECT_TRUE(failed);
    // Reachability is set through a static call and would stay unreachable for later tests.
    native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(LoginCtrlTest, ATableThatDoesNotParseLeavesTheSessionInItsConfigParseErrorState) {
    LoginModules::Register();
    // Sets a state other than the expected one, so the check proves that the parse error changed
    // it.
    WSNetMgr::Instance()->SetState(LoginState::Logining);
    JsonConfigParser::ReportParseError();
    EXPECT_EQ(WSNetMgr::Instance()->GetState(), LoginState::ConfigParseError);
}

}  // namespace
}  // namespace tovrane::test
