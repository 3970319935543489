// The login cache across starts, and the game settings of the reply as outside input.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/launch/AppSetting.h"
#include "framework/util/Base64Util.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "framework/util/ZlibCodec.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginWssConfig.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/net/login/LoginTestSupport.h"
#include "tests/support/ScriptedLogin.h"

namespace tovrane::test {
namespace {

namespace fs = std::filesystem;

// Feeds login replies to the settings and cache code and checks what they leave behind in three
// places: files under dataDir(), the AppSetting statics and PlayerPrefs. A test packs its text
// with Zip, wraps it with SettingsReply and passes it in through Store, then reads the result back
// with Stored or Exists. The version queries are answered from channel_, so changing an entry
// stands in for installing another build. The AppSetting values are static and outlive a test, so
// SetUp saves them and TearDown puts them back.
std::string Zip(std::string_view text) {
    Bytes bytes(text.begin(), text.end());
    return Base64Util::EncodeBytes(ZlibCodec::Compress(bytes, 6));
}

// The hash and the zip go in exactly as given, so a test can put a path in the hash or broken
// Base64 in the zip.
std::shared_ptr<S2C_reg_login> SettingsReply(const std::string& hash, const std::string& zip) {
    auto reply = std::make_shared<S2C_reg_login>();
    auto& info = reply->data.emplace().game_settings_info.emplace();
    info.hash = hash;
    info.zip = zip;
    return reply;
}

class LoginCacheTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // TearDown reads these back by index, so the order must stay stamp, remote name, local
        // name.
        saved_ = {AppSetting::BuildStamp, AppSetting::RemoteConfigName, AppSetting::LocalConfigName};
        AppSetting::BuildStamp = "20210720145226";
        channel_ = {{"ver", "1.0.0"}, {"ver_code", "10"}};
        // The map is read at call time through this, so a test can change a version between two
        // calls. A key missing from the map gives nullopt.
        test::LoginChannel().channelValue = [this](std::string_view key) -> std::optional<std::string> {
            auto it = channel_.find(std::string(key));
            return it == channel_.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }
    void TearDown() override {
        AppSetting::BuildStamp = saved_[0];
        AppSetting::RemoteConfigName = saved_[1];
        AppSetting::LocalConfigName = saved_[2];
        LoginFixture::TearDown();
    }
    bool Exists(const std::string& relative) const { return fs::exists(dataDir() / relative); }
    // What the configuration loader will read: the stored file deciphered with its hash.
    std::optional<std::string> Stored(const std::string& hash) const {
        // A hash without a path and a hash without a file both end as nullopt, which compares
        // unequal to any expected text, so both fail the EXPECT_EQ checks made on the result.
        auto path = LoginWssConfig::SettingsPath(hash);
        if (!path) return std::nullopt;
        auto text = engine::Files::ReadText(engine::FileRoot::Persistent, *path);
        if (!text) return std::nullopt;
        return JsonEncryptUtil::ChannelDecryptText(*path, *text, hash);
    }
    void Store(const std::string& hash, const std::string& text) {
        bool done = false;
        // The callback writes to a local by reference, so it has to run before Store returns; the
        // check below holds the call to that.
        LoginWssConfig::OnLoginGameSettings(*SettingsReply(hash, Zip(text)), [&] { done = true; });
        EXPECT_TRUE(done);
    }

    std::map<std::string, std::string> channel_;

private:
    std::vector<std::string> saved_;
};

TEST_F(LoginCacheTest, NewSettingsAreStoredThenTheOldOnesDropped) {
    Store("ab12", R"({"Dice":[]})");
    Store("cd34", R"({"Dice":[{"id":1}]})");
    EXPECT_EQ(Stored("cd34"), R"({"Dice":[{"id":1}]})");
    // The file is named W plus the hash plus .bytes. The remote name is the bare hash, while the
    // local name carries the W, so cd34 and Wcd34 mean the same settings.
    EXPECT_FALSE(Exists("Data/Config/WssConfig/Wab12.bytes"));
    EXPECT_EQ(AppSetting::RemoteConfigName, "cd34");
    EXPECT_EQ(AppSetting::LocalConfigName, "Wcd34");
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginLocalCache::kWssGameConfigHashKey), "cd34");
}

