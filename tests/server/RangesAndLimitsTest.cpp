// What one client may send and make the server hold: numbers within their fields' ranges, stored
// fields within their sizes, and answers queued for a client that does not read.
#include <cstdint>

#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class RangesAndLimitsTest : public ServerTest {
protected:
    static constexpr std::uint64_t kPast64Bits = 18446744073709551609ULL;  // -7 when wrapped
};

// A number out of its field's range is refused by its key, never wrapped or cut, and nothing moves.
TEST_F(RangesAndLimitsTest, NumbersOutOfTheirFieldsRangeAreRefusedByKey) {
    json login;
    auto client = LoggedIn("device-1", &login);
    ASSERT_EQ(client->Call(Message("C2S_update_credit", {{"change", 100}}))["data"]["credit"], 100);
    ASSERT_DOUBLE_EQ(client->Call(Message("C2S_update_usd", {{"change", 10}}))["data"]["usd"].get<double>(), 10);
    const json past64 = kPast64Bits;
    struct Case {
        const char* type;
        json data;
        const char* err;
    };
    const Case cases[] = {
        {"C2S_update_credit", {{"change", past64}}, "BAD change: out of range"},
        {"C2S_update_credit", {{"change", 2147483648LL}}, "BAD change: out of range"},
        {"C2S_update_credit", {{"change", -2147483649LL}}, "BAD change: out of range"},
        {"C2S_update_credit", {{"change", 1}, {"times", past64}}, "BAD times: out of range"},
        {"C2S_update_usd", {{"change", 1e39}}, "BAD change: out of range"},
        {"C2S_update_usd", {{"change", 1}, {"times", 1e20}}, "BAD times: out of range"},
        {"C2S_update_spec_coin", {{"change", -1e39}}, "BAD change: out of range"},
        {"C2S_timer_add", {{"id", "t"}, {"timeout", past64}}, "BAD timeout: out of range"},
        {"C2S_user_event", {{"session_time", 2147483648LL}}, "BAD session_time: out of range"},
        {"C2S_user_event", {{"events", {{{"e", "x"}, {"times", past64}}}}}, "BAD times: out of range"},
        {"C2S_preferences", {{"data_ver", past64}, {"highScore", 1}}, "BAD data_ver: out of range"},
        {"C2S_reg_login", {{"crypt_info", {{"aid", "device-1"}}}, {"ver_code", 4294967296LL}},
         "BAD ver_code: out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.data.dump());
        json reply = client->Call(Message(c.type, c.data, 7));
        EXPECT_EQ(reply["type"], MessageRouter::PairName(c.type));
        EXPECT_EQ(reply.value("err", ""), c.err);
    }
    // The envelope's id too; the answer then carries none.
    json beat = client->Call(json{{"type", "C2S_heartbeat"}, {"id", past64}});
    EXPECT_EQ(beat.value("err", ""), "BAD id: out of range");
    EXPECT_FALSE(beat.contains("id"));

    json basic = client->Call(Message("C2S_info", {{"fields", {"basic"}}}))["data"]["basic"];
    EXPECT_EQ(basic["credit"], 100);
    EXPECT_DOUBLE_EQ(basic["USD"].get<double>(), 10);
    EXPECT_TRUE(client->Call(Message("C2S_timer_sync", json::object()))["data"]["timers"].empty());
    json again = client->Call(Login("device-1"));
    EXPECT_EQ(again["data"]["preferences"], login["data"]["preferences"]);
}

TEST_F(RangesAndLimitsTest, StoredFieldsPastTheirSizeAreRefusedAndNothingOfThemStays) {
    options.maxPreferenceBytes = 100;
    options.maxPreferencesBytes = 400;
    options.maxProfileTextBytes = 10;
    auto client = LoggedIn("device-1");

    // The timer data of the report, 900 KB, against the default size.
    json big = Message("C2S_timer_add", {{"id", "t1"}, {"timeout", 60}, {"data", {{"blob", std::string(900000, 'x')}}}});
    EXPECT_EQ(client->Call(big)["err"], "BAD data: too large");
    json fits = Message("C2S_timer_add", {{"id", "t1"}, {"timeout", 60}, {"data", {{"blob", std::string(16000, 'x')}}}});
    EXPECT_EQ(client->Call(fits).value("err", ""), "");

    const std::string value90(88, 'v');  // 90 bytes as JSON text
    EXPECT_EQ(client->Call(Message("C2S_preferences", {{"a", std::string(99, 'v')}, {"data_ver", 1}}))["err"],
              "BAD a: too large");
    EXPECT_EQ(client->Call(Message("C2S_preferences", {{"a", value90}, {"b", value90}, {"c", value90}, {"data_ver", 1}}))
                  .value("err", ""),
              "");
    // Replacing a value counts its new size only.
    EXPECT_EQ(client->Call(Message("C2S_preferences", {{"a", value90}, {"data_ver", 2}})).value("err", ""), "");
    json over = client->Call(Message("C2S_preferences", {{"d", value90}, {"e", value90}, {"data_ver", 3}}));
    EXPECT_EQ(over["err"], "PREFERENCES TOO LARGE");
    EXPECT_EQ(over["data"]["data_ver"], 2);
    json login = client->Call(Login("device-1"));
    EXPECT_FALSE(login["data"]["preferences"].contains("d"));
    EXPECT_EQ(login["data"]["preferences"]["data_ver"], 2);

    EXPECT_EQ(client->Call(Message("C2S_set_personal", {{"nick", "Mira"}, {"email", "m@example.invalid"}}))["err"],
              "BAD email: too long");
    json personal = client->Call(Message("C2S_info", {{"fields", {"personal"}}}))["data"]["personal"];
    EXPECT_EQ(personal["nick"], "") << "a refused message stores none of its fields";
}

// A client that sends and never reads is let go once its answers pass the queue's cap; one that
// reads is served the same answers.
TEST_F(RangesAndLimitsTest, AClientThatDoesNotReadIsClosedAtTheSendQueueCap) {
    options.maxSendQueueBytes = 1u << 20;
    auto reader = LoggedIn("device-1");
    for (int i = 0; i < 30; ++i) {
        json add = Message("C2S_timer_add", {{"id", "t" + std::to_string(i)}, {"timeout", 600},
                                             {"data", {{"blob", std::string(15000, 'x')}}}});
        ASSERT_EQ(reader->Call(add).value("err", ""), "");
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reader->Call(Message("C2S_timer_sync", json::object()))["data"]["timers"].size(), 30u);

    // About 450 KB an answer: 60 of them are far past what the sockets' buffers and the cap hold.
    auto idle = LoggedIn("device-1");
    for (int i = 0; i < 60; ++i)
        if (!idle->TrySend(Message("C2S_timer_sync", json::object()))) break;
    EXPECT_TRUE(idle->WaitClosed());
    EXPECT_EQ(reader->Call(Message("C2S_heartbeat"))["type"], "S2C_heartbeat");
}

}  // namespace
}  // namespace tovrane::server::test
