// The network-error window from the packaged UI: its settings and children, the state line
// refreshed at most once a second, the two answers with and without the remember box, and one
// window for two requests. The weak-network controller acts on the answers; the session points at
// a loopback server that never completes a handshake, so the client stays offline.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/launch/AppConfig.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/model/LoginModel.h"
#include "net/neterror/NetworkErrorCtrl.h"
#include "net/neterror/NetworkErrorModel.h"
#include "net/neterror/NetworkErrorUI.h"
#include "net/neterror/NetworkErrorUICtrl.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/session/WSNetMgr.h"
#include "net/session/WSNetProxyMgr.h"
#include "net/weak/WeakNetworkCtrl.h"
#include "platform/engine/Log.h"
#include "platform/net/WebSocket.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "tests/net/settings/FeatureWindowFixture.h"
#include "tests/support/LoopbackWsServer.h"
#include "tests/support/NetPump.h"

namespace tovrane {
namespace {

// Runs the window, its controllers and the weak-network controller together. Tests open the window
// by message, click its buttons, and read the outcome from the recorded choices, the model and the
// number of connects logged.
class NetworkErrorWindowTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        // The switch is a static, so its old value is kept for TearDown; it is turned on before
        // the modules start.
        savedSwitch_ = AppConfig::IsWeakNetworkEnabled;
        AppConfig::IsWeakNetworkEnabled = true;
        ProtoRegistry::RegisterAll();
        // A server that never completes a handshake keeps the client offline on a port of its own.
        down_.HoldHandshakes(true);
        ::setenv("TOVRANE_WSS_URLS", down_.BaseUrl().c_str(), 1);
        // The address is in the environment by now, so whichever later step reads it finds the
        // loopback server.
        WSNetMgr::Instance()->Init();
        WSNetProxyMgr::Instance()->Init();
        for (CtrlMsgId id : {CtrlMsg::OpenNetworkErrorWindow, CtrlMsg::NetworkErrorChoice}) {
            CtrlDispatcher::Instance().AddListener(id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                const auto* b = std::any_cast<bool>(&p);
                // Both messages share one list, which keeps their order. A choice without a bool
                // payload is also recorded as "choice false".
                choices.push_back(id == CtrlMsg::OpenNetworkErrorWindow ? "open"
                                  : (b != nullptr && *b)              ? "choice true"
                                                                      : "choice false");
            }));
        }
        // These two are kept as members because the tests look into them; the login and
        // network-error controllers are reached only through messages.
        uiCtrl = std::make_shared<NetworkErrorUICtrl>();
        weak = std::make_shared<WeakNetworkCtrl>();
        Modules().RegisterModel(LoginModel::kName, std::make_shared<LoginModel>());
        Modules().RegisterModel(NetworkErrorModel::kName, model);
        Modules().RegisterCtrl(LoginCtrl::kName, std::make_shared<LoginCtrl>());
        Modules().RegisterCtrl(NetworkErrorCtrl::kName, std::make_shared<NetworkErrorCtrl>());
        Modules().RegisterCtrl(WeakNetworkCtrl::kName, weak);
        Modules().RegisterUICtrl(NetworkErrorUICtrl::kName, uiCtrl);
        StartModules();
    }
    void TearDown() override {
        WSNetMgr::Instance()->Close();
        // Closing a socket takes some frames. They are pumped until none is left, while down_
        // still exists, as it is destroyed only with the fixture. The result is not checked, so a
        // socket that lingers does not fail the test.
        test::PumpUntil([] { return engine::WebSocket::LiveCount() == 0; }, [this] { Step(0.05f); });
        ::unsetenv("TOVRANE_WSS_URLS");
        AppConfig::IsWeakNetworkEnabled = savedSwitch_;
        FeatureWindowFixture::TearDown();
    }

    // Opens by message, as the game does, so each call also adds "open" to choices. The window
    // must exist as soon as Dispatch returns.
    NetworkErrorUI& Open() {
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkErrorWindow);
        EXPECT_TRUE(uiCtrl->window);
        return *uiCtrl->window;
    }
    std::string StateText() const { return uiCtrl->window->view->txt_state->text(); }
    // A frame is 0.1 s, so ten of them make up the one second between refreshes of the state line.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(0.1f);
        }
    }
    // Counts the log lines that equal this text exactly, so the figure covers the whole test and
    // not just the time since the last check.
    int Connects() const {
        int n = 0;
        for (const auto& line : engine::LogSink::Instance().Lines()) n += line.text == "[LoginCtrl]ConnectLogin" ? 1 : 0;
        return n;
    }

    std::shared_ptr<NetworkErrorModel> model = std::make_shared<NetworkErrorModel>();
    std::shared_ptr<NetworkErrorUICtrl> uiCtrl;
    std::shared_ptr<WeakNetworkCtrl> weak;
    std::vector<std::string> choices;

