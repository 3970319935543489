/*
 * Adds, lists, deletes and fires a player's timers through the messages a client sends. No test
 * waits for real time: each moves the fixture's now forward and calls ScanTimers itself, which
 * sends S2C_timer_out for a timer that is due and drops it. Timers belong to the player, not to
 * the connection, so they survive a logout.
 */
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class TimersTest : public ServerTest {
protected:
    // The inner object with tag and data is the caller's own payload. It comes back unchanged when
    // the timer fires, which is why the tests read it through several levels of "data".
    static json Add(std::string id, std::int64_t timeout, std::string tag = "Tag") {
        return Message("C2S_timer_add", {{"id", id}, {"timeout", timeout}, {"data", {{"tag", tag}, {"data", {{"n", 1}}}}}});
    }
};

TEST_F(TimersTest, AddSyncAndFireWhenDue) {
    auto client = LoggedIn("device-1");
    EXPECT_EQ(client->Call(Add("NetTimer1_a", 120))["data"]["timer_cnt"], 1);
    EXPECT_EQ(client->Call(Add("NetTimer2_b", 600))["data"]["timer_cnt"], 2);
    now += 20;
    json sync = client->Call(Message("C2S_timer_sync", json::object()));
    EXPECT_EQ(sync["data"]["min_timeout"], 60);
    EXPECT_EQ(sync["data"]["max_count"], 30);
    ASSERT_EQ(sync["data"]["timers"].size(), 2u);
    EXPECT_EQ(sync["data"]["timers"][0]["id"], "NetTimer1_a");
    EXPECT_EQ(sync["data"]["timers"][0]["elapsed"], 20);
    EXPECT_EQ(sync["data"]["timers"][0]["data"]["tag"], "Tag");

    // A new add of the same id changes its timeout; the start stays.
    EXPECT_EQ(client->Call(Add("NetTimer1_a", 70))["data"]["timer_cnt"], 2);
    // 20 + 50 = 70 seconds since the first add, exactly the new timeout, so the timer is due. Had
    // the second add restarted it, only 50 would have passed.
    now += 50;
    Server().server().ScanTimers();
    auto fired = client->Read();
    ASSERT_TRUE(fired.has_value());
    EXPECT_EQ((*fired)["type"], "S2C_timer_out");
    EXPECT_EQ((*fired)["data"]["id"], "NetTimer1_a");
    EXPECT_EQ((*fired)["data"]["timeout"], 70);
    EXPECT_EQ((*fired)["data"]["data"]["data"]["n"], 1);

    // An id that has fired is left out of the answer and is no error.
    json after = client->Call(Message("C2S_timer_sync", {{"ids", {"NetTimer1_a", "NetTimer2_b"}}}));
    ASSERT_EQ(after["data"]["timers"].size(), 1u);
    EXPECT_EQ(after["data"]["timers"][0]["id"], "NetTimer2_b");
    EXPECT_EQ(client->Call(Message("C2S_timer_del", {{"ids", {"NetTimer2_b"}}}))["data"]["timer_cnt"], 0);
}

TEST_F(TimersTest, TimerDueWhileAwayFiresAfterTheNextLogin) {
    {
        // This client is gone at the end of the block, so the 60 seconds run out with nobody
        // connected.
        auto client = LoggedIn("device-1");
        client->Call(Add("NetTimer1_a", 60, "Away"));
    }
    now += 3600;
    auto client = LoggedIn("device-1");
    Server().server().ScanTimers();
    auto fired = client->Read();
    ASSERT_TRUE(fired.has_value());
    EXPECT_EQ((*fired)["data"]["data"]["tag"], "Away");
    // Once written it is gone: a second scan sends nothing more.
    EXPECT_EQ(client->Call(Message("C2S_timer_sync"))["data"]["timers"].size(), 0u);
}

TEST_F(TimersTest, LimitsAreKept) {
    auto client = LoggedIn("device-1");
    EXPECT_EQ(client->Call(Add("short", 59))["err"], "BAD timeout: below the shortest or too long");
    EXPECT_EQ(client->Call(Message("C2S_timer_add", {{"timeout", 90}}))["err"], "BAD id: not a text");
    // Ids t0 to t29 fill the 30 places, so t30 is the first one refused.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(client->Call(Add(std::string(1, 't').append(std::to_string(i)), 90)).value("err", ""), "");
    json full = client->Call(Add("t30", 90));
    EXPECT_EQ(full["err"], "TIMER LIMIT");
    EXPECT_EQ(full["data"]["timer_cnt"], 30);
    EXPECT_EQ(client->Call(Add("t3", 300)).value("err", ""), "");  // a known id may still change
}

}  // namespace
}  // namespace tovrane::server::test
