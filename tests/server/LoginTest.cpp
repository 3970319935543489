/*
 * Checks what a login answers and what it changes: which player a device and uid lead to, how
 * logins and days are counted, and when a login is refused. Tests steer the server through two
 * shared fixture members: options, set before the connection that should see them, and now, the
 * clock they move by hand from kStart. Refused logins are followed by a request that needs one, to
 * show that the connection was not logged in on the way.
 */
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class LoginTest : public ServerTest {};

TEST_F(LoginTest, NewDeviceGetsNewPlayerWithFullAnswer) {
    auto client = Connect();
    json reply = client->Call(Login("device-1"));
    EXPECT_EQ(reply["type"], "S2C_reg_login");
    EXPECT_EQ(reply["id"], 1);
    EXPECT_FALSE(reply.contains("err"));
    const json& d = reply["data"];
    EXPECT_FALSE(d.value("uid", "").empty());
    EXPECT_EQ(d["login_cnt"], 1);
    EXPECT_EQ(d["login_days"], 1);
    EXPECT_EQ(d["now"], kStart);
    EXPECT_EQ(d["reg_time"], kStart);
    // Seven characters: the length the invite windows accept.
    EXPECT_EQ(d.value("invite_code", "").size(), 7u);
    EXPECT_EQ(d["conf"]["invite"]["invited_credit"], 500);
    EXPECT_EQ(d["conf"]["paypal_trial"]["require_online_time"], 1.5);
    EXPECT_EQ(d["conf"]["modules_conf"]["enable_funs"], true);
    EXPECT_EQ(d["conf"]["redeem_cash"]["currency"], "$");
    EXPECT_EQ(d["conf"]["redeem_cash"]["USD_rate"], 1.0);
    EXPECT_EQ(d["conf"]["redeem_cash"]["country"], "US");
    for (const char* card : {"PP", "GP", "AWS"}) EXPECT_EQ(d["conf"]["spec_coins"][card]["each_coins"], 1.0) << card;
    EXPECT_EQ(d["basic"]["gifts_switch"], true);
    EXPECT_FALSE(d.value("conf_hash", "").empty());
    // A new player starts at version 0, so a first preferences batch with data_ver 1 already
    // counts as newer.
    EXPECT_EQ(d["preferences"], json({{"data_ver", 0}}));
    for (const char* key : {"USD", "credit", "gifts_switch", "SPEC_COIN", "IAP_items", "IDP"})
        EXPECT_TRUE(d["basic"].contains(key)) << key;
    EXPECT_TRUE(d["personal"].contains("nick"));
    // Exactly the parts the request named.
    json extra = d["extra_fields"];
    // The size together with the three names rules out any additional part.
    EXPECT_EQ(extra.size(), 3u);
    EXPECT_TRUE(extra.contains("invite_wakeup") && extra.contains("invite") && extra.contains("redeem_spec_coin_history"));
    EXPECT_EQ(extra["invite"]["code"], d["invite_code"]);
}

TEST_F(LoginTest, SameDeviceIsTheSamePlayerAcrossServerRestartsAndDays) {
    json first;
    std::string uid;
    std::string confHash;
    {
        // The block ends this client before the restart, so the next login can report a logout
        // time as well as a login time.
        auto client = LoggedIn("device-1", &first);
        uid = first["data"]["uid"];
        confHash = first["data"]["conf_hash"];
    }
    Server().Restart();
    now += 3600;
    auto client = Connect();
    json login = Login("device-1", uid);
    // Sending back the hash from the first answer tells the server that the client already has
    // this configuration, which is then left out.
    login["data"]["conf_hash"] = confHash;
    json again = client->Call(login);
    EXPECT_EQ(again["data"]["uid"], uid);
    EXPECT_EQ(again["data"]["login_cnt"], 2);
    EXPECT_EQ(again["data"]["login_days"], 1);                // same UTC day
    EXPECT_FALSE(again["data"].contains("conf"));             // the client holds it
    // This is the time of the previous login, not of the one being answered: the clock already
    // stands at kStart + 3600.
    EXPECT_EQ(again["data"]["last_login_time"], kStart);
    EXPECT_GT(again["data"]["last_logout_time"].get<std::int64_t>(), 0);

    // The clock is now at kStart + 3600 + 86400, one UTC day further, so the third login counts as
    // day 2.
    now += 86400;
    auto next = Connect();
    json nextDay = next->Call(Login("device-1", uid));
    EXPECT_EQ(nextDay["data"]["login_cnt"], 3);
    EXPECT_EQ(nextDay["data"]["login_days"], 2);
    EXPECT_TRUE(nextDay["data"].contains("conf"));            // no hash sent: the whole configuration
}

TEST_F(LoginTest, UidIsTakenOnlyWithItsOwnDevice) {
    json a;
    { auto client = LoggedIn("device-a", &a); }
    const std::string uidA = a["data"]["uid"];
    auto other = Connect();
    // Device-b claims the uid of device-a. That is no error: the claim is ignored and device-b
    // gets a player of its own.
    json b = other->Call(Login("device-b", uidA));
    EXPECT_EQ(b.value("err", ""), "");
    EXPECT_NE(b["data"]["uid"], uidA);
    // An unknown uid from a known device gets that device's player.
    auto back = Connect();
    json a2 = back->Call(Login("device-a", std::string("no-such-uid")));
    EXPECT_EQ(a2["data"]["uid"], uidA);
}