private:
    test::LoopbackWsServer down_;
    bool savedSwitch_ = false;
};

TEST_F(NetworkErrorWindowTest, TheWindowShowsTheSessionStateAtMostOnceASecond) {
    // Set before opening, so the first text shows a known state.
    WSNetMgr::Instance()->SetState(LoginState::Closed);
    NetworkErrorUI& window = Open();
    EXPECT_EQ(window.uiConfig.layer, UILayer::System);
    EXPECT_TRUE(window.uiConfig.isUpdate);
    EXPECT_TRUE(window.uiConfig.isMask);
    EXPECT_FALSE(window.uiConfig.isClickMaskClose);
    ASSERT_TRUE(window.view);
    // The children have different types; as const void pointers they fit in one list.
    for (const auto* child : {static_cast<const void*>(window.view->n3.get()), static_cast<const void*>(window.view->n4.get()),
                              static_cast<const void*>(window.view->txt_state.get()),
                              static_cast<const void*>(window.view->btn_retry.get()),
                              static_cast<const void*>(window.view->btn_offline.get()),
                              static_cast<const void*>(window.view->n11.get()),
                              static_cast<const void*>(window.view->btn_gou_.get()),
                              static_cast<const void*>(window.view->n13.get())})
        EXPECT_NE(child, nullptr);
    EXPECT_EQ(StateText(), "Closed");

    WSNetMgr::Instance()->SetState(LoginState::Connecting);
    // After 0.9 s the old text must still stand; the tenth frame completes the second and brings
    // the new one.
    Frames(9);
    EXPECT_EQ(StateText(), "Closed");
    Frames(1);
    EXPECT_EQ(StateText(), "Connecting");
    WSNetMgr::Instance()->SetState(LoginState::LoginSuccess);
    // The second is counted anew from the last refresh: five frames are too few, five more reach
    // it.
    Frames(5);
    EXPECT_EQ(StateText(), "Connecting");
    Frames(5);
    EXPECT_EQ(StateText(), "LoginSuccess");

    // A second request while it is open makes no second window.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkErrorWindow);
    // Comparing addresses shows that the window was kept, not closed and replaced by another.
    EXPECT_EQ(uiCtrl->window.get(), &window);
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);
}

TEST_F(NetworkErrorWindowTest, RetryWithTheBoxTickedIsRememberedAndTheNextOccasionReconnectsWithoutAsking) {
    NetworkErrorUI& window = Open();
    // Ticked before the click, because the click both answers and closes the window; the local
    // reference is not used after it.
    window.view->btn_gou_->SetSelected(true);
    ClickOn(window.view->btn_retry);
    EXPECT_EQ(choices, (std::vector<std::string>{"open", "choice true"}));
    EXPECT_TRUE(model->rememberChoice);
    EXPECT_TRUE(model->reconnectChosen);
    EXPECT_FALSE(uiCtrl->window);
    // The answer itself reconnected.
    EXPECT_EQ(Connects(), 1);

    Frames(2);
    // This call is the next occasion, not a plain query: with retry remembered it starts a connect
    // itself, which takes the count from 1 to 2, and still reports the session as blocked.
    EXPECT_TRUE(weak->IsOfflineBlocked());
    // Still just "open" and "choice true": the window was not requested again.
    EXPECT_EQ(choices.size(), 2u);
    EXPECT_FALSE(uiCtrl->window);
    EXPECT_EQ(Connects(), 2);
}

TEST_F(NetworkErrorWindowTest, OfflineWithTheBoxUntickedAsksAgainNextTime) {
    NetworkErrorUI& window = Open();
    ClickOn(window.view->btn_offline);
    EXPECT_EQ(choices, (std::vector<std::string>{"open", "choice false"}));
    EXPECT_FALSE(model->rememberChoice);
    EXPECT_FALSE(model->reconnectChosen);
    EXPECT_FALSE(uiCtrl->window);
    // Choosing to stay offline must not start a connect.
    EXPECT_EQ(Connects(), 0);

    Frames(2);
    // With nothing remembered, the same call asks again, which is why the last entry is now "open"
    // and a window exists.
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_EQ(choices.back(), "open");
    // Stops the test if no window came up, since it is dereferenced below.
    ASSERT_TRUE(uiCtrl->window);
    EXPECT_EQ(Connects(), 0);

    // Ticked this time: "stay offline" sticks, and later occasions neither ask nor reconnect.
    uiCtrl->window->view->btn_gou_->SetSelected(true);
    ClickOn(uiCtrl->window->view->btn_offline);
    EXPECT_TRUE(model->rememberChoice);
    Frames(2);
    // Four entries by now, two requests and two answers; the next occasion must add none.
    const auto asked = choices.size();
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_EQ(choices.size(), asked);
    EXPECT_EQ(Connects(), 0);
}

}  // namespace
}  // namespace tovrane