TEST_F(LoginCacheTest, BadSettingsKeepTheOnesInUse) {
    Store("ab12", R"({"Dice":[]})");
    struct Case {
        const char* what;
        std::string hash;
        std::string zip;
    };
    // A stream that inflates past the cap: zeros pack about a thousand to one.
    std::string huge(LoginWssConfig::kMaxSettingsBytes + 1, ' ');
    // Three cases pair a bad hash with a good zip and three pair the good hash ee with bad
    // content, so a refusal can be put down to one cause. The last text is a single byte over the
    // cap.
    for (const Case& c : {Case{"path in the hash", "../../x", Zip("{}")}, Case{"not hex", "ab12zz", Zip("{}")},
                          Case{"empty hash", "", Zip("{}")}, Case{"no Base64", "ee", "%%%"},
                          Case{"no zlib", "ee", Base64Util::EncodeText("plain")},
                          Case{"past the cap", "ee", Zip(huge)}}) {
        bool done = false;
        LoginWssConfig::OnLoginGameSettings(*SettingsReply(c.hash, c.zip), [&] { done = true; });
        // A refusal must still call back, as whatever waits on the settings would otherwise stall.
        EXPECT_TRUE(done) << c.what;
        EXPECT_EQ(Stored("ab12"), R"({"Dice":[]})") << c.what;
        // File, static and preference must still agree on ab12; a refusal that changed just one of
        // them would leave a name without its file.
        EXPECT_EQ(AppSetting::RemoteConfigName, "ab12") << c.what;
        EXPECT_EQ(engine::PlayerPrefs::GetString(LoginLocalCache::kWssGameConfigHashKey), "ab12") << c.what;
    }
    EXPECT_FALSE(Exists("x.bytes"));
    // The hash ee is well formed and so has a path of its own; content that fails to unpack must
    // leave no file there.
    EXPECT_FALSE(Exists("Data/Config/WssConfig/Wee.bytes"));
}

