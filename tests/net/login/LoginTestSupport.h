/*
 * Hooks and listeners are put in place before the modules are initialised, so whatever these send
 * while starting is already recorded. A test then drives the login controller directly, feeds it
 * server replies through Answer, and compares the recorded lists. What goes out passes through one
 * send hook, which sendOk can make fail. TearDown disposes the modules before the base fixture is
 * taken down.
 */
#pragma once
// One fixture for the login tests: the login model and both controllers live and initialised, the
// sends caught (the heartbeat and the login request), the controller messages recorded in order,
// the test cipher key, and every hook emptied afterwards.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/login/HeartBeatCtrl.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoRecords.h"
#include "net/session/LoginState.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "services/module/ModuleMgr.h"
#include "tests/support/ScriptedLogin.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {

// Any connection the login starts goes to a loopback port that refuses it.
class LoginFixture : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        UseServers({"ws://127.0.0.1:" + std::to_string(LoopbackWsServer::UnusedPort())});
        // These flags are static and would carry a login over from an earlier test; TearDown
        // clears them again.
        OnlineState::isLoggedIn = false;
        OnlineState::isMainSceneShown = false;
        test::LoginSession().immediateSend = [this](const BaseC2SJsonProto& message) {
            // A refused send returns before anything is recorded, so the lists hold only messages
            // reported as sent.
            if (!sendOk) return false;
            sentTypes.push_back(message.type);
            // Other messages leave just their type. A login request is copied, since the reference
            // is good only for this call, and its text is kept too, because members omitted from
            // the JSON cannot be seen in the record.
            if (const auto* login = dynamic_cast<const C2S_reg_login*>(&message)) {
                logins.push_back(*login);
                loginTexts.push_back(LoginText(*login));
            }
            return true;
        };
        test::LoginChannel().showMessageBox = [this](const std::string& text) { messageBoxes.push_back(text); };
        // Begin and end go into the same list, so a test can check their order as well as their
        // names.
        test::LoginChannel().beginTimedEvent = [this](const std::string& name) { timed.push_back("begin " + name); };
        test::LoginChannel().endTimedEvent = [this](const std::string& name, std::int64_t, bool) {
            timed.push_back("end " + name);
        };
        for (CtrlMsgId id : {CtrlMsg::LoginDataReceived, CtrlMsg::LoginSucceeded, CtrlMsg::LoginMustDelay,
                             CtrlMsg::LoginDelayOver, CtrlMsg::ReloginSucceeded, CtrlMsg::ServerTimeUpdated}) {
            // The id is captured by value because the listener outlives the loop variable.
            CtrlDispatcher::Instance().AddListener(id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                std::string entry(MsgName(id));
                // An int32 payload is appended to the name: 5 sent with LoginMustDelay gives
                // "LoginMustDelay 5". For a payload of another type, or none, the cast yields null
                // and the bare name is recorded.
                if (const auto* n = std::any_cast<std::int32_t>(&p)) entry += " " + std::to_string(*n);
                ctrlMsgs.push_back(entry);
            }));
        }
        for (UICtrlMsgId id : {UICtrlMsg::OptionalUpdatePrompt, UICtrlMsg::ForcedUpdatePrompt}) {
            UICtrlDispatcher::Instance().AddListener(
                id, UICtrlDispatcher::Listener::FromLambda([this, id](const std::any&) {
                    uiMsgs.push_back(id == UICtrlMsg::ForcedUpdatePrompt ? "ForcedUpdatePrompt" : "OptionalUpdatePrompt");
                }));
        }
        auto* mgr = ModuleMgr::Instance();
        mgr->RegisterModel("InfoModel", infoModel);
        mgr->RegisterModel(LoginModel::kName, model);
        mgr->RegisterCtrl("InfoCtrl", infoCtrl);
        mgr->RegisterCtrl(LoginCtrl::kName, login);
        mgr->RegisterCtrl(HeartBeatCtrl::kName, heartbeat);
        // Runs once the models and controllers above are registered. A derived fixture that
        // registers another controller after this has to call its Init itself, as the reconnect
        // tests do.
        mgr->InitModule();
    }

    void TearDown() override {
        // Disposed while the base fixture is still up, the reverse of the order in SetUp.
        ModuleMgr::Instance()->DisposeAllModule();
        OnlineState::isLoggedIn = false;
        OnlineState::isMainSceneShown = false;
        SessionFixture::TearDown();
    }

    static std::string_view MsgName(CtrlMsgId id) {
        if (id == CtrlMsg::LoginDataReceived) return "LoginDataReceived";
        if (id == CtrlMsg::LoginSucceeded) return "LoginSucceeded";
        if (id == CtrlMsg::LoginMustDelay) return "LoginMustDelay";
        if (id == CtrlMsg::LoginDelayOver) return "LoginDelayOver";
        if (id == CtrlMsg::ReloginSucceeded) return "ReloginSucceeded";
        // Reached without a check: an id added to the listener list in SetUp needs a line of its
        // own above, or it would be recorded as ServerTimeUpdated.
        return "ServerTimeUpdated";
    }

    // A server reply as the session hands it over: parsed from its text, the text kept. The JSON
    // work is in LoginTestSupport.cpp, so a test file including this needs no JSON library.
    static std::shared_ptr<S2C_reg_login> Reply(std::string_view text);
    static std::string LoginText(const C2S_reg_login& login);
    // Hands the reply straight to the controller, past the session. The reply object is released
    // when the call returns, unless the controller keeps a copy.
    void Answer(std::string_view text) { login->OnLoginResp(*Reply(text)); }

    // Looks for the text within single log lines, so a text spanning two lines is not found.
    static bool LogHas(std::string_view text) {
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string AllLog() {
        std::string all;
        for (const auto& line : engine::LogSink::Instance().Lines()) all += line.text + "\n";
        return all;
    }

    // Declared before the models and controllers, so the key is in place when they are constructed
    // and is removed only after the fixture lets go of them.
    ScopedTestAesKey key;
    std::shared_ptr<InfoModel> infoModel = std::make_shared<InfoModel>();
    std::shared_ptr<InfoCtrl> infoCtrl = std::make_shared<InfoCtrl>();
    std::shared_ptr<LoginModel> model = std::make_shared<LoginModel>();
    std::shared_ptr<LoginCtrl> login = std::make_shared<LoginCtrl>();
    std::shared_ptr<HeartBeatCtrl> heartbeat = std::make_shared<HeartBeatCtrl>();
    // Set to false to make the send hook report failure.
    bool sendOk = true;
    std::vector<std::string> sentTypes;
    std::vector<C2S_reg_login> logins;
    std::vector<std::string> loginTexts;
    std::vector<std::string> messageBoxes;
    std::vector<std::string> timed;
    std::vector<std::string> ctrlMsgs;
    std::vector<std::string> uiMsgs;
};

}  // namespace tovrane::test
