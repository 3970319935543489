/*
 * Checks the data kept for each player: balances, preferences, profile and game record, from the
 * request that changes them to the answer that reads them back. Changes go in through C2S messages
 * and are read again through C2S_info, or through a new login after a server restart, which proves
 * that they were stored and not just held in memory. Some tests also read the process-wide log
 * sink, which they switch on and clear first and switch off at the end.
 */
#include "platform/engine/Log.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class PlayerDataTest : public ServerTest {
protected:
    // Asks for the named parts and returns the data of the answer. The fixed id 5 lets each use
    // also check that the id is echoed.
    json Info(Client& client, std::vector<std::string> fields) {
        json reply = client.Call(Message("C2S_info", {{"fields", fields}}, 5));
        EXPECT_EQ(reply["type"], "S2C_info");
        EXPECT_EQ(reply["id"], 5);
        return reply["data"];
    }
};

TEST_F(PlayerDataTest, InfoAnswersExactlyThePartsAsked) {
    auto client = LoggedIn("device-1");
    struct Case {
        std::vector<std::string> asked;
        std::vector<std::string> answered;
    };
    // The third row shows that an unknown part is dropped without an error while the known one is
    // still answered; the last shows that an empty list asks for nothing, not for everything.
    const std::vector<Case> cases = {
        {{"invite"}, {"invite"}},
        {{"basic", "personal"}, {"basic", "personal"}},
        {{"rank_commision", "no_such_part"}, {"rank_commision"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        json data = Info(*client, c.asked);
        std::vector<std::string> keys;
        for (auto& [key, value] : data.items()) keys.push_back(key);
        // Both lists are sorted so that only the set of parts counts, not the order asked for or
        // answered.
        std::sort(keys.begin(), keys.end());
        auto expected = c.answered;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
    }
    // A player who has just been created starts with zero in every balance, including one entry
    // per card type.
    json basic = Info(*client, {"basic"})["basic"];
    EXPECT_EQ(basic["USD"], 0.0);
    EXPECT_EQ(basic["credit"], 0);
    EXPECT_EQ(basic["gifts_switch"], true);
    EXPECT_EQ(basic["SPEC_COIN"], json({{"PP", 0.0}, {"GP", 0.0}, {"AWS", 0.0}}));
    EXPECT_EQ(basic["IAP_items"], json::array());
    EXPECT_TRUE(basic.contains("IDP"));
    // A single name must still be wrapped in a list; the error names the field at fault.
    EXPECT_EQ(client->Call(Message("C2S_info", {{"fields", "basic"}}))["err"], "BAD fields: not a list");
}

// One balance request and its expected outcome. Rows with an err leave key and value as fillers,
// since those are read only when the change is accepted.
struct BalanceCase {
    const char* name;
    const char* type;
    json data;
    std::string err;       // empty: accepted
    const char* key;       // the answered value
    double value;
};

TEST_F(PlayerDataTest, BalanceUpdatesApplyTimesAndRefuseBelowZero) {
    auto client = LoggedIn("device-1");
    // In order: each case starts from the balances the ones before it left.
    const std::vector<BalanceCase> cases = {
        {"cash 0.5 three times", "C2S_update_usd", {{"change", 0.5}, {"times", 3}, {"from", "Reward_1_cash"}}, "", "usd", 1.5},
        {"cash without times", "C2S_update_usd", {{"change", 0.25}}, "", "usd", 1.75},
        {"cash below zero", "C2S_update_usd", {{"change", -2}, {"times", 1}}, "USD NOT ENOUGH", "", 0},
        {"cash to exactly zero", "C2S_update_usd", {{"change", -1.75}}, "", "usd", 0},
        {"diamonds +130", "C2S_update_credit", {{"change", 130}, {"times", 1}}, "", "credit", 130},
        {"diamonds -20", "C2S_update_credit", {{"change", -20}, {"times", 1}}, "", "credit", 110},
        {"diamonds -40 three times", "C2S_update_credit", {{"change", -40}, {"times", 3}}, "CREDIT NOT ENOUGH", "", 0},
        {"diamonds past 2^31", "C2S_update_credit", {{"change", 2147483647}}, "CREDIT OUT OF RANGE", "", 0},
        {"diamonds with a fraction", "C2S_update_credit", {{"change", 1.5}}, "BAD change: not a whole number", "", 0},
        {"PayPal card without type", "C2S_update_spec_coin", {{"change", 2.5}}, "", "spec_coin", 2.5},
        {"Amazon card", "C2S_update_spec_coin", {{"type", "AWS"}, {"change", 4}}, "", "spec_coin", 4},
        {"Amazon card below zero", "C2S_update_spec_coin", {{"type", "AWS"}, {"change", -5}}, "SPEC_COIN NOT ENOUGH", "", 0},
        {"unknown card", "C2S_update_spec_coin", {{"type", "XX"}, {"change", 1}}, "BAD type: not PP, GP or AWS", "", 0},
        {"change of the wrong type", "C2S_update_usd", {{"change", "1"}}, "BAD change: not a number", "", 0},
        {"times 0", "C2S_update_usd", {{"change", 1}, {"times", 0}}, "BAD times: not in 1..1000000", "", 0},
        {"change null", "C2S_update_usd", {{"change", nullptr}}, "", "usd", 0},
    };
    // Diamonds run 130, then 110. Taking 40 three times needs 120 and is refused as a whole,
    // although two of the three would have fitted. Adding 2147483647 to 110 would pass the 32-bit
    // range and is refused too, so 110 stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json reply = client->Call(Message(c.type, c.data, 9));
        // A refusal uses the same answer name as a success, so the client can match it to its
        // request.
        EXPECT_EQ(reply["type"], MessageRouter::PairName(c.type));
        EXPECT_EQ(reply["id"], 9);
        if (c.err.empty()) {
            // Success is signalled by the absence of err, not by an empty one. A null change
            // counts as no change, which is why the last row is accepted with 0.
            EXPECT_FALSE(reply.contains("err")) << reply.dump();
            EXPECT_DOUBLE_EQ(reply["data"][c.key].get<double>(), c.value);
        } else {
            EXPECT_EQ(reply.value("err", ""), c.err);
        }
    }
    // Reads the totals once more to show that no refused row left a trace. The 2.5 sent without a
    // type is found under PP, the default card.
    json basic = Info(*client, {"basic"})["basic"];
    EXPECT_DOUBLE_EQ(basic["USD"].get<double>(), 0);
    EXPECT_EQ(basic["credit"], 110);
    EXPECT_DOUBLE_EQ(basic["SPEC_COIN"]["PP"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ(basic["SPEC_COIN"]["AWS"].get<double>(), 4);
}

TEST_F(PlayerDataTest, SpecCoinAnswerNamesTypeAndAppliedChange) {
    auto client = LoggedIn("device-1");
    // The answered change is the total applied, 1.5 x 2 = 3.0, not the amount per time.
    json reply = client->Call(Message("C2S_update_spec_coin", {{"type", "GP"}, {"change", 1.5}, {"times", 2}}));
    EXPECT_EQ(reply["data"]["type"], "GP");
    EXPECT_DOUBLE_EQ(reply["data"]["change"].get<double>(), 3.0);
    EXPECT_DOUBLE_EQ(reply["data"]["spec_coin"].get<double>(), 3.0);
}

// A card balance is kept in whole cents: changes land on the nearest cent, so a balance never
// reads $10.00 while holding a hair less.
TEST_F(PlayerDataTest, CardBalancesAreKeptInWholeCents) {
    auto client = LoggedIn("device-1");
    struct Case {
        double change;
        double balance;
    };
    // The cases share one balance. 9.996 is 999.6 cents and lands on 1000, or 10.00; -0.004 is
    // under half a cent and changes nothing; -0.005 is exactly half a cent and takes a whole one,
    // giving 9.99; 0.1234 adds 12 cents, giving 10.11.
    for (const Case& c : {Case{9.996, 10.0}, Case{-0.004, 10.0}, Case{-0.005, 9.99}, Case{0.1234, 10.11}}) {
        json reply = client->Call(Message("C2S_update_spec_coin", {{"type", "PP"}, {"change", c.change}}));
        EXPECT_FALSE(reply.contains("err")) << reply.dump();
        EXPECT_DOUBLE_EQ(reply["data"]["spec_coin"].get<double>(), c.balance) << c.change;
    }
    EXPECT_DOUBLE_EQ(Info(*client, {"basic"})["basic"]["SPEC_COIN"]["PP"].get<double>(), 10.11);
}

// The server's setting, the same for every player.
TEST_F(PlayerDataTest, TheGiftsSwitchIsTheServersSetting) {
    // Set before the first login, so that the server runs with it from the start.
    options.giftsSwitch = false;
    auto client = LoggedIn("device-1");
    EXPECT_EQ(Info(*client, {"basic"})["basic"]["gifts_switch"], false);
    json reply = client->Call(Message("C2S_update_spec_coin", {{"change", 1}}));
    // The answer to a card change repeats the same setting under another name, so both places must
    // follow the option.
    EXPECT_EQ(reply["data"]["switch_open"], false);
}

// The source of a balance change is logged on one line, with what it names in any script intact.
TEST_F(PlayerDataTest, BalanceSourceIsLoggedAsSentSaveControlCharacters) {
    engine::LogSink::Instance().SetCapture(true);
    // The sink is shared by the whole process, so lines left by earlier tests have to go before
    // this one searches it.
    engine::LogSink::Instance().Clear();
    auto client = LoggedIn("device-1");
    json reply = client->Call(Message("C2S_update_usd", {{"change", 0.5}, {"from", "奖励_1\ncash"}}));
    EXPECT_FALSE(reply.contains("err"));
    // The line break became a single question mark, which keeps the entry on one line, while the
    // multi-byte characters passed unchanged.
    EXPECT_TRUE(engine::LogSink::Instance().Contains("from 奖励_1?cash"));
    engine::LogSink::Instance().SetCapture(false);
}

// Tab, line break and DEL (0x7f) each become one question mark, while the bytes of UTF-8
// characters are kept. A text of exactly the limit stays whole; a longer one is cut to the limit
// and the dots are added on top, so "abcdef" at 3 gives six characters.
TEST(LogTextTest, CutsAndReplacesOnlyControlCharacters) {
    struct Case {
        std::string_view text;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", 80, "plain"},
        {"a\nb\tc\x7f", 80, "a?b?c?"},
        {"Münze 奖励", 80, "Münze 奖励"},
        {"abcdef", 3, "abc..."},
        {"abc", 3, "abc"},
        {"", 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LogText(c.text, c.limit), c.expected) << c.text;
}

// The uid has to be carried out of the block, since the second login names the player it expects
// to get back.
TEST_F(PlayerDataTest, BalancesAndPreferencesSurviveAServerRestart) {
    std::string uid;
    {
        json login;
        auto client = LoggedIn("device-1", &login);
        uid = login["data"]["uid"];
        client->Call(Message("C2S_update_usd", {{"change", 1.25}}));
        client->Call(Message("C2S_update_credit", {{"change", 30}}));
        // Accepted because 1 is newer than the 0 a new player starts with.
        json stored = client->Call(Message("C2S_preferences", {{"highScore", 512}, {"ppGuide", 2}, {"data_ver", 1}}));
        EXPECT_EQ(stored["data"]["data_ver"], 1);
    }
    // Everything checked below has to come from storage, as the server that took the changes is
    // gone.
    Server().Restart();
    auto client = Connect();
    json again = client->Call(Login("device-1", uid));
    const json& d = again["data"];
    EXPECT_EQ(d["uid"], uid);
    EXPECT_DOUBLE_EQ(d["basic"]["USD"].get<double>(), 1.25);
    EXPECT_EQ(d["basic"]["credit"], 30);
    EXPECT_EQ(d["preferences"], json({{"highScore", 512}, {"ppGuide", 2}, {"data_ver", 1}}));
}

TEST_F(PlayerDataTest, PreferencesBatchNeedsANewerDataVer) {
    auto client = LoggedIn("device-1");
    EXPECT_EQ(client->Call(Message("C2S_preferences", {{"highScore", 5}, {"data_ver", 3}})).value("err", ""), "");
    // An equal version is not newer, so the batch is refused as a whole: highScore must stay 5 and
    // level must not appear.
    json stale = client->Call(Message("C2S_preferences", {{"highScore", 1}, {"level", 9}, {"data_ver", 3}}));
    EXPECT_EQ(stale["type"], "S2C_preferences");
    EXPECT_EQ(stale["err"], "STALE DATA_VER");
    // The answer carries the version the server holds, which tells the client what its next batch
    // must exceed.
    EXPECT_EQ(stale["data"]["data_ver"], 3);
    EXPECT_EQ(client->Call(Message("C2S_preferences", {{"highScore", 1}}))["err"], "NO DATA_VER");
    EXPECT_EQ(client->Call(Message("C2S_preferences", {{"highScore", 1}, {"data_ver", "4"}}))["err"],
              "BAD data_ver: not a whole number");
    // Collections travel as they are.
    json record = {{"netTimers", {{"NetTimer1_x", {{"id", "NetTimer1_x"}, {"timeout", 3}}}}},
                   {"guidanceGroup", {1, 2}}, {"_coin", "123456789012345678901234567890"}, {"data_ver", 4}};
    // Version 4 follows the stored 3. The 30-digit coin value travels as text because no 64-bit
    // number could hold it.
    EXPECT_EQ(client->Call(Message("C2S_preferences", record)).value("err", ""), "");

    auto second = Connect();
    json login = second->Call(Login("device-1"));
    // Batches merge by key: the stored result is this record plus the highScore it did not
    // mention. Comparing the whole object also catches a level left over from the stale batch.
    json expected = record;
    expected["highScore"] = 5;  // neither refused batch left anything
    EXPECT_EQ(login["data"]["preferences"], expected);
}

TEST_F(PlayerDataTest, SetPersonalStoresTheProfileAndLogsNoSecret) {
    engine::LogSink::Instance().SetCapture(true);
    engine::LogSink::Instance().Clear();
    auto client = LoggedIn("device-1");
    // Each value that must stay out of the log contains a fragment that is searched for further
    // down.
    json reply = client->Call(Message("C2S_set_personal", {{"nick", "Mira"},
                                                           {"firebase_token", "tok-SECRET-123"},
                                                           {"mobile", "+15550001234"},
                                                           {"email", "mira@example.invalid"}}));
    EXPECT_EQ(reply["type"], "S2C_set_personal");
    EXPECT_FALSE(reply.contains("err"));
    // Only the token later: the rest stays.
    client->Call(Message("C2S_set_personal", {{"firebase_token", "tok-SECRET-456"}}));
    json personal = Info(*client, {"personal"})["personal"];
    EXPECT_EQ(personal["nick"], "Mira");
    EXPECT_EQ(personal["mobile"], "+15550001234");
    EXPECT_EQ(personal["email"], "mira@example.invalid");
    EXPECT_EQ(personal["firebase_token"], "tok-SECRET-456");
    // A profile field that was never sent reads as empty text rather than being absent.
    EXPECT_EQ(personal["icon"], "");
    EXPECT_EQ(client->Call(Message("C2S_set_personal", {{"nick", 5}}))["err"], "BAD nick: not a text");

    bool sawNames = false;
    // Two checks run together: no line may hold a fragment of a secret value, and one line must
    // list the names of the changed fields. Without the second, a server that logs nothing would
    // pass.
    for (const auto& line : engine::LogSink::Instance().Lines()) {
        for (const char* secret : {"tok-SECRET", "5550001234", "mira@example"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        // The names appear in the server's own order, which is neither the order sent nor the
        // alphabetical one.
        sawNames = sawNames || line.text.find("set_personal: nick, mobile, email, firebase_token") != std::string::npos;
    }
    EXPECT_TRUE(sawNames);
    engine::LogSink::Instance().SetCapture(false);
}

TEST_F(PlayerDataTest, TheGameRecordIsKeptAndComesBackAtLogin) {
    {
        json first;
        auto client = LoggedIn("device-1", &first);
        // The key is missing until a first record has been stored.
        EXPECT_FALSE(first["data"].contains("game_data"));
        json stored = client->Call(Message("C2S_game_data", {{"data_ver", 7}}));
        EXPECT_EQ(stored["type"], "S2C_game_data");
        EXPECT_FALSE(stored.contains("err"));
        EXPECT_EQ(stored["data"]["data_ver"], 7);
        // A later batch replaces only its own members.
        client->Call(Message("C2S_game_data", {{"best", 3}}));
        EXPECT_EQ(client->Call(Message("C2S_game_data", {{"data_ver", "8"}}))["err"],
                  "BAD data_ver: not a whole number");
        // Only the presence of an error is checked, not its wording. If err were missing, the
        // conversion to a string would throw and fail the test.
        EXPECT_FALSE(client->Call(Message("C2S_game_data", {{"data_ver", -1}}))["err"].get<std::string>().empty());
    }
    Server().Restart();
    auto client = Connect();
    json again = client->Call(Login("device-1"));
    // The batch with only best was accepted without a data_ver, unlike a preferences batch, and it
    // left the 7 in place. Neither refused version replaced it.
    EXPECT_EQ(again["data"]["game_data"], json({{"data_ver", 7}, {"best", 3}}));
}

}  // namespace
}  // namespace tovrane::server::test
