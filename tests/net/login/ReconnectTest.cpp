// The reconnect controller: a doubling back-off after drops and errors, reset by each login
// request, its other triggers (the device network back, the return to the foreground, the main
// screen), and a check every 10 s that brings back a session whose first race found no server.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/time/Timer.h"
#include "framework/time/TimerUtil.h"
#include "net/login/ReconnectCtrl.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/ResetRegistry.h"
#include "services/app/AppFacade.h"
#include "tests/net/login/LoginTestSupport.h"
#include "tests/support/NetPump.h"
#include "tests/support/ScriptedLogin.h"

namespace tovrane::test {
namespace {

class ReconnectTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ModuleMgr::Instance()->RegisterCtrl(ReconnectCtrl::kName, reconnect);
        reconnect->Init();
        if (startCheck) reconnect->StartUp();
    }
    static int ConnectLogins() {
        int n = 0;
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.text == "[LoginCtrl]ConnectLogin") ++n;
        return n;
    }
    // Game time in frames of 0.1 s, the network running between them.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) Step(0.1f);
    }
    // Until the race against the refusing port has failed.
    void UntilRaceFailed() {
        ASSERT_TRUE(PumpUntil([] { return !WSNetMgr::Instance()->IsConnecting(); }, [this] { Step(0.01f); }));
    }

    void TearDown() override {
        AppFacade::loadStep = LoadStep::Unstart;
        LoginFixture::TearDown();
    }
    // A session once asked for whose race found no server.
    void AskedAndFailed() {
        ASSERT_TRUE(login->ConnectLogin());
        UntilRaceFailed();
        reconnect->ResetBackoff();
    }
    // A retry waits in the back-off (it was scheduled, and not yet run).
    bool Scheduled() const { return reconnect->isAutoReConnecting && reconnect->retryCount == 1; }

    std::shared_ptr<ReconnectCtrl> reconnect = std::make_shared<ReconnectCtrl>();
    bool startCheck = true;
};

TEST_F(ReconnectTest, TheDeviceNetworkComingBackRetriesOnlyOnceASessionWasAskedFor) {
    auto raise = [] {
        ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkConnected);
        ChannelDispatcher::Instance().OnUpdate();
    };
    raise();
    EXPECT_FALSE(reconnect->isAutoReConnecting);
    AskedAndFailed();
    // Back-off reset first: a long wait left from earlier drops does not hold it.
    reconnect->retryCount = 5;
    reconnect->retryDelay = 32.0f;
    raise();
    EXPECT_TRUE(Scheduled());
    EXPECT_EQ(reconnect->retryDelay, 1.0f);
    Seconds(1.1f);
    EXPECT_EQ(ConnectLogins(), 2);
}

TEST_F(ReconnectTest, AReturnToTheForegroundRetriesOnlyFromTheConnectStepOnWithNetworkAndNoSession) {
    auto resume = [] {
        MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::AppResumed);
        MainThreadDispatcher::Instance().OnUpdate();
    };
    AppFacade::loadStep = LoadStep::ConnectLogin;
    resume();  // nothing asked for yet
    EXPECT_FALSE(reconnect->isAutoReConnecting);
    AskedAndFailed();
    struct Case {
        LoadStep step;
        native::NetworkReachability net;
        bool retries;
    };
    const auto lan = native::NetworkReachability::ReachableViaLocalAreaNetwork;
    const auto none = native::NetworkReachability::NotReachable;
    for (const Case& c : {Case{LoadStep::VersionUpdate, lan, false}, Case{LoadStep::PermanentAssetsInit, lan, false},
                          Case{LoadStep::ConnectLogin, none, false}, Case{LoadStep::ConnectLogin, lan, true},
                          Case{LoadStep::ShowScene, lan, true}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        reconnect->ResetBackoff();
        AppFacade::loadStep = c.step;
        native::Reachability::SetInternet(c.net);
        resume();
        EXPECT_EQ(Scheduled(), c.retries);
    }
}

TEST_F(ReconnectTest, AnErrorIsReportedWithTheNetworkTypeAndNoRetryStartsWithoutNetwork) {
    std::vector<std::string> reported;
    test::LoginChannel().channelValue = [](std::string_view key) -> std::optional<std::string> {
        return key == "network" ? std::optional<std::string>("wifi") : std::nullopt;
    };
    test::LoginChannel().reportEventParam = [&](const std::string& name, const std::string& value) {
        reported.push_back(name + ":" + value);
    };
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    AppDispatcher::Instance().Dispatch(AppMsg::NetError);
    EXPECT_EQ(reported, (std::vector<std::string>{"networkavailable_connect_error:wifi"}));
    EXPECT_FALSE(reconnect->isAutoReConnecting);
    EXPECT_FALSE(OnlineState::isLoggedIn);
    EXPECT_TRUE(LogHas("[LoginCtrl]AutoReConnectLogin IsAppPause:False IsConnected:False IsNetAvailable:False "
                       "isDelayLogin:False isAutoReConnecting:False"));
    // A drop (no report) during a must-delay does not schedule either.
    native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
    login->isDelayLogin = true;
    AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
    EXPECT_FALSE(reconnect->isAutoReConnecting);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ReconnectTest, TheMainScreenDoesNotAddASecondCheckAndDisposeStopsIt) {
    auto* timers = TimerUtil::ScaledTimer();
    const std::size_t running = timers->Count();
    ASSERT_GE(running, 1u);  // started with the controller
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
    EXPECT_EQ(timers->Count(), running);
    ASSERT_EQ(ReconnectCtrl::Instance(), reconnect.get());
    reconnect->Dispose();
    EXPECT_EQ(ReconnectCtrl::Instance(), nullptr);
    EXPECT_EQ(timers->Count(), running - 1);
    // Nothing of it is left to run.
    AskedAndFailed();
    AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
    Seconds(12.0f);
    EXPECT_EQ(ConnectLogins(), 1);
}

