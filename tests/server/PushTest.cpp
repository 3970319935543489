/*
 * Checks notifications, install referrers and ad events, which the server stores or logs but
 * mostly does not send back. What reaches the log is read from the captured sink, and what reaches
 * the database is read by Stored. Stored stops the server first, so it has to come after the last
 * request of a test. Answers to push requests carry push_cnt, the number of kinds kept for that
 * player.
 */
#include "platform/engine/Log.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class PushTest : public ServerTest {
protected:
    // Capture starts before any server activity, and clearing removes the lines of earlier tests.
    PushTest() {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    // Done in the destructor so that capture also ends when an ASSERT leaves the test early.
    ~PushTest() override { engine::LogSink::Instance().SetCapture(false); }

    // The store as the server left it, opened after the server stopped.
    template <class Read>
    auto Stored(Read&& read) {
        // The server has to let go of the database before a second store opens the same path.
        running.reset();
        PlayerStore store;
        std::string why;
        EXPECT_TRUE(store.Open(options.DbPath(), why)) << why;
        // The store is destroyed on return, so read must hand back a value of its own and not a
        // pointer or view into the store.
        return read(store);
    }
};

// Counts by kind: the first daily gives 1, a second daily replaces it and stays at 1, weekly makes
// 2. The other player's daily counts as 1 on its own. Clearing weekly and an unknown kind leaves
// 1, and an empty list clears nothing.
TEST_F(PushTest, NotificationsAreKeptPerPlayerByKindAndClearedByTheKindsListed) {
    json login;
    auto client = LoggedIn("device-1", &login);
    const std::string uid = login["data"]["uid"];
    auto other = LoggedIn("device-2");

    json first = client->Call(Message("C2S_push", {{"type", "daily"}, {"content", "come back"}, {"start", 1767230000}}, 5));
    EXPECT_EQ(first["type"], "S2C_push");
    EXPECT_EQ(first["id"], 5);
    EXPECT_EQ(first["data"]["push_cnt"], 1);
    json again = client->Call(Message(
        "C2S_push", {{"type", "daily"}, {"content", "again"}, {"title", "Tovrane"}, {"interval", 86400}, {"end", 1768000000}}));
    EXPECT_EQ(again["data"]["push_cnt"], 1);
    EXPECT_EQ(client->Call(Message("C2S_push", {{"type", "weekly"}, {"content", "w"}}))["data"]["push_cnt"], 2);
    EXPECT_EQ(other->Call(Message("C2S_push", {{"type", "daily"}, {"content", "theirs"}}))["data"]["push_cnt"], 1);

    json cleared = client->Call(Message("C2S_clear_push", {{"types", {"weekly", "never-set"}}}, 9));
    // Clearing is answered under S2C_push, not under a name paired with C2S_clear_push.
    EXPECT_EQ(cleared["type"], "S2C_push");
    EXPECT_EQ(cleared["id"], 9);
    EXPECT_EQ(cleared["data"]["push_cnt"], 1);
    EXPECT_EQ(client->Call(Message("C2S_clear_push", {{"types", json::array()}}))["data"]["push_cnt"], 1);

    auto pushes = Stored([&](PlayerStore& store) { return store.Pushes(uid); });
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].type, "daily");
    EXPECT_EQ(pushes[0].content, "again");
    EXPECT_EQ(pushes[0].title, std::optional<std::string>("Tovrane"));
    // The second daily named no start, and the first one's was not carried over: a repeated kind
    // is replaced whole, not merged.
    EXPECT_EQ(pushes[0].start, 0);
    EXPECT_EQ(pushes[0].interval, 86400);
    EXPECT_EQ(pushes[0].end, 1768000000);
    // The text of a notification must not show up in the log.
    EXPECT_FALSE(engine::LogSink::Instance().Contains("come back"));
}

