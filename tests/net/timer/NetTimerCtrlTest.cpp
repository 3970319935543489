/*
 * Drives the net timer controller through the startup fixture: tests log in, feed server replies
 * as JSON text, step frames, then look at fired tags, the preference store, the log and the sent
 * messages. A timer is either counted down here, and normally persisted in preferences, or handed
 * to the server, which reports when it runs out. That choice depends on limits that arrive with a
 * sync reply, so many tests begin with LogInAndSync. Listeners on two tags append to `fired`,
 * which is how a completed timer becomes visible to a test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "framework/message/MsgParam.h"
#include "tests/net/startup/StartupFixture.h"

namespace tovrane {
namespace {

class NetTimerCtrlTest : public test::StartupFixture {
protected:
    // Both listeners write into members of this fixture. An entry reads "tagA|7" when the payload
    // is a TimerCallBackData, and "tagA|none" when it is anything else, so a wrong payload type
    // shows up in the comparison instead of passing unnoticed.
    void SetUp() override {
        StartupFixture::SetUp();
        for (const char* tag : {"tagA", "tagB"}) {
            StringDispatcher::Instance().AddListener(
                tag, StringDispatcher::Listener::FromLambda([this, tag](const std::any& param) {
                    const auto* data = ParamAs<TimerCallBackData>(param);
                    fired.push_back(std::string(tag) + (data != nullptr ? "|" + data->data->dump() : "|none"));
                    // The store is measured inside the listener because the order matters: a test
                    // can then tell whether the record was removed before the tag was dispatched,
                    // which a look at the store afterwards could not show.
                    persistedWhenFired = Prefs().netTimers().size();
                }));
        }
    }

    NetTimerCtrl& Ctrl() { return *NetTimerCtrl::Instance(); }
    NetTimerModel& Model() { return *Ctrl().Model(); }

    // The default value 7 is what later appears as "tagA|7" in `fired` and as "data":7 in the add
    // message.
    static TimerCallBackData Callback(const char* tag, int value = 7) {
        TimerCallBackData data;
        data.tag = tag;
        data.data = value;
        return data;
    }

    // Logs in (which sends the sync and starts the loop) and answers the sync with `timers`.
    void LogInAndSync(const std::string& netTimers = "{}", const std::string& timers = "[]") {
        // The persisted records have to be in the login reply already, since they are loaded when
        // the sync answer below arrives.
        LogIn(R"({"netTimers":)" + netTimers + "}");
        // These limits, 60 seconds and 30 timers, are the ones the boundary cases further down are
        // built around.
        Feed(R"({"type":"S2C_timer_sync","data":{"min_timeout":60,"max_count":30,"timers":)" + timers + "}}");
    }

    // Builds a JSON array with ids S0, S1 and so on; a count of 0 gives "[]". The 500 second
    // timeout keeps these entries from running out during a test.
    static std::string ServerTimers(int count) {
        std::string list = "[";
        for (int i = 0; i < count; ++i) {
            if (i > 0) list += ",";
            list += R"({"id":"S)" + std::to_string(i) + R"(","timeout":500,"elapsed":1,"data":{"tag":"tagB"}})";
        }
        list += "]";
        return list;
    }

    // One second of game time; frames are capped at a third of a second, quarters add up exactly.
    void Tick(int n) { StepFrames(4 * n, 0.25f); }

    // A fresh engine, registry and store for the next case of a table.
    void Restart() {
        // The order matters: the old engine goes first, then what it fired is dropped, then a new
        // one is built. The framework still runs TearDown after the test body, which ends the last
        // engine made here.
        TearDown();
        fired.clear();
        SetUp();
    }

    std::vector<std::string> fired;
    // Starts at a value that differs from the expected 0, so a listener that never ran cannot look
    // like an emptied store.
    std::size_t persistedWhenFired = 99;
};

TEST_F(NetTimerCtrlTest, ALocalTimerOfThreeSecondsFiresOnTheThirdTickLeavingTheRecordFirst) {
    LogIn("{}");
    // With the last argument false the timer does not run offline, so it stays local whatever the
    // server limits are.
    auto timer = Ctrl().AddTimer(3, Callback("tagA"), false);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isLocal);
    EXPECT_EQ(Prefs().netTimers().count(timer->id), 1u) << "persisted";
    Tick(2);
    EXPECT_TRUE(fired.empty());
    Tick(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"tagA|7"}));
    EXPECT_EQ(persistedWhenFired, 0u) << "out of the persisted set before its tag is told";
    EXPECT_EQ(Model().LocalCount(), 0u);
    // Three more seconds equal another full timeout, enough to expose a timer that restarts or
    // stays in the model after firing.
    Tick(3);
    EXPECT_EQ(fired.size(), 1u) << "fires once";
    EXPECT_TRUE(HasLine("[NetTimeCtrl] TimerComplete id=" + timer->id + " timeout=3"));
}

TEST_F(NetTimerCtrlTest, IdsCarryThePrefixACounterAndTheLocalTime) {
    LogIn("{}");
    // AddLocalTimer differs from AddTimer in that its timers leave no record in preferences, as
    // the last check shows.
    auto a = Ctrl().AddLocalTimer(5, Callback("tagA"));
    auto b = Ctrl().AddLocalTimer(5, Callback("tagA"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // regex_match must cover the whole id. The time part is the same fixed stamp for timers made
    // in the same second, so the counter is what keeps two ids apart.
    const std::regex shape("NetTimer[0-9]+_20240101000000");
    EXPECT_TRUE(std::regex_match(a->id, shape)) << a->id;
    EXPECT_NE(a->id, b->id);
    EXPECT_TRUE(Prefs().netTimers().empty()) << "local-only timers are not persisted";
}

// The time away is server time minus startTimeStamp, added to the stored elapsed value when
// outlineRun is set. At 1200 that is 100 + 200 = 300. At 1700 it would be 100 + 700 = 800, but it
// is held at 601, one past the timeout of 600.
TEST_F(NetTimerCtrlTest, PersistedTimersCatchUpOnTheTimeAwayWhenTheFirstSyncLoadsThem) {
    struct Case {
        const char* name;
        bool outlineRun;
        std::int64_t now;
        int elapsedAfterLoad;
        bool firesOnNextTick;
    };
    const Case cases[] = {
        {"200 s away", true, 1200, 300, false},
        {"past its time", true, 1700, 601, true},
        {"not counted while away", false, 1700, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Records are loaded by the first sync of a controller, so a new one is needed for each
        // case.
        Restart();
        // Has to precede the sync, because the catch-up is computed from this time while the
        // records load.
        SetServerTime(c.now);
        std::string record = R"({"T1":{"id":"T1","isLocal":true,"outlineRun":)" +
                             std::string(c.outlineRun ? "true" : "false") +
                             R"(,"startTimeStamp":1000,"timeout":600,"elapsed":100,"data":{"tag":"tagA","data":1}}})";
        LogInAndSync(record);
        auto timer = Ctrl().GetTimer("T1");
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->elapsed, c.elapsedAfterLoad);
        Tick(1);
        // A timer loaded at 601 is already past 600 and fires on the first tick; one loaded at 300
        // or 100 still has minutes to go.
        EXPECT_EQ(fired.size(), c.firesOnNextTick ? 1u : 0u);
    }
}

// One bad record must not stop the others from loading. "good" has no elapsed, outlineRun or
// startTimeStamp either, so those fields may be absent, while data and a timeout of zero or more
// are required.
TEST_F(NetTimerCtrlTest, BadPersistedRecordsAreSkippedWithALineAndStayStored) {
    SetServerTime(1200);
    LogInAndSync(R"({"nodata":{"id":"nodata","isLocal":true,"timeout":5},)"
                 R"("negative":{"id":"negative","isLocal":true,"timeout":-5,"data":{"tag":"tagA"}},)"
                 R"("good":{"id":"good","isLocal":true,"timeout":5,"data":{"tag":"tagA"}}})");
    EXPECT_EQ(Model().LocalCount(), 1u);
    EXPECT_NE(Ctrl().GetTimer("good"), nullptr);
    // All three records are still there: skipping leaves the stored data as it was.
    EXPECT_EQ(Prefs().netTimers().size(), 3u);
    EXPECT_TRUE(LogContains("persisted timer nodata skipped: no data"));
    EXPECT_TRUE(LogContains("persisted timer negative skipped: negative timeout"));
}

// Four conditions must hold together: a sync has arrived, the timer runs offline, its timeout
// reaches the minimum, and the server holds fewer than the cap. With 29 held the new one becomes
// the 30th and is accepted; with 30 held it stays local. A timeout of 60 passes, 59 does not.
TEST_F(NetTimerCtrlTest, OnlyOfflineRunningTimersOfAMinuteOrMoreUnderTheCapAreKeptByTheServer) {
    struct Case {
        const char* name;
        bool sync;
        int serverTimers;
        int timeout;
        bool outlineRun;
        bool serverKept;
    };
    const Case cases[] = {
        {"29 held, cap 30", true, 29, 90, true, true},
        {"30 held", true, 30, 90, true, false},
        {"under the minimum", true, 0, 59, true, false},
        {"exactly the minimum", true, 0, 60, true, true},
        {"not offline-running", true, 0, 90, false, false},
        {"before the sync", false, 0, 90, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.sync) {
            LogInAndSync("{}", ServerTimers(c.serverTimers));
        } else {
            LogIn("{}");
        }
        EXPECT_EQ(Ctrl().IsSynced(), c.sync);
        // Removes the sync request sent at login, so the checks below see just what AddTimer sent.
        timerSent.clear();
        auto timer = Ctrl().AddTimer(c.timeout, Callback("tagA"), c.outlineRun);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(!timer->isLocal, c.serverKept);
        // A timer lives in one place: kept by the server it has no local record, kept here it has
        // one.
        EXPECT_EQ(Prefs().netTimers().count(timer->id), c.serverKept ? 0u : 1u);
        if (c.serverKept) {
            ASSERT_EQ(timerSent.size(), 1u);
            EXPECT_EQ(timerSent[0], R"({"type":"C2S_timer_add","data":{"id":")" + timer->id +
                                        R"(","timeout":)" + std::to_string(c.timeout) +
                                        R"(,"data":{"tag":"tagA","data":7}}})");
        } else {
            EXPECT_TRUE(timerSent.empty());
        }
    }
}

TEST_F(NetTimerCtrlTest, AServerKeptTimerWhoseAddIsRefusedIsCountedHereAndFires) {
    LogInAndSync();
    // Set after the sync has gone through, so that the add is the message refused.
    timerSendOk = false;
    auto timer = Ctrl().AddTimer(60, Callback("tagA"), true);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isLocal);
    EXPECT_EQ(Model().ServerCount(), 0u);
    EXPECT_EQ(Prefs().netTimers().count(timer->id), 1u);
    // The fallback must count the full 60 seconds on local ticks, since the server never learned
    // of this timer.
    Tick(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"tagA|7"}));
}

TEST_F(NetTimerCtrlTest, ShorteningAServerKeptTimerMovesItHomeOrTellsTheServerTheNewTimeout) {
    struct Case {
        int seconds;
        int timeout;
        bool local;
        const char* sent;
    };
    // From 120 seconds: minus 70 leaves 50, under the minimum of 60, so the server is told to
    // delete it and it is counted here. Minus 50 leaves 70, so it stays and is added again with
    // the new timeout. Minus 200 would be -80 and is raised to 1.
    const Case cases[] = {
        {-70, 50, true, "C2S_timer_del"},
        {-50, 70, false, "C2S_timer_add"},
        {-200, 1, true, "C2S_timer_del"},
    };
    LogInAndSync();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto timer = Ctrl().AddTimer(120, Callback("tagA"), true);
        ASSERT_NE(timer, nullptr);
        ASSERT_FALSE(timer->isLocal);
        // Drops the add message of the new timer, leaving the answer to ExtendTimer alone.
        timerSent.clear();
        EXPECT_TRUE(Ctrl().ExtendTimer(timer->id, c.seconds));
        EXPECT_EQ(timer->timeout, c.timeout);
        EXPECT_EQ(timer->isLocal, c.local);
        ASSERT_EQ(timerSent.size(), 1u);
        EXPECT_NE(timerSent[0].find(c.sent), std::string::npos) << timerSent[0];
        if (c.local) {
            EXPECT_NE(timerSent[0].find(R"("ids":[")" + timer->id + R"("])"), std::string::npos) << timerSent[0];
        } else {
            EXPECT_NE(timerSent[0].find(R"("timeout":70)"), std::string::npos) << timerSent[0];
        }
    }
    // Zero seconds succeeds before the id is looked up; any real change needs a timer that exists.
    EXPECT_TRUE(Ctrl().ExtendTimer("anything", 0));
    EXPECT_FALSE(Ctrl().ExtendTimer("missing", 5));
}

// The completion message carries its own callback data, and that is what gets dispatched: S0 was
// synced without a value, yet fires with 3. An id not held here fires in the same way.
TEST_F(NetTimerCtrlTest, TheServerFiresItsTimersAlsoOnesTheClientDoesNotHold) {
    LogInAndSync("{}", ServerTimers(1));
    Feed(R"({"type":"S2C_timer_out","data":{"id":"S0","timeout":500,"data":{"tag":"tagB","data":3}}})");
    Feed(R"({"type":"S2C_timer_out","data":{"id":"unknown","timeout":40,"data":{"tag":"tagA","data":4}}})");
    EXPECT_EQ(fired, (std::vector<std::string>{"tagB|3", "tagA|4"}));
    EXPECT_EQ(Model().ServerCount(), 0u);
    EXPECT_TRUE(HasLine("[NetTimeCtrl] TimerComplete id=unknown timeout=40"));
    // Without data there is no tag to dispatch to, so the controller logs the line and `fired`
    // stays at two entries.
    Feed(R"({"type":"S2C_timer_out","data":{"id":"x","timeout":4}})");
    EXPECT_TRUE(HasLine("[NetTimeCtrl] TimeData is not TimeCallBackData, data:null"));
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(NetTimerCtrlTest, LaterSyncsOnlyRefreshHeldServerTimersAndBadEntriesAreSkipped) {
    // Of the four entries just A is usable: one is null, B has no data and C has a negative
    // timeout.
    LogInAndSync("{}", R"([{"id":"A","timeout":100,"elapsed":1,"data":{"tag":"tagA"}},null,)"
                       R"({"id":"B","timeout":100},{"id":"C","timeout":-1,"data":{"tag":"tagA"}}])");
    EXPECT_EQ(Model().ServerCount(), 1u);
    EXPECT_TRUE(HasError("[NetTimerCtrl] pack error,timers null cnt:1"));
    EXPECT_TRUE(LogContains("sync timer B skipped: no data"));
    EXPECT_TRUE(LogContains("sync timer C skipped: negative timeout"));
    // The second reply moves A from 1 to 50 elapsed seconds and replaces both limits, but N is
    // ignored because additions come with the first sync.
    Feed(R"({"type":"S2C_timer_sync","data":{"min_timeout":30,"max_count":5,"timers":[)"
         R"({"id":"A","timeout":100,"elapsed":50,"data":{"tag":"tagA"}},{"id":"N","timeout":100,"data":{"tag":"tagA"}}]}})");
    EXPECT_EQ(Model().ServerCount(), 1u) << "a new id is not added";
    EXPECT_EQ(Ctrl().GetTimer("A")->elapsed, 50);
    EXPECT_EQ(Ctrl().MinTimeout(), 30);
    EXPECT_EQ(Ctrl().MaxCount(), 5);
}

TEST_F(NetTimerCtrlTest, ARefusedSyncTakesItsCallbackOffSoLaterRepliesCallTheirOwn) {
    LogInAndSync();
    std::vector<std::string> called;
    // Replies carry no request id, so callbacks are matched to them in the order asked.
    ASSERT_TRUE(Ctrl().SyncTimers(std::nullopt, [&] { called.push_back("first"); }));
    ASSERT_TRUE(Ctrl().SyncTimers(std::vector<std::string>{"A"}, [&] { called.push_back("second"); }));
    EXPECT_EQ(timerSent.back(), R"({"type":"C2S_timer_sync","data":{"ids":["A"]}})");
    // An error reply uses up the oldest callback without running it. If it stayed queued, the next
    // good reply would run "first" in place of "second".
    Feed(R"({"type":"S2C_timer_sync","err":"busy"})");
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(Ctrl().PendingSyncCount(), 1u);
    Feed(R"({"type":"S2C_timer_sync","data":{"min_timeout":60,"max_count":30,"timers":[]}})");
    EXPECT_EQ(called, (std::vector<std::string>{"second"}));
    EXPECT_EQ(Ctrl().PendingSyncCount(), 0u);
}

TEST_F(NetTimerCtrlTest, TheFirstSyncIsAskedAtPreferencesReadyAndAnnouncedOnce) {
    int synced = 0;
    // The base name is spelled out because this fixture's own Ctrl() hides it, and here the
    // dispatcher is wanted, not the timer controller.
    test::StartupFixture::Ctrl().AddListener(
        CtrlMsg::NetTimersReady, CtrlDispatcher::Listener::FromLambda([&](const std::any&) { ++synced; }));
    LogIn("{}");
    EXPECT_EQ(timerSent, (std::vector<std::string>{R"({"type":"C2S_timer_sync","data":{}})"}));
    LogIn("{}");
    EXPECT_EQ(timerSent.size(), 1u) << "once per process";
    Feed(R"({"type":"S2C_timer_sync","data":{"min_timeout":60,"max_count":30,"timers":[]}})");
    // A second good reply must not announce readiness again, so `synced` stays at 1.
    Feed(R"({"type":"S2C_timer_sync","data":{"min_timeout":60,"max_count":30,"timers":[]}})");
    EXPECT_EQ(synced, 1);
}

}  // namespace
}  // namespace tovrane