// A reset that clears the module tables without a quit drops the controller undisposed: the
// next login must not reach it through the current instance.
TEST_F(ReconnectTest, ADroppedControllerIsNoLongerTheCurrentOne) {
    ASSERT_EQ(ReconnectCtrl::Instance(), reconnect.get());
    engine::ResetRegistry::ResetAll();
    reconnect.reset();
    EXPECT_EQ(ReconnectCtrl::Instance(), nullptr);
}

TEST_F(ReconnectTest, TheCheckSkipsWithoutNetwork) {
    AskedAndFailed();
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    Seconds(21.0f);
    EXPECT_EQ(ConnectLogins(), 1);
    EXPECT_FALSE(reconnect->isAutoReConnecting);
}

// Without the 10 s check, which resets the back-off of a session that is down.
class ReconnectBackoffTest : public ReconnectTest {
protected:
    ReconnectBackoffTest() { startCheck = false; }
};

TEST_F(ReconnectBackoffTest, EightFailedRetriesInARowWaitOneToSixtySecondsOfGameTime) {
    // Each retry starts a connection that fails; the drop that follows is the next trigger.
    std::vector<int> waits;
    AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
    int frames = 0;
    int count = ConnectLogins();
    while (waits.size() < 8 && frames < 3000) {
        Step(0.1f);
        ++frames;
        if (const int now = ConnectLogins(); now > count) {
            count = now;
            waits.push_back((frames + 5) / 10);
            frames = 0;
            UntilRaceFailed();
            AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
        }
    }
    EXPECT_EQ(waits, (std::vector<int>{1, 2, 4, 8, 16, 32, 60, 60}));
}

TEST_F(ReconnectTest, WaitsDoubleFromOneSecondUpToAMinute) {
    std::vector<float> waits;
    for (int i = 0; i < 8; ++i) {
        reconnect->isAutoReConnecting = false;  // as a failed retry leaves it
        reconnect->AutoReConnectLogin();
        waits.push_back(reconnect->retryDelay);
    }
    EXPECT_EQ(waits, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60}));
    reconnect->ResetBackoff();
    EXPECT_EQ(reconnect->retryCount, 0);
    EXPECT_EQ(reconnect->retryDelay, 1.0f);
}

TEST_F(ReconnectTest, AnErrorRetriesOnceAfterTheWaitAndARepeatDoesNotAddASecondRetry) {
    AppDispatcher::Instance().Dispatch(AppMsg::NetError);
    AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
    Seconds(0.9f);
    EXPECT_EQ(ConnectLogins(), 0);
    Seconds(0.2f);
    EXPECT_EQ(ConnectLogins(), 1);
    UntilRaceFailed();
    Seconds(5.0f);
    EXPECT_EQ(ConnectLogins(), 1);
}

TEST_F(ReconnectTest, ARetryThatStartedAConnectionLetsTheNextTriggerThrough) {
    AppDispatcher::Instance().Dispatch(AppMsg::NetError);
    Seconds(1.1f);
    ASSERT_EQ(ConnectLogins(), 1);
    UntilRaceFailed();
    EXPECT_FALSE(reconnect->isAutoReConnecting);
    AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
    Seconds(2.1f);
    EXPECT_EQ(ConnectLogins(), 2);
}

TEST_F(ReconnectTest, TheLoginRequestResetsTheBackoff) {
    reconnect->AutoReConnectLogin();
    reconnect->isAutoReConnecting = false;
    reconnect->AutoReConnectLogin();
    ASSERT_EQ(reconnect->retryDelay, 2.0f);
    login->OnConnected();  // sends the login request
    EXPECT_FALSE(reconnect->isAutoReConnecting);
    EXPECT_EQ(reconnect->retryCount, 0);
    EXPECT_EQ(reconnect->retryDelay, 1.0f);
}

TEST_F(ReconnectTest, TheCheckWaitsForAFirstConnectThenRetriesARaceThatFoundNoServer) {
    Seconds(10.5f);
    EXPECT_EQ(ConnectLogins(), 0);  // nothing asked for a session yet
    ASSERT_TRUE(login->ConnectLogin());
    UntilRaceFailed();
    EXPECT_EQ(ConnectLogins(), 1);
    Seconds(11.0f);  // the next check, then the first wait
    EXPECT_GE(ConnectLogins(), 2);
}

}  // namespace
}  // namespace tovrane::test
