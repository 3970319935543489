// The heartbeat: one at once when the socket opens, then one per 6 s of real time while the last
// was answered; the replies keep the server clock; a refused send does not stop it for good.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Time.h"
#include "tests/net/login/LoginTestSupport.h"

namespace tovrane::test {
namespace {

using Strings = std::vector<std::string>;

class HeartBeatTest : public LoginFixture {
protected:
    int Beats() const { return static_cast<int>(std::count(sentTypes.begin(), sentTypes.end(), "C2S_heartbeat")); }
    void Open() { AppDispatcher::Instance().Dispatch(AppMsg::NetConnected); }
    void Close() { AppDispatcher::Instance().Dispatch(AppMsg::NetClosed); }
    void Reply(std::int64_t time, const char* err = nullptr) {
        S2C_heartbeat reply;
        reply.data.emplace().time = time;
        if (err) reply.err = err;
        heartbeat->OnHeartbeatReply(reply);
    }
    // Real time: the heartbeat runs on the unscaled clock, so a paused game does not stop it.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) Step(0.1f);
    }
};

TEST_F(HeartBeatTest, OneAtOnceThenEverySixSecondsWhileAnswered) {
    Open();
    EXPECT_EQ(Beats(), 1);
    Reply(1704067210);
    Seconds(5.9f);
    EXPECT_EQ(Beats(), 1);
    Seconds(0.2f);
    EXPECT_EQ(Beats(), 2);
    // The opening beat is not timed; its reply finds no start and reports nothing.
    EXPECT_EQ(timed, (Strings{"end networkavailable_delay", "begin networkavailable_delay"}));
    Reply(1704067216);
    EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), 1704067216);
    Seconds(6.0f);
    EXPECT_EQ(Beats(), 3);
}

TEST_F(HeartBeatTest, RunsOnRealTimeWhenTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Open();
    Reply(1704067210);
    Seconds(6.1f);
    EXPECT_EQ(Beats(), 2);
}

TEST_F(HeartBeatTest, AnUnansweredBeatPausesUntilALateReply) {
    Open();
    Seconds(6.1f);
    EXPECT_EQ(Beats(), 2);  // the opening beat waits for no answer
    Seconds(6.0f);
    EXPECT_EQ(Beats(), 2);
    Seconds(6.0f);
    EXPECT_EQ(Beats(), 2);
    Reply(1704067230);
    Seconds(6.0f);
    EXPECT_EQ(Beats(), 3);
}

TEST_F(HeartBeatTest, AReplyWithAnErrorChangesNothing) {
    Open();
    Seconds(6.1f);
    Reply(1704067300, "bad");
    EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), 0);
    EXPECT_FALSE(heartbeat->ReplyReceived());
    EXPECT_EQ(timed, (Strings{"begin networkavailable_delay"}));
    Seconds(6.0f);
    EXPECT_EQ(Beats(), 2);
}

TEST_F(HeartBeatTest, ARefusedSendDoesNotStopTheHeartbeat) {
    Open();
    Reply(1704067210);
    sendOk = false;
    Seconds(6.1f);
    EXPECT_TRUE(heartbeat->ReplyReceived());
    EXPECT_EQ(timed, (Strings{"end networkavailable_delay"}));
    sendOk = true;
    Seconds(6.0f);
    EXPECT_EQ(Beats(), 2);
    EXPECT_FALSE(heartbeat->ReplyReceived());
}

TEST_F(HeartBeatTest, ClosedSessionStopsTheTicksAndTheHeartbeatNeverCloses) {
    Open();
    Reply(1704067210);
    Close();
    EXPECT_FALSE(heartbeat->IsLooping());
    Seconds(20.0f);
    EXPECT_EQ(Beats(), 1);
    // A new socket replaces the loop and sends at once.
    Open();
    Open();
    EXPECT_EQ(Beats(), 3);
    EXPECT_TRUE(heartbeat->IsLooping());
}

TEST_F(HeartBeatTest, ServerTimeComesFromTheLoginOnlyOnceThereIsOne) {
    Open();
    EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), 0);
    EXPECT_TRUE(ctrlMsgs.empty());
    login->OnConnected();
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"u","now":1704067250}})");
    EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), 1704067250);
    // A reconnect takes the login's time at once, before its own first reply.
    Close();
    Open();
    EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), 1704067250);
}

TEST_F(HeartBeatTest, TheRequestIsTheBareEnvelope) {
    C2S_heartbeat request;
    EXPECT_EQ(JsonUtil::ToJson(request), R"({"type":"C2S_heartbeat"})");
}

}  // namespace
}  // namespace tovrane::test
