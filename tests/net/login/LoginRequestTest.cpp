// The login request field by field, as the channel, the local time zone and the cache fill it.
#include <gtest/gtest.h>

#include <cstdlib>

#include <map>
#include <optional>
#include <string>

#include "framework/launch/AppSetting.h"
#include "framework/util/JsonUtil.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginRequestBuilder.h"
#include "net/login/LoginWssConfig.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/net/login/LoginTestSupport.h"
#include "tests/support/ScriptedLogin.h"

namespace tovrane::test {
namespace {

// The base fixture keeps the login controller running; on top of it this one fixes the package id
// and answers channel lookups from a map each test may edit before it builds a request.
class LoginRequestTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Package id and build stamp are statics that outlive a test, so both are saved here and
        // put back in TearDown.
        savedPackage_ = AppSetting::PackageId;
        savedStamp_ = AppSetting::BuildStamp;
        AppSetting::PackageId = "com.tovrane.game";
        // The hook reads the map at the moment of the lookup, so an entry changed or erased after
        // SetUp shows in the next Built(). A key that is not in the map gives nullopt, not an
        // empty string.
        test::LoginChannel().channelValue = [this](std::string_view key) -> std::optional<std::string> {
            auto it = channel.find(std::string(key));
            if (it == channel.end()) return std::nullopt;
            return it->second;
        };
    }
    void TearDown() override {
        AppSetting::PackageId = savedPackage_;
        AppSetting::BuildStamp = savedStamp_;
        // The offset is shared by the whole process; without this the last case of the time zone
        // test would carry over.
        engine::Clock::SetTimeZoneOffsetMinutes(0);
        LoginFixture::TearDown();
    }

    // Runs the builder alone, on a new request each time, with no connection or send. The result
    // is checked as JSON because only there does a left-out member differ from one holding its
    // default.
    JsonValue Built() {
        C2S_reg_login request;
        LoginRequestBuilder::FillLoginRequest(request.data.emplace());
        return JsonUtil::ToJsonObject(request);
    }

    // Channel values are text even where the request carries a number, and "ids" is itself JSON
    // text that has to come out as a nested object.
    std::map<std::string, std::string> channel{
        {"pg", "com.tovrane.game.dev"}, {"ver_code", "42"},    {"debug", "false"},        {"lang", "en"},
        {"ver", "1.4.2"},               {"dev_fac", "Maker"},  {"channel", "store"},      {"sdk_int", "30"},
        {"dev_model", "M1"},            {"network", "wifi"},   {"imsi", "46000"},         {"os_ver", "11"},
        {"aid", "device-aid-123"},      {"umid", "umid-456"},  {"idfa", "idfa-789"},      {"ids", R"({"oaid":"o-1"})"}};

private:
    std::string savedPackage_;
    std::string savedStamp_;
};

TEST_F(LoginRequestTest, FieldsAreFilledAsTheServerExpects) {
    JsonValue j = Built();
    EXPECT_EQ(j.at("type"), "C2S_reg_login");
    EXPECT_FALSE(j.contains("id"));
    const JsonValue& d = j.at("data");
    // The request has two versions: this one does not come from the channel, while the "ver"
    // inside info is the channel's "1.4.2".
    EXPECT_EQ(d.at("ver"), "1.1.0");
    // The channel said "com.tovrane.game.dev"; both places must carry the name without the suffix.
    EXPECT_EQ(d.at("pg"), "com.tovrane.game");
    EXPECT_EQ(d.at("info").at("pg"), "com.tovrane.game");
    // Compared with a number, so the channel's text "42" passed through unconverted would fail.
    EXPECT_EQ(d.at("ver_code"), 42);
    EXPECT_EQ(d.at("d"), false);
    EXPECT_EQ(d.at("game_settings"), true);
    EXPECT_EQ(d.at("extra_fields"), JsonValue::parse(R"(["invite_wakeup","invite","redeem_spec_coin_history"])"));
    const JsonValue& info = d.at("info");
    EXPECT_EQ(info.at("ver"), "1.4.2");
    EXPECT_EQ(info.at("sdk_int"), 30);
    EXPECT_EQ(info.at("network"), "wifi");
    EXPECT_TRUE(info.contains("resolution"));
    const JsonValue& crypt = d.at("crypt_info");
    EXPECT_EQ(crypt.at("aid"), "device-aid-123");
    EXPECT_EQ(crypt.at("ids"), JsonValue::parse(R"({"oaid":"o-1"})"));
    // Null and default members are left out: no uid on a first start, no rc, no cached
    // configuration, relogin false.
    EXPECT_FALSE(crypt.contains("uid"));
    EXPECT_FALSE(crypt.contains("rc"));
    EXPECT_FALSE(d.contains("conf_hash"));
    EXPECT_FALSE(d.contains("relogin"));
}

