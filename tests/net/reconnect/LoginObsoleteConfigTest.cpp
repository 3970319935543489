// The game-settings download of clients on plain addresses, against a loopback HTTP server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/http/HttpMgr.h"
#include "framework/launch/AppSetting.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "net/login/LoginServices.h"
#include "net/protocol/ProtoRecords.h"
#include "net/reconnect/LoginObsoleteConfig.h"
#include "platform/engine/WebRequest.h"
#include "platform/native/Reachability.h"
#include "services/config/PrefsUtil.h"
#include "services/files/AppPath.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScriptedLogin.h"
#include "tests/support/WebPump.h"

namespace tovrane {
namespace {

namespace fs = std::filesystem;
using test::LoopbackHttpServer;

// Runs the game-settings download against a loopback server and watches how often the login
// continues, which requests are announced and which files end up on disk. Login hands over a reply
// with an address, and Pump steps the engine until a condition holds. The last part of the address
// gives the stem that names the stored file, and a login makes up to two attempts. The downloader
// and AppSetting keep static state, so the fixture resets the one and restores the other around
// every case.
S2C_reg_login Reply(std::optional<std::string> url) {
    S2C_reg_login reply;
    reply.data.emplace().game_settings_url = std::move(url);
    return reply;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LoginObsoleteConfigTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoginObsoleteConfig::Reset();
        // The order matters: TearDown puts these back by index, 0 to 2.
        saved_ = {AppSetting::BuildStamp, AppSetting::ConfigVersion, AppSetting::RemoteConfigName};
        // Equals the stem of the address used in the packaged-stamp case, which is why that login
        // needs no download.
        AppSetting::BuildStamp = "20210720145226";
        native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
        test::LoginChannel().reportEventParam = [this](const std::string& name, const std::string& value) {
            events.push_back(name + "=" + value);
        };
        // Counts the announcements of a request, not the HTTP requests themselves; the server's
        // own count can be higher.
        AppDispatcher::Instance().AddListener(AppMsg::LoginConfigRequest,
                                              AppDispatcher::Listener::FromLambda([this](const std::any&) { ++started; }));
    }
    void TearDown() override {
        LoginObsoleteConfig::Reset();
        AppSetting::BuildStamp = saved_[0];
        AppSetting::ConfigVersion = saved_[1];
        AppSetting::RemoteConfigName = saved_[2];
        EngineFixture::TearDown();
        // Checked after the base teardown, so a request counted here was released neither by the
        // case nor by the fixture.
        EXPECT_EQ(engine::WebRequest::LiveCount(), 0u);
    }
    void Login(std::optional<std::string> url) {
        // Fetched before the login call, so the manager exists by the time a download can start.
        HttpMgr::Instance();
        LoginObsoleteConfig::OnLoginGameSettingsUrl(Reply(std::move(url)), [this] { ++continued; });
    }
    // The small default frame lets a real loopback transfer finish while game time hardly moves.
    // Cases that wait for a delay or a timeout pass a larger one.
    bool Pump(const std::function<bool()>& done, float frame = 0.001f) { return test::PumpWeb(engine(), done, frame); }
    fs::path Dir() const { return AppPath::obsoleteConfigDir(); }

    std::vector<std::string> events;
    int started = 0;
    int continued = 0;
    std::vector<std::string> saved_;
};

TEST_F(LoginObsoleteConfigTest, StemsOfAddresses) {
    EXPECT_EQ(LoginObsoleteConfig::FileStem("http://h/a/20210720145226.json"), "20210720145226");
    // A repeated suffix goes completely: "x.json.json" gives "x", not "x.json".
    EXPECT_EQ(LoginObsoleteConfig::FileStem("http://h/a/x.json.json"), "x");
    // The query is not cut off, so the "?" stays in the stem and IsSafeStem then refuses it.
    EXPECT_EQ(LoginObsoleteConfig::FileStem("http://h/a/x.json?v=1"), "x?v=1");
    EXPECT_EQ(LoginObsoleteConfig::FileStem("plain"), "plain");
    // The longest accepted stem has 64 characters; 65 is refused below. Dots are fine inside a
    // name, but "." and ".." are refused, since they name directories.
    for (const std::string& ok : std::vector<std::string>{"abc", "A-b_c.1", std::string(64, 'a')})
        EXPECT_TRUE(LoginObsoleteConfig::IsSafeStem(ok)) << ok;
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "x?v=1", "a b", "a\\b", std::string(65, 'a')})
        EXPECT_FALSE(LoginObsoleteConfig::IsSafeStem(bad)) << bad;
}

