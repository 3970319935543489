// The login and the heartbeat over a real session against the loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "framework/launch/AppSetting.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/Base64Util.h"
#include "framework/util/ZlibCodec.h"
#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/login/HeartBeatCtrl.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginServices.h"
#include "net/login/LoginWssConfig.h"
#include "net/model/LoginModel.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/module/ModuleMgr.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

using Json = nlohmann::json;

// Runs the real session, controllers and models against a loopback WebSocket server. The responder
// installed in SetUp answers logins and heartbeats, and a test drives the client with Pump,
// PumpUntil and Advance until the expected effect shows. Heartbeat replies carry beatBase plus a
// running count, so the server clock tells which reply arrived last. The responder is in place
// before the session starts, and the modules are registered before InitModule runs.
class LoginLoopbackTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        savedStamp_ = AppSetting::BuildStamp;
        AppSetting::BuildStamp = "20210720145226";
        for (CtrlMsgId id : {CtrlMsg::LoginSucceeded, CtrlMsg::ReloginSucceeded}) {
            CtrlDispatcher::Instance().AddListener(id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any&) {
                // Adds one letter for each finished login, so LR reads as a first login followed
                // by a re-login. The id is captured by value because the loop variable is gone by
                // the time the listener runs.
                logins += id == CtrlMsg::LoginSucceeded ? "L" : "R";
            }));
        }
        auto& s = AddServer(true);
        s.SetResponder([this](const LoopbackWsServer::Frame& f) -> std::vector<LoopbackWsServer::Reply> {
            // With exceptions switched off, text that is not JSON parses to a discarded value.
            // That is no object, so the next line leaves such a frame unanswered.
            Json request = Json::parse(f.data, nullptr, false);
            if (!request.is_object()) return {};
            std::string type = request.value("type", "");
            if (type == "C2S_reg_login") {
                // The login's now is lower than any beat time used here, so the clock shows
                // whether it was last set by the login or by a heartbeat.
                Json reply = {{"type", "S2C_reg_login"},
                              {"data",
                               {{"uid", "u-loop"},
                                {"now", 1704067300},
                                {"login_cnt", 1},
                                {"login_days", 1},
                                {"game_settings_info", {{"hash", "ab12"}, {"zip", settingsZip}, {"cur_ver", 1}}}}}};
                return {{true, reply.dump()}};
            }
            if (type == "C2S_heartbeat") {
                // The count goes up before it is added, so the first reply carries 1704067401 with
                // the default base. It also goes up when the bad text is sent instead.
                Json reply = {{"type", "S2C_heartbeat"}, {"data", {{"time", beatBase + ++beats}}}};
                std::lock_guard lock(badBeatMutex);
                // The first beat gets a good answer even when badBeat is set, so the clock holds a
                // known value before the bad reply comes.
                if (beats > 1 && !badBeat.empty()) return {{true, badBeat}};
                return {{true, reply.dump()}};
            }
            return {};
        });
        UseServers({s.BaseUrl()});
        StartSession();
        auto* mgr = ModuleMgr::Instance();
        mgr->RegisterModel("InfoModel", std::make_shared<InfoModel>());
        mgr->RegisterModel(LoginModel::kName, model);
        mgr->RegisterCtrl("InfoCtrl", std::make_shared<InfoCtrl>());
        mgr->RegisterCtrl(LoginCtrl::kName, login);
        mgr->RegisterCtrl(HeartBeatCtrl::kName, heartbeat);
        mgr->InitModule();
    }
    void TearDown() override {
        // The module manager is a singleton, so the modules must be disposed of here or they would
        // remain for the next test. This comes before the session they work with is torn down.
        ModuleMgr::Instance()->DisposeAllModule();
        AppSetting::BuildStamp = savedStamp_;
        SessionFixture::TearDown();
    }

    // Searches the frames received so far, across reconnects, so a test either expects the running
    // total or compares with an earlier count.
    std::vector<Json> Sent(std::string_view type) {
        std::vector<Json> out;
        for (const auto& f : server().Received()) {
            Json j = Json::parse(f.data, nullptr, false);
            if (j.is_object() && j.value("type", "") == type) out.push_back(j);
        }
        return out;
    }

    static std::string Zip(std::string_view text) {
        Bytes bytes(text.begin(), text.end());
        return Base64Util::EncodeBytes(ZlibCodec::Compress(bytes, 6));
    }

    ScopedTestAesKey key;
    std::shared_ptr<LoginModel> model = std::make_shared<LoginModel>();
    std::shared_ptr<LoginCtrl> login = std::make_shared<LoginCtrl>();
    std::shared_ptr<HeartBeatCtrl> heartbeat = std::make_shared<HeartBeatCtrl>();
    std::string settingsZip = Zip(R"({"Dice":[]})");
    // The responder may run on another thread than the test body, so the counters are atomic and
    // the text is guarded by a mutex.
    std::atomic<int> beats{0};
    std::atomic<std::int64_t> beatBase{1704067400};
    std::string logins;
    // When set, the answer to every beat after the first.
    std::mutex badBeatMutex;
    std::string badBeat;

