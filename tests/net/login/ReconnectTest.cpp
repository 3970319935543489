// The reconnect controller: a doubling back-off after drops and errors, reset by each login
// request, and a check every 10 s that brings back a session whose first race found no server.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "net/login/ReconnectCtrl.h"
#include "net/session/WSNetMgr.h"
#include "tests/net/login/LoginTestSupport.h"
#include "tests/support/NetPump.h"

namespace tovrane::test {
namespace {

class ReconnectTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ModuleMgr::Instance()->RegisterCtrl(ReconnectCtrl::kName, reconnect);
        reconnect->Init();
        reconnect->StartUp();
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

    std::shared_ptr<ReconnectCtrl> reconnect = std::make_shared<ReconnectCtrl>();
};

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