TEST_F(LoginCacheTest, NoSettingsOrACurrentCopyOnlyContinues) {
    auto reply = std::make_shared<S2C_reg_login>();
    reply->data.emplace();
    bool done = false;
    LoginWssConfig::OnLoginGameSettings(*reply, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(LogHas("[LoginWssConfig]Login to the server and cancel the offline login"));
    // Cleared so that the second call has to set it itself.
    done = false;
    LoginWssConfig::OnLoginGameSettings(*SettingsReply("ab12", ""), [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(Exists("Data/Config/WssConfig/Wab12.bytes"));
}

TEST_F(LoginCacheTest, TheRequestNamesTheSettingsHeldOrThePackagedOnes) {
    C2S_reg_login_data request;
    request.game_settings_info.emplace();
    LoginWssConfig::FillGameSettingsHash(request);
    // With no settings stored yet, the request carries the build stamp set in SetUp. The same call
    // also writes that name to RemoteConfigName.
    EXPECT_EQ(request.game_settings_info->hash, "20210720145226");
    EXPECT_EQ(AppSetting::RemoteConfigName, "20210720145226");

    Store("ab12", R"({"Dice":[]})");
    // The same request is filled again, so the call must overwrite the stamp from the first round.
    LoginWssConfig::FillGameSettingsHash(request);
    EXPECT_EQ(request.game_settings_info->hash, "ab12");

    // A stored name that is no hexadecimal never becomes a path.
    engine::PlayerPrefs::SetString(LoginLocalCache::kWssGameConfigHashKey, "../ab12");
    LoginWssConfig::FillGameSettingsHash(request);
    EXPECT_EQ(request.game_settings_info->hash, "20210720145226");
}

TEST_F(LoginCacheTest, AnAppUpdateDropsTheCachedConfiguration) {
    // Runs first so that the later calls compare against a start with ver_code 10.
    LoginLocalCache::PrepareCache();
    EXPECT_TRUE(Exists("Data/Config/ObsoleteConfig"));
    S2C_reg_login reply;
    auto& data = reply.data.emplace();
    data.conf_hash = "c1";
    data.conf.emplace().daily_free = 2;
    // Fills the first of two caches, the operation configuration under hash c1; Store then adds
    // the settings file Wab12.bytes. The update has to clear both.
    LoginLocalCache::ApplyOperationConfig(reply);
    Store("ab12", "{}");

    C2S_reg_login_data request;
    LoginLocalCache::FillConfHash(request);
    EXPECT_EQ(request.conf_hash, "c1");

    LoginLocalCache::PrepareCache();  // same version: kept
    EXPECT_TRUE(Exists("Data/Config/OperationConfig/OperationConfig.bytes"));

    // The ver entry stays at 1.0.0, so the step from 10 to 11 in ver_code is enough by itself to
    // drop the caches.
    channel_["ver_code"] = "11";
    LoginLocalCache::PrepareCache();
    EXPECT_FALSE(Exists("Data/Config/OperationConfig/OperationConfig.bytes"));
    EXPECT_FALSE(Exists("Data/Config/WssConfig/Wab12.bytes"));
    EXPECT_TRUE(Exists("Data/Config/WssConfig"));
    // A fresh request, because the earlier one still holds c1 and could hide a missing reset.
    C2S_reg_login_data after;
    LoginLocalCache::FillConfHash(after);
    EXPECT_FALSE(after.conf_hash);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginLocalCache::kBeforeVerCodeKey), 11);
}

TEST_F(LoginCacheTest, ADamagedConfigurationFileSendsNoHash) {
    // Plants the hash without a usable configuration behind it. Sending c1 would tell the server
    // that the client holds that copy, and its reply may then leave conf out.
    engine::PlayerPrefs::SetString(LoginLocalCache::kOperationConfigHashKey, "c1");
    ASSERT_TRUE(engine::Files::WriteText(LoginLocalCache::kOperationConfigFile, "garbage"));
    C2S_reg_login_data request;
    LoginLocalCache::FillConfHash(request);
    EXPECT_FALSE(request.conf_hash);
    EXPECT_TRUE(LogHas("[LoginLocalCache]Not Find OperationConfig"));
}

TEST_F(LoginCacheTest, TheWeakNetworkCopyComesBackAsAReply) {
    auto reply = Reply(R"({"type":"S2C_reg_login","data":{"uid":"u-5","login_cnt":4,"now":1704067200,
        "preferences":{"highScore":3},"conf":{"daily_free":1},"basic":{"USD":1.5}}})");
    LoginLocalCache::SaveLoginReply(*reply);
    auto back = LoginLocalCache::ReadLoginReply();
    ASSERT_TRUE(back && back->data);
    EXPECT_EQ(back->type, "S2C_reg_login");
    EXPECT_EQ(back->data->uid, "u-5");
    EXPECT_EQ(back->data->login_cnt, 4);
    EXPECT_EQ(back->data->basic, JsonValue::parse(R"({"USD":1.5})"));
    // The typed reply comes back without preferences and conf, although the raw JSON checked below
    // still contains both. Code that needs them cannot take them from the typed fields of a cached
    // reply.
    EXPECT_FALSE(back->data->preferences);
    EXPECT_FALSE(back->data->conf);
    EXPECT_EQ(back->GetRawJson(), reply->GetRawJson());
    // Read once into the tree its later readers share, as a received reply is.
    ASSERT_TRUE(back->GetRawTree());
    EXPECT_EQ(*back->GetRawTree(), JsonUtil::Parse(reply->GetRawJson()));

    ASSERT_TRUE(engine::Files::WriteText(LoginLocalCache::kLoginMsgFile, "damaged"));
    // Damaged text gives a null pointer and a log line, so a caller has to test the result before
    // using it.
    EXPECT_EQ(LoginLocalCache::ReadLoginReply(), nullptr);
    EXPECT_TRUE(LogHas("[LoginLocalCache]ReadS2CLoginMsgLocalCache Fail!"));
}

}  // namespace
}  // namespace tovrane::test