TEST_F(LoginTest, LoginWithoutDeviceIdIsRefused) {
    auto client = Connect();
    json login = Login("");
    json reply = client->Call(login);
    EXPECT_EQ(reply["type"], "S2C_reg_login");
    EXPECT_EQ(reply["err"], "NO DEVICE ID");
    // Sent on the same connection, to show that the refused login left it without a player.
    EXPECT_EQ(client->Call(Message("C2S_info", {{"fields", {"basic"}}}))["err"], "NOT LOGGED IN");
}

TEST_F(LoginTest, OldClientIsToldItMustUpdate) {
    // The options are set before Connect so that the server answers this login under them. The
    // refusal still carries data, since the client needs the version and address to act on it.
    options.minVerCode = 200;
    options.updateVer = "2.0.0";
    options.updateUrl = "https://example.invalid/tovrane";
    auto client = Connect();
    json reply = client->Call(Login("device-1"));
    EXPECT_EQ(reply["err"], "MUST UPDATE");
    EXPECT_EQ(reply["data"]["update"]["must"], true);
    EXPECT_EQ(reply["data"]["update"]["ver"], "2.0.0");
    EXPECT_EQ(reply["data"]["update"]["url"], "https://example.invalid/tovrane");
    EXPECT_EQ(client->Call(Message("C2S_info", {{"fields", {"basic"}}}))["err"], "NOT LOGGED IN");
}

TEST_F(LoginTest, QuickReloginMustDelayForTheRestOfTheWait) {
    options.reloginDelay = 10;
    json first;
    { auto client = LoggedIn("device-1", &first); }
    const std::string uid = first["data"]["uid"];
    // Login and disconnect both happened at kStart, so 3 of the 10 seconds have passed and 7
    // remain, the value expected in must_delay.
    now += 3;
    auto client = Connect();
    // The last argument marks the login as a re-login, which is the only kind made to wait here.
    json refused = client->Call(Login("device-1", uid, true));
    EXPECT_EQ(refused["err"], "RELOGIN MUST DELAY");
    EXPECT_DOUBLE_EQ(refused["data"]["must_delay"].get<double>(), 7.0);
    // A first login of a process is not a re-login and is not delayed.
    EXPECT_EQ(client->Call(Login("device-1", uid, false)).value("err", ""), "");
    // The login just accepted starts a new wait at kStart + 3; the clock now stands at kStart +
    // 13, exactly 10 seconds later.
    now += 10;
    auto later = Connect();
    json accepted = later->Call(Login("device-1", uid, true));
    EXPECT_EQ(accepted.value("err", ""), "");
    // Three accepted logins; the one refused with a delay is not counted.
    EXPECT_EQ(accepted["data"]["login_cnt"], 3);
}

TEST_F(LoginTest, HeartbeatAnswersTheServerTimeBeforeAndAfterLogin) {
    auto client = Connect();
    // The game's heartbeat carries only its type.
    json beat = client->Call(Message("C2S_heartbeat"));
    // Comparing the whole object also shows that a request without an id gets an answer without
    // one.
    EXPECT_EQ(beat, json({{"type", "S2C_heartbeat"}, {"data", {{"time", kStart}}}}));
    client->Call(Login("device-1"));
    now += 6;
    EXPECT_EQ(client->Call(Message("C2S_heartbeat"))["data"]["time"], kStart + 6);
}

TEST_F(LoginTest, MessagesThatNeedALoginAreRefusedBeforeIt) {
    auto client = Connect();
    for (const char* type : {"C2S_info", "C2S_preferences", "C2S_update_usd", "C2S_update_credit",
                             "C2S_update_spec_coin", "C2S_set_personal", "C2S_timer_add", "C2S_timer_sync"}) {
        // The data is empty on purpose: the missing login must be reported ahead of any complaint
        // about missing fields.
        json reply = client->Call(Message(type, json::object(), 7));
        EXPECT_EQ(reply["err"], "NOT LOGGED IN") << type;
        EXPECT_EQ(reply["id"], 7) << type;
    }
}

}  // namespace
}  // namespace tovrane::server::test

namespace tovrane::server::test {
namespace {

// Covers an optional part of the login answer that depends on how the server was set up.
class GameSettingsUrlTest : public ServerTest {};

TEST_F(GameSettingsUrlTest, TheAnswerNamesTheSettingsAddressOnlyWhenOneIsSet) {
    {
        auto client = Connect();
        json reply = client->Call(Login("device-g"));
        // The key must be absent altogether, not present and empty.
        EXPECT_FALSE(reply["data"].contains("game_settings_url"));
    }
    // Drops the running server so that the next Connect is served under the changed options; the
    // first client is already gone with its block.
    running.reset();
    options.gameSettingsUrl = "http://127.0.0.1:1/v2.json";
    auto client = Connect();
    json reply = client->Call(Login("device-g"));
    EXPECT_EQ(reply["data"]["game_settings_url"], "http://127.0.0.1:1/v2.json");
}

}  // namespace
}  // namespace tovrane::server::test