TEST_F(LoginObsoleteConfigTest, NoAddressOrThePackagedStampContinuesAtOnceWithoutARequest) {
    LoopbackHttpServer server;
    Login(std::nullopt);
    // Nothing was pumped, so the continuation ran inside the login call itself.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(LogContains("[LoginObsoleteConfig]Login to the server and cancel the offline login"));
    Login(server.Url("/conf/20210720145226.json"));
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(started, 0);
    // The stem is recorded even though the download was skipped.
    EXPECT_EQ(AppSetting::RemoteConfigName, "20210720145226");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginObsoleteConfigTest, ASecondAttemptThatSucceedsStoresTheFileAndContinuesOnce) {
    LoopbackHttpServer server;
    // The 500 makes the first attempt fail, which forces a second one.
    server.Set("/conf/v2.json", 500, "busy");
    const std::string url = server.Url("/conf/v2.json");
    // An older file stays until the new one is in place.
    fs::create_directories(Dir());
    // The temporary stream closes at the end of the statement, so the old file is complete on disk
    // before the login starts.
    std::ofstream(Dir() / "old.bytes") << "old";
    Login(url);
    // Set by the login call itself, before any answer has arrived.
    EXPECT_EQ(AppSetting::ConfigVersion, "v2");
    // The answer may change only after the first request has been counted. Changed earlier, the
    // first attempt would succeed and no second one would follow.
    ASSERT_TRUE(Pump([&] { return server.Count("/conf/v2.json") == 1; }));
    server.Set("/conf/v2.json", 200, "CIPHER");
    ASSERT_TRUE(Pump([&] { return continued > 0; }));
    // A few more frames give a wrongly repeated continuation the chance to show.
    StepFrames(3, 0.01f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(started, 2);
    // The event value is the number of the attempt within this login.
    EXPECT_EQ(events, (std::vector<std::string>{"game_settings_url_request=1", "game_settings_url_request=2"}));
    EXPECT_EQ(ReadAll(Dir() / "v2.bytes"), "CIPHER");
    EXPECT_FALSE(fs::exists(Dir() / "old.bytes"));
    EXPECT_FALSE(fs::exists(Dir() / "v2.bytes.tmp"));
    EXPECT_EQ(PrefsUtil::ReadString("LoginCtrl_configLocalUrl"), url);
    EXPECT_TRUE(LoginObsoleteConfig::HasObsoleteConfig());

    // The same address with its file: nothing downloaded; once the file is gone a new login starts at 1.
    Login(url);
    // Already 2 without pumping: with a matching address and its file present the login goes on at
    // once.
    EXPECT_EQ(continued, 2);
    EXPECT_TRUE(LogContains("[LoginObsoleteConfig]Curr LocalConfigUrl: " + url));
    fs::remove(Dir() / "v2.bytes");
    EXPECT_FALSE(LoginObsoleteConfig::HasObsoleteConfig());
    // Drops the two earlier events, so the list below shows that the attempt number starts again
    // at 1.
    events.clear();
    Login(url);
    ASSERT_TRUE(Pump([&] { return continued == 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"game_settings_url_request=1"}));
}

TEST_F(LoginObsoleteConfigTest, BothAttemptsFailingWithNetworkContinueAndRetryOnceInTheBackground) {
    LoopbackHttpServer server;
    // The status is 200 but the body reads "error", and that has to count as a failed attempt.
    server.Set("/c/v3.json", 200, "error");
    Login(server.Url("/c/v3.json"));
    ASSERT_TRUE(Pump([&] { return continued > 0; }));
    EXPECT_EQ(server.Count("/c/v3.json"), 2u);
    EXPECT_TRUE(LogContains("[LoginObsoleteConfig]Update Config Failed"));
    EXPECT_TRUE(LogContains("[HttpMgr]请求失败"));
    // From here on the server would answer well, so the background retry can succeed.
    server.Set("/c/v3.json", 200, "LATER");
    // Nine seconds of game time pass without a third request, so the retry waits longer than that.
    StepFrames(9, 1.0f);
    EXPECT_EQ(server.Count("/c/v3.json"), 2u);
    ASSERT_TRUE(Pump([&] { return fs::exists(Dir() / "v3.bytes"); }, 0.1f));
    EXPECT_EQ(server.Count("/c/v3.json"), 3u);
    EXPECT_EQ(ReadAll(Dir() / "v3.bytes"), "LATER");
    EXPECT_EQ(started, 2);  // the background retry posts nothing
    EXPECT_EQ(continued, 1);
}

TEST_F(LoginObsoleteConfigTest, WithoutNetworkTheLoginStaysUnfinished) {
    LoopbackHttpServer server;
    server.Set("/c/v4.json", 404, "no");
    Login(server.Url("/c/v4.json"));
    // The network goes away after the login began but before its attempts have ended, so the
    // failure is judged by the reachability at that later moment.
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    ASSERT_TRUE(Pump([&] { return LogContains("[LoginObsoleteConfig]Update Config Failed"); }));
    // Twelve more seconds bring neither a continuation nor a third request, unlike the case with
    // network.
    StepFrames(12, 1.0f);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(server.Count("/c/v4.json"), 2u);
}

TEST_F(LoginObsoleteConfigTest, AnEarlierLoginsAnswerIsDroppedAndBadStemsFailWithoutARequest) {
    LoopbackHttpServer server;
    // The last value makes the server hold this answer back, so the first login is still open when
    // the second begins.
    server.Set("/slow/v5.json", LoopbackHttpServer::Answer{200, "OLD", "application/octet-stream", true});
    server.Set("/new/v6.json", 200, "NEW");
    int first = 0;
    HttpMgr::Instance();
    // Called directly instead of through Login, so that this continuation is counted apart from
    // the newer one.
    LoginObsoleteConfig::OnLoginGameSettingsUrl(Reply(server.Url("/slow/v5.json")), [&] { ++first; });
    Login(server.Url("/new/v6.json"));
    ASSERT_TRUE(Pump([&] { return continued > 0; }));
    EXPECT_EQ(ReadAll(Dir() / "v6.bytes"), "NEW");
    // The stalled request of the first login times out and must not finish the newer one.
    ASSERT_TRUE(Pump([&] { return engine::WebRequest::LiveCount() == 0; }, 0.5f));
    StepFrames(30, 1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(continued, 1);
    // Still one request: the timeout of the old login did not set off another attempt for the new
    // one.
    EXPECT_EQ(server.Count("/new/v6.json"), 1u);

    // Neither stem is accepted: the first holds escaped slashes, the second a query.
    Login(server.Url("/x/..%2F..%2Fevil.json"));
    Login(server.Url("/x/a.json?v=1"));
    EXPECT_EQ(continued, 3);  // with network the login goes on without the file
    EXPECT_EQ(server.Count("/x/a.json?v=1"), 0u);
    EXPECT_TRUE(LogContains("[LoginObsoleteConfig]Bad game settings address: "));
    // Refused stems leave the name of the last accepted address in place.
    EXPECT_EQ(AppSetting::RemoteConfigName, "v6");
}

}  // namespace
}  // namespace tovrane