TEST_F(PushTest, MalformedRequestsAreRefusedAndStoreNothing) {
    struct Case {
        const char* type;
        json data;
        const char* err;
    };
    // Most rows break a single field and leave the rest acceptable, so the error must name that
    // field. The start value is 2^32, one past what 32 unsigned bits hold.
    const Case cases[] = {
        {"C2S_push", {{"content", "x"}}, "BAD type: not a text"},
        {"C2S_push", {{"type", ""}, {"content", "x"}}, "BAD type: empty or too long"},
        {"C2S_push", {{"type", std::string(65, 't')}}, "BAD type: empty or too long"},
        {"C2S_push", {{"type", "a"}, {"interval", -1}}, "BAD interval"},
        {"C2S_push", {{"type", "a"}, {"start", 4294967296LL}}, "BAD start"},
        {"C2S_push", {{"type", "a"}, {"content", std::string(4097, 'c')}}, "BAD content"},
        {"C2S_clear_push", {{"types", "daily"}}, "BAD types: not a list"},
        {"C2S_clear_push", {{"types", {"daily", 3}}}, "BAD types: not a text"},
        {"C2S_adwords", {{"referrer", ""}}, "BAD referrer: empty"},
        {"C2S_adwords", {{"referrer", 12}}, "BAD referrer"},
        {"C2S_ad_event", {{"sdk", "halvenor"}, {"revenue", -1}}, "BAD revenue: negative"},
        {"C2S_ad_event", {{"sdk", std::string(129, 's')}}, "BAD sdk"},
    };
    json login;
    auto client = LoggedIn("device-1", &login);
    const std::string uid = login["data"]["uid"];
    for (const auto& c : cases) {
        json reply = client->Call(Message(c.type, c.data));
        // rfind with position 0 is a prefix test, so err gives only the beginning of the expected
        // text. A reply without err yields an empty string and fails.
        EXPECT_EQ(reply.value("err", "").rfind(c.err, 0), 0u) << c.type << " " << c.data.dump() << " -> " << reply.dump();
    }
    // Rows with a valid kind but another bad field must not leave a half-filled notification
    // behind.
    EXPECT_EQ(Stored([&](PlayerStore& store) { return store.PushCount(uid); }), 0);
}

TEST_F(PushTest, ThePushKindsOfOnePlayerAreBounded) {
    auto client = LoggedIn("device-1");
    // Kinds k0 to k49 fill the allowance, and the count grows by one with each.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(client->Call(Message("C2S_push", {{"type", "k" + std::to_string(i)}}))["data"]["push_cnt"], i + 1);
    json refused = client->Call(Message("C2S_push", {{"type", "one-more"}}));
    EXPECT_EQ(refused["err"], "PUSH LIMIT");
    // The refusal still reports the count, so the client sees that nothing was added.
    EXPECT_EQ(refused["data"]["push_cnt"], 50);
    // A kind already kept can still change.
    EXPECT_EQ(client->Call(Message("C2S_push", {{"type", "k3"}, {"content", "new"}}))["data"]["push_cnt"], 50);
}

TEST_F(PushTest, TheFirstReferrerIsKeptAndAdEventsAreAcceptedWithoutAnAnswer) {
    json login;
    auto client = LoggedIn("device-1", &login);
    const std::string uid = login["data"]["uid"];
    // Send is used instead of Call because no answer follows, and Call would wait for one.
    client->Send(Message("C2S_adwords", {{"referrer", "utm_source=first"}}));
    client->Send(Message("C2S_adwords", {{"referrer", "utm_source=second"}}));
    client->Send(Message("C2S_ad_event", {{"sdk", "halvenor"},
                                          {"type", "interstitial"},
                                          {"id", ""},
                                          {"name", "wheel"},
                                          {"event", "click"},
                                          {"revenue", 0}}));
    // The next answer is the heartbeat's: the three above were answered with nothing.
    json beat = client->Call(Message("C2S_heartbeat", json::object()));
    EXPECT_EQ(beat["type"], "S2C_heartbeat");
    // The empty id leaves no gap in the line, and a revenue of 0 is accepted, as only negative
    // values are refused.
    EXPECT_TRUE(engine::LogSink::Instance().Contains("ad_event halvenor interstitial wheel click revenue 0"));
    EXPECT_FALSE(engine::LogSink::Instance().Contains("utm_source"));
    // The second referrer was neither refused with an answer nor stored over the first.
    EXPECT_EQ(Stored([&](PlayerStore& store) { return store.Referrer(uid); }), std::optional<std::string>("utm_source=first"));
}

TEST_F(PushTest, TheLoginCarriesTheInterstitialChanceAndTheShareLinks) {
    options.interstitialPercent = 35;
    json login;
    auto client = LoggedIn("device-1", &login);
    const json& d = login["data"];
    // The option reaches the client as IDP, both here and in a later C2S_info answer, so the two
    // must agree.
    EXPECT_EQ(d["basic"]["IDP"], 35.0);
    const json& links = d["conf"]["share_links"];
    for (const char* key : {"whatsapp", "more"}) {
        ASSERT_TRUE(links.contains(key)) << key;
        EXPECT_EQ(links[key].get<std::string>().rfind("https://", 0), 0u) << key;
    }
    json info = client->Call(Message("C2S_info", {{"fields", {"basic"}}}));
    EXPECT_EQ(info["data"]["basic"]["IDP"], 35.0);
}

}  // namespace
}  // namespace tovrane::server::test