TEST_F(LoginRequestTest, SettingsAreAskedForOnlyWhenEveryAddressIsSecure) {
    // The stamp comes back as "hash" in the settings object expected at the end.
    AppSetting::BuildStamp = "20210720145226";
    ::setenv("TOVRANE_WSS_URLS", "wss://127.0.0.1:1,ws://127.0.0.1:2", 1);
    EXPECT_FALSE(Built().at("data").contains("game_settings_info"));
    ::setenv("TOVRANE_WSS_URLS", "wss://127.0.0.1:1,wss://127.0.0.1:2", 1);
    // Held by value: Built() returns a temporary, and a reference obtained through at() would
    // dangle after this statement.
    const JsonValue settings = Built().at("data").at("game_settings_info");
    ::unsetenv("TOVRANE_WSS_URLS");
    EXPECT_EQ(settings, JsonValue::parse(R"({"hash":"20210720145226","zip":true})"));
}

TEST_F(LoginRequestTest, PackageNameIsKeptUnlessItIsADevelopmentOne) {
    // This name begins with the development name "com.tovrane.game.dev" but is not equal to it, so
    // matching by prefix would wrongly shorten it.
    channel["pg"] = "com.tovrane.game.devtools";
    EXPECT_EQ(Built().at("data").at("pg"), "com.tovrane.game.devtools");
    channel.erase("pg");
    // With no package from the channel the field is absent; AppSetting::PackageId is not put in
    // its place.
    EXPECT_FALSE(Built().at("data").contains("pg"));
}

TEST_F(LoginRequestTest, TimeZoneIsWholeHoursCutTowardsZeroAndAbsentAtUtc) {
    struct Case {
        int minutes;
        std::optional<int> tz;
    };
    // 330 minutes are 5.5 hours and give 5; -210 are -3.5 and give -3, where rounding down would
    // give -4. 45 minutes cut to 0, which is left out just as at UTC.
    for (Case c : {Case{330, 5}, Case{-210, -3}, Case{480, 8}, Case{-300, -5}, Case{0, std::nullopt}, Case{45, std::nullopt}}) {
        engine::Clock::SetTimeZoneOffsetMinutes(c.minutes);
        const JsonValue info = Built().at("data").at("info");
        if (c.tz) {
            EXPECT_EQ(info.at("tz"), *c.tz) << c.minutes;
        } else {
            EXPECT_FALSE(info.contains("tz")) << c.minutes;
        }
    }
}

TEST_F(LoginRequestTest, StoredUidIsSentAndBadIdsAreLeftOutWithoutQuotingThem) {
    LoginLocalCache::SetLocalUid("uid-777");
    // The number where oaid should be text makes the ids unusable, and the odd key is a marker to
    // search the log for.
    channel["ids"] = R"({"oaid": 5, "secret-id-text": "x"})";
    const JsonValue crypt = Built().at("data").at("crypt_info");
    EXPECT_EQ(crypt.at("uid"), "uid-777");
    EXPECT_FALSE(crypt.contains("ids"));
    // The problem must be reported, but without the content that caused it.
    EXPECT_TRUE(LogHas("[LoginRequestBuilder]Channel ids of"));
    EXPECT_FALSE(LogHas("secret-id-text"));
}

TEST_F(LoginRequestTest, ExtraNamesFollowTheFixedOnes) {
    C2S_reg_login_data data;
    std::vector<std::string> extra{"gifts"};
    LoginRequestBuilder::FillLoginRequest(data, &extra);
    // Stops the test here if the list is missing, since the next lines dereference it.
    ASSERT_TRUE(data.extra_fields);
    EXPECT_EQ(data.extra_fields->back(), "gifts");
    // Three fixed names plus "gifts".
    EXPECT_EQ(data.extra_fields->size(), 4u);
}

TEST_F(LoginRequestTest, SecondLoginSendsRelogin) {
    login->OnConnected();
    // The accepted reply between the two connects is what turns the second request into a relogin.
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"u1","now":1704067300}})");
    login->OnConnected();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[0].data->relogin);
    EXPECT_TRUE(logins[1].data->relogin);
    EXPECT_NE(loginTexts[0].find("\"ver\":\"1.1.0\""), std::string::npos);
    // The record holds relogin as false, while the text sent does not mention it.
    EXPECT_EQ(loginTexts[0].find("relogin"), std::string::npos);
    EXPECT_NE(loginTexts[1].find("\"relogin\":true"), std::string::npos);
}

TEST_F(LoginRequestTest, DeviceIdsAndUidNeverReachTheLog) {
    // The same uid is in the cache and in the reply, so both the sending and the receiving side
    // are covered.
    LoginLocalCache::SetLocalUid("uid-secret-9");
    login->OnConnected();
    Answer(R"({"type":"S2C_reg_login","data":{"uid":"uid-secret-9","now":1704067300}})");
    std::string log = AllLog();
    // Apart from the uid, these are the values of the channel map, "o-1" being the one inside the
    // ids text.
    for (const char* secret : {"uid-secret-9", "device-aid-123", "umid-456", "idfa-789", "o-1"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
}

}  // namespace
}  // namespace tovrane::test