private:
    std::string savedStamp_;
};

TEST_F(LoginLoopbackTest, LogsInStoresTheSettingsAndKeepsTheHeartbeat) {
    ASSERT_TRUE(login->ConnectLogin());
    ASSERT_TRUE(Pump([&] { return logins == "L"; }));
    EXPECT_EQ(session()->GetState(), LoginState::LoginSuccess);
    EXPECT_TRUE(session()->IsOnline());

    auto requests = Sent("C2S_reg_login");
    ASSERT_EQ(requests.size(), 1u);
    const Json& data = requests[0].at("data");
    // The login request carries no id in its envelope.
    EXPECT_FALSE(requests[0].contains("id"));
    EXPECT_EQ(data.at("ver"), "1.1.0");
    // Left out of the first login; the second one further down sends it as true.
    EXPECT_FALSE(data.contains("relogin"));
    // Nothing is stored yet, so the build stamp stands in for the settings hash. After this login
    // the hash becomes ab12.
    EXPECT_EQ(data.at("game_settings_info"), Json::parse(R"({"hash":"20210720145226","zip":true})"));
    // The login goes first, the heartbeat right after the socket opened.
    auto frames = server().Received();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_NE(frames[1].data.find("C2S_heartbeat"), std::string::npos);

    EXPECT_EQ(model->loginData->uid, "u-loop");
    EXPECT_EQ(LoginLocalCache::GetLocalUid(), "u-loop");
    // Checked without further pumping: the settings from the reply are already in place when the
    // success message is raised.
    EXPECT_EQ(AppSetting::LocalConfigName, "Wab12");
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginLocalCache::kWssGameConfigHashKey), "ab12");

    // The opening beat's reply keeps the server clock.
    ASSERT_TRUE(Pump([&] { return ServerTimeMgr::Instance()->GetLastServerTime() == 1704067401; }));
    // One beat per 6 s of real time while answered.
    Advance(5.5f);
    // 5.5 s is short of the 6 s interval, so the opening beat is still the only one. The next line
    // moves on in steps of 0.05 s until the second goes out.
    EXPECT_EQ(Sent("C2S_heartbeat").size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return Sent("C2S_heartbeat").size() == 2u; }, [this] { Step(0.05f); }));
    ASSERT_TRUE(Pump([&] { return ServerTimeMgr::Instance()->GetLastServerTime() == 1704067402; }));

    // The next login on this process is a re-login.
    session()->Close();
    // The controller is the same object as before, so it remembers the first success and logs in
    // again as a re-login.
    ASSERT_TRUE(login->ConnectLogin());
    ASSERT_TRUE(Pump([&] { return logins == "LR"; }));
    requests = Sent("C2S_reg_login");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].at("data").at("relogin"), true);
    EXPECT_EQ(requests[1].at("data").at("game_settings_info").at("hash"), "ab12");
}

