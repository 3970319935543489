// The automatic re-login: its back-off and its triggers, with the session and login as hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/reconnect/ReconnectCtrl.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// Drives the automatic re-login on simulated time, with the session, the network and the login
// replaced by hooks that read the fixture's flags. A trigger schedules a retry, Wait advances the
// clock, and the connectLogin hook notes when the retry fires. Its return value steers what
// follows: false leads to another, longer wait, while true ends the waiting until a new trigger
// comes. Cases change the flags between steps to play the session's part.
class ReconnectCtrlTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& h = ReconnectCtrl::hooks;
        // The hooks are static, so they start empty and what an earlier case set cannot leak in.
        h = {};
        h.isAppPaused = [this] { return paused; };
        h.isConnected = [this] { return connected; };
        h.isConnecting = [this] { return connecting; };
        h.isNetAvailable = [this] { return net; };
        h.isDelayLogin = [this] { return mustDelay; };
        h.connectLogin = [this] {
            connects.push_back(now);
            return connectStarts;
        };
        h.connectEverRequested = [this] { return everRequested; };
        h.startUpStep = [this] { return step; };
        h.reportEvent = [this](const std::string& name, const std::string&) { events.push_back(name); };
        h.setLoggedIn = [](bool) {};
        Step(0.25f);  // the first frame starts the clocks
    }
    void TearDown() override {
        // The lambdas hold this fixture's pointer, so they have to go before the fixture does.
        ReconnectCtrl::hooks = {};
        EngineFixture::TearDown();
    }
    // Game time, in frames of 0.25 s.
    void Wait(float seconds) {
        // 0.25 is exact in binary, so the summed times can be compared with whole seconds without
        // a tolerance.
        for (float t = 0; t < seconds; t += 0.25f) {
            // Advanced before the step, so a retry firing in this frame is stamped with the
            // frame's end: a wait of 1 s gives 1.0, not 0.75.
            now += 0.25f;
            Step(0.25f);
        }
    }

    bool paused = false, connected = false, connecting = false, net = true, mustDelay = false;
    bool connectStarts = false, everRequested = true;
    int step = 40;
    float now = 0;
    std::vector<float> connects;
    std::vector<std::string> events;
};

TEST_F(ReconnectCtrlTest, FailedRetriesDoubleTheWaitUpToAMinute) {
    ReconnectCtrl ctrl;
    ctrl.AutoReConnectLogin();
    // The eight waits add up to 183 s, and one more second leaves a margin. Retries fall at 1, 3,
    // 7, 15, 31, 63, 123 and 183 s; after 32 the doubling would give 64, which is capped at 60.
    Wait(1 + 2 + 4 + 8 + 16 + 32 + 60 + 60 + 1);
    std::vector<float> gaps;
    float last = 0;
    for (float at : connects) {
        gaps.push_back(at - last);
        last = at;
    }
    ASSERT_GE(gaps.size(), 8u);
    gaps.resize(8);
    EXPECT_EQ(gaps, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60}));
}

TEST_F(ReconnectCtrlTest, ARetryThatStartedAConnectionDoesNotBlockTheNextTrigger) {
    ReconnectCtrl ctrl;
    connectStarts = true;
    ctrl.AutoReConnectLogin();
    Wait(2);
    ASSERT_EQ(connects.size(), 1u);
    // A started connection ends the waiting state; otherwise the next trigger would be ignored as
    // already waiting.
    EXPECT_FALSE(ctrl.isAutoReConnecting());
    // That connection failed: the session closes and the next retry is scheduled.
    ctrl.OnNetClosed({});
    EXPECT_TRUE(ctrl.isAutoReConnecting());
    Wait(3);
    EXPECT_EQ(connects.size(), 2u);
}

TEST_F(ReconnectCtrlTest, NothingIsScheduledWhilePausedConnectedOfflineDelayedOrAlreadyWaiting) {
    ReconnectCtrl ctrl;
    // Pointers let the loop raise one flag at a time and lower it again, so each condition is seen
    // to block by itself.
    for (bool* flag : {&paused, &connected, &mustDelay}) {
        *flag = true;
        ctrl.AutoReConnectLogin();
        EXPECT_FALSE(ctrl.isAutoReConnecting());
        *flag = false;
    }
    net = false;
    ctrl.AutoReConnectLogin();
    EXPECT_FALSE(ctrl.isAutoReConnecting());
    net = true;
    ctrl.AutoReConnectLogin();
    ctrl.AutoReConnectLogin();
    // The second call found a retry waiting and added nothing.
    EXPECT_EQ(ctrl.retryCount(), 1);
    // A must-delay that began meanwhile keeps the retry from logging in.
    mustDelay = true;
    Wait(2);
    EXPECT_TRUE(connects.empty());
}

TEST_F(ReconnectCtrlTest, TriggersActAsTheirConditionsSay) {
    ReconnectCtrl ctrl;
    // A resume before the connect step starts nothing; later it resets the back-off and retries.
    step = 20;
    ctrl.OnAppResumed({});
    EXPECT_FALSE(ctrl.isAutoReConnecting());
    step = 30;
    ctrl.OnAppResumed({});
    EXPECT_TRUE(ctrl.isAutoReConnecting());
    EXPECT_EQ(ctrl.retryCount(), 1);

    // The device network returning resets a long back-off.
    Wait(1);
    ctrl.OnNetClosed({});
    Wait(2);
    ctrl.OnNetClosed({});
    EXPECT_GT(ctrl.retryDelay(), 1.0f);
    ctrl.OnNetworkConnected({});
    EXPECT_EQ(ctrl.retryCount(), 1);
    EXPECT_EQ(ctrl.retryDelay(), 1.0f);
    everRequested = false;
    // Drops the pending retry first; otherwise the check below would see that one instead of what
    // the two triggers do.
    ctrl.ResetBackoff();
    ctrl.OnNetworkConnected({});
    ctrl.OnAppResumed({});
    EXPECT_FALSE(ctrl.isAutoReConnecting());

    // Unlike the two triggers above, a network error schedules a retry even though no connection
    // was ever requested.
    ctrl.OnNetError({});
    EXPECT_EQ(events, (std::vector<std::string>{"networkavailable_connect_error"}));
    EXPECT_TRUE(ctrl.isAutoReConnecting());
}

TEST_F(ReconnectCtrlTest, ThePeriodicCheckRunsOnceEveryTenSecondsWhileTheSessionIsDown) {
    ReconnectCtrl ctrl;
    connectStarts = true;
    ctrl.StartPeriodicCheck();
    // A repeated start must not lead to a second login; a single one is counted at the end.
    ctrl.StartPeriodicCheck();
    connecting = true;
    // The check at 10 s finds a connection under way and schedules nothing.
    Wait(10);
    EXPECT_TRUE(connects.empty());
    connecting = false;
    Wait(10);
    EXPECT_TRUE(ctrl.isAutoReConnecting());  // scheduled at 20 s, fires at 21 s
    EXPECT_TRUE(connects.empty());
    Wait(1);
    EXPECT_EQ(connects.size(), 1u);
}

}  // namespace
}  // namespace tovrane
