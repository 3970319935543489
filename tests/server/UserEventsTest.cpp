/*
 * Sends batches of player events and status values, then looks for them in the engine log, where
 * the server writes a line for each entry. A batch with one bad entry must leave no line at all,
 * and a connection that is not logged in gets an error.
 */
#include "platform/engine/Log.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

// The log sink is one object for the whole process, so lines of earlier tests are cleared first
// and capture is switched off again afterwards.
class UserEventsTest : public ServerTest {
protected:
    UserEventsTest() {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    ~UserEventsTest() override { engine::LogSink::Instance().SetCapture(false); }
};

TEST_F(UserEventsTest, BatchesAreRecordedPerEntryAndAnswered) {
    auto client = LoggedIn("device-1");
    // The extra braces around the entry make a list holding one object, the form the server asks
    // for.
    json events = client->Call(Message(
        "C2S_user_event", {{"session_time", 1700000000}, {"events", {{{"e", "PayPal_click"}, {"times", 3}}}}}));
    EXPECT_EQ(events["type"], "S2C_user_event");
    EXPECT_EQ(events.value("err", ""), "");
    EXPECT_TRUE(engine::LogSink::Instance().Contains("event PayPal_click x3 session 1700000000"));
    json status =
        client->Call(Message("C2S_user_status", {{"status", {{{"name", "PayPal_turn_on"}, {"value", "1"}}}}}));
    EXPECT_EQ(status["type"], "S2C_user_status");
    EXPECT_EQ(status.value("err", ""), "");
    EXPECT_TRUE(engine::LogSink::Instance().Contains("status PayPal_turn_on=1"));
}

TEST_F(UserEventsTest, MalformedBatchesAreRefusedWhole) {
    struct Case {
        const char* type;
        json data;
        const char* err;
    };
    const Case cases[] = {
        {"C2S_user_event", {{"events", "PayPal_click"}}, "BAD events: not a list"},
        {"C2S_user_event", {{"events", {{{"e", "ok"}, {"times", 1}}, {{"e", "bad"}, {"times", 0}}}}},
         "BAD times: not in 1..1000000"},
        {"C2S_user_event", {{"events", {{{"times", 2}}}}}, "BAD e: missing"},
        {"C2S_user_status", {{"status", {{{"value", "1"}}}}}, "BAD name: missing"},
    };
    // One connection serves all the cases, so a refusal must not end it.
    auto client = LoggedIn("device-1");
    for (const auto& c : cases) {
        json reply = client->Call(Message(c.type, c.data));
        EXPECT_EQ(reply.value("err", ""), c.err) << c.data.dump();
    }
    // In the second case the entry "ok" is valid and stands before the one with times 0. Its line
    // must be missing too, so the whole batch is checked before any of it is recorded.
    EXPECT_FALSE(engine::LogSink::Instance().Contains("event ok x1"));
}

TEST_F(UserEventsTest, OnlyALoggedInPlayerIsHeard) {
    auto client = Connect();
    json reply = client->Call(Message("C2S_user_event", {{"events", {{{"e", "x"}, {"times", 1}}}}}));
    EXPECT_NE(reply.value("err", ""), "");
}

}  // namespace
}  // namespace tovrane::server::test