TEST_F(LoginLoopbackTest, AnUnansweredBeatPausesTheHeartbeatButNeverClosesTheSession) {
    ASSERT_TRUE(login->ConnectLogin());
    ASSERT_TRUE(Pump([&] { return logins == "L"; }));
    // Switched on after the login, so the login completes normally and the beat sent at 6 s stays
    // unanswered.
    server().DropReplies(true);
    ASSERT_TRUE(PumpUntil([&] { return Sent("C2S_heartbeat").size() == 2u; }, [this] { Step(0.05f); }));
    // The tick at 12 s finds the beat of 6 s unanswered and sends nothing; the session stays
    // open (its own silence limit, not the heartbeat, decides about a mute server).
    Advance(6.5f);
    EXPECT_EQ(Sent("C2S_heartbeat").size(), 2u);
    EXPECT_TRUE(session()->IsConnected());
}

// A reply whose time is not a whole number of seconds in range is dropped with its log line: the
// server clock keeps the last good time and the beat counts as unanswered.
TEST_F(LoginLoopbackTest, AHeartbeatReplyOfTheWrongShapeIsDropped) {
    // Pairs a reply text with the log line it must cause. In the third case the time itself is
    // valid and just the id is wrong, yet the whole reply is dropped, so the clock must not show
    // 1704067999.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"S2C_heartbeat","data":{"time":"abc"}})", "data.time expects integer in range, got string"},
        {R"({"type":"S2C_heartbeat","data":{"time":1.5e40}})", "data.time expects integer in range, got number"},
        {R"({"type":"S2C_heartbeat","data":{"time":1704067999,"beat":{"x":1}},"id":"seven"})",
         "id expects integer in range, got string"},
    };
    std::int64_t base = 1704067400;
    for (const auto& [text, logged] : cases) {
        SCOPED_TRACE(text);
        // The bases are 1704067500, 1704067600 and 1704067700. The good reply of a round therefore
        // gives a new clock value, and waiting for base + 1 cannot succeed on the value left by
        // the round before.
        base += 100;
        beatBase = base;
        {
            std::lock_guard lock(badBeatMutex);
            badBeat = text;
        }
        // Restarts the count before the reconnect, so the opening beat is number one again and
        // gets the good answer.
        beats = 0;
        // The first round logs in with L and the later ones with R, so the wait below asks only
        // for a letter.
        logins.clear();
        // The rounds share the log text Read S2C_heartbeat, so old lines have to go or a later
        // round would match them.
        engine::LogSink::Instance().Clear();
        session()->Close();
        ASSERT_TRUE(login->ConnectLogin());
        ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
        ASSERT_TRUE(Pump([&] { return ServerTimeMgr::Instance()->GetLastServerTime() == base + 1; }));
        // Taken after the opening beat was answered, as the server's list still holds the beats of
        // earlier rounds.
        const auto sentBefore = Sent("C2S_heartbeat").size();
        ASSERT_TRUE(
            PumpUntil([&] { return Sent("C2S_heartbeat").size() == sentBefore + 1; }, [this] { Step(0.05f); }));
        // The log line proves that the bad reply has been read; before that, an unchanged clock
        // would prove nothing.
        ASSERT_TRUE(Pump([&] { return LogContains(logged); }));
        EXPECT_TRUE(LogContains("[JsonUtil]Read S2C_heartbeat: "));
        EXPECT_EQ(ServerTimeMgr::Instance()->GetLastServerTime(), base + 1);
        EXPECT_FALSE(heartbeat->ReplyReceived());
        // Covers the next 6 s tick. It finds the beat unanswered and sends nothing, and the
        // session stays connected.
        Advance(6.5f);
        EXPECT_EQ(Sent("C2S_heartbeat").size(), sentBefore + 1);
        EXPECT_TRUE(session()->IsConnected());
    }
}

}  // namespace
}  // namespace tovrane::test
