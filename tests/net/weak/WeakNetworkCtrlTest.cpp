// Weak-network mode against the loopback server with hand-driven clocks: both switch positions,
// the offline start from the caches, the reconciliation of the two preference copies and what is
// sent, the player's stored answer, and the network requests.
#include <gtest/gtest.h>

#include "framework/launch/AppSetting.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/info/PlayerBalances.h"
#include "net/scene/MainScene.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/net/weak/WeakNetworkTestSupport.h"
#include "tests/support/ScriptedMainScene.h"

namespace tovrane::test {
namespace {

constexpr std::int64_t kDay = 86400;

class WeakNetworkCtrlTest : public WeakNetworkFixture {
protected:
    void TearDown() override {
        if (scene_) {
            scene_->Dispose();
            scene_.reset();
        }
        PreferencesMgr::SetLoginDataSource({});
        WeakNetworkFixture::TearDown();
    }

    // The main scene's start-up up to the login, wired to the controllers as start-up wires it.
    void EnterMainScene() {
        AppSetting::SkipVersionUpdate = true;
        // The offline fallback is the game's own; the steps around the login wait or do nothing.
        road_.connectLogin = [this] { return login->ConnectLogin(); };
        road_.prepareLoginCache = [] {};
        road_.takeDataFromLogin = [] {};
        road_.haveBeenGameStart = [] { return true; };
        road_.initDefaultButtonClickSound = [](const std::string&) {};
        road_.playBGM = [](const std::string&, bool) {};
        road_.Install();
        scene_ = std::make_unique<MainScene>();
        scene_->Enter();
        scene_->OnSceneLoaded({});
    }

    // The preferences store on the login model's reply, as start-up wires it.
    PreferencesMgr* LoadStore() {
        PreferencesMgr::SetLoginDataSource([this]() -> std::optional<PreferencesLoginData> {
            if (!model->loginData) return std::nullopt;
            const auto& d = *model->loginData;
            return PreferencesLoginData{d.basic, d.preferences, d.now, d.login_days};
        });
        auto* store = PreferencesMgr::Instance();
        store->Init();
        store->LoadFromLogin();
        return store;
    }

    // The server is unreachable: the next start's session points at one that never completes a
    // handshake (a port of its own, so no other test's server can answer there).
    void TakeServerAway() {
        StopProgram();
        auto& down = AddServer(true);
        down.HoldHandshakes(true);
        UseServers({down.BaseUrl()});
    }

    static Json Local() { return Cached(LoginLocalCache::ReadLocalPreferences()); }
    static Json ServerCopy() { return Cached(LoginLocalCache::ReadServerPreferences()); }
    static void SetLocal(const Json& record) {
        ASSERT_TRUE(LoginLocalCache::SaveLocalPreferences(JsonValue::parse(record.dump())));
    }
    Json Snapshot() const { return weak->serverSnapshot ? Json::parse(JsonUtil::Dump(*weak->serverSnapshot)) : Json(); }

    static std::string SceneLog() {
        std::string all;
        for (const auto& line : engine::LogSink::Instance().Lines()) all += line.text + "\n";
        return all;
    }

    std::unique_ptr<MainScene> scene_;
    test::ScriptedMainScene road_;
};

TEST_F(WeakNetworkCtrlTest, SwitchOffTheClientIsOnlineOnlyAndWritesNoCache) {
    AppConfig::IsWeakNetworkEnabled = false;
    SetServerPreferences({{"data_ver", 7}, {"highScore", 3}});

    // Offline: blocked exactly because not online, and nothing is opened or reconnected.
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_TRUE(WeakNetworkCtrl::MayShowReconnect());
    EXPECT_FALSE(weak->CanOfflineLogin());
    EXPECT_FALSE(weak->CheckOfflineMode());
    EXPECT_FALSE(LogContains("[LoginCtrl]ConnectLogin"));

    ASSERT_TRUE(LogInOnline());
    EXPECT_FALSE(weak->IsOfflineBlocked());
    EXPECT_TRUE(WeakNetworkCtrl::MayShowReconnect());
    EXPECT_FALSE(weak->CanOfflineLogin());
    EXPECT_FALSE(LogContains("[LoginCtrl]Can Offline Mode"));
    EXPECT_EQ(Count("OpenNetworkErrorWindow"), 0);
    for (auto file : {LoginLocalCache::kLoginMsgFile, LoginLocalCache::kServerPreferencesFile,
                      LoginLocalCache::kLocalPreferencesFile})
        EXPECT_FALSE(LoginLocalCache::FileExists(file)) << file;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(WeakNetworkCtrl::kServerOffsetKey));
    EXPECT_TRUE(PreferenceBatches().empty());
    // The reply's record is the server's, untouched.
    EXPECT_EQ(Json::parse(JsonUtil::Dump(model->loginData->preferences->get())),
              Json({{"data_ver", 7}, {"highScore", 3}}));
}

TEST_F(WeakNetworkCtrlTest, ALoggedInClientStartsOfflineFromItsCachesAndIsRefusedBalanceRequests) {
    SetServerPreferences({{"data_ver", 7}, {"highScore", 3}});
    ASSERT_TRUE(LogInOnline());
    EXPECT_TRUE(LogContains("[WeakNetworkCtrl]IsInWeakNetworkMode: False"));
    EXPECT_TRUE(LogContains("[LoginCtrl]Can Offline Mode"));
    EXPECT_FALSE(WeakNetworkCtrl::MayShowReconnect());
    EXPECT_EQ(Local().at("highScore"), 3);

    // Two days later the server is down; the game starts again.
    TakeServerAway();
    engine::Clock::AdvanceMs(2 * kDay * 1000);
    StartModules();
    std::int64_t deviceAtLogin = 0;
    CtrlDispatcher::Instance().AddListener(CtrlMsg::WeakNetworkLoginSucceeded,
                                           CtrlDispatcher::Listener::FromLambda([&](const std::any&) {
                                               deviceAtLogin = engine::Clock::NowUnixMs() / 1000;
                                           }));
    engine::LogSink::Instance().Clear();
    EnterMainScene();
    // The asset steps before it may take frames of their own; the wait counts from the connect step.
    ASSERT_TRUE(PumpUntil([this] { return LogContains("[LoginCtrl]ConnectLogin"); }, [this] { Step(1.0f / 60); }));
    StepFrames(5 * 60 + 30, 1.0f / 60);
    EXPECT_EQ(Count("WeakNetworkLoginSucceeded"), 0);
    StepFrames(60, 1.0f / 60);
    ASSERT_EQ(Count("WeakNetworkLoginSucceeded"), 1) << SceneLog();
    EXPECT_EQ(Count("LoginSucceeded"), 0);
    // This start dialled the server it was given, and gave up on it on the game clock.
    EXPECT_TRUE(LogContains(server(1).BaseUrl() + "/8056/,connect timed out")) << SceneLog();
    EXPECT_TRUE(LogContains("[MainScene]Can Offline Login"));
    EXPECT_TRUE(weak->IsInWeakNetworkMode());
    EXPECT_TRUE(LogContains("[WeakNetworkCtrl]IsInWeakNetworkMode: True"));
    EXPECT_FALSE(session()->IsOnline());

    // Today on the server's clock, not the day of the last real login.
    ASSERT_TRUE(model->loginData);
    EXPECT_EQ(model->loginData->uid, "u-weak");
    EXPECT_EQ(model->loginData->now, deviceAtLogin + kServerAhead);

    // Play: the store runs on the local copy; its upload keeps the change on the device only.
    auto* store = LoadStore();
    EXPECT_EQ(store->highScore(), 3);
    store->highScore(12);
    store->FlushAll();
    EXPECT_EQ(Local().at("highScore"), 12);
    EXPECT_EQ(ServerCopy().at("highScore"), 3);
    EXPECT_EQ(Snapshot().at("highScore"), 3);

    // Balance requests need the server: refused, and the player is asked.
    EXPECT_FALSE(PlayerBalances::Instance().AddCredit(5, std::string("test_row"), 1));
    EXPECT_EQ(Count("OpenNetworkErrorWindow"), 1);
    EXPECT_FALSE(WeakNetworkCtrl::MayShowReconnect());
}

TEST_F(WeakNetworkCtrlTest, AServerAnswerThatComesAfterTheOfflineStartIsTakenAsTheServers) {
    SetServerPreferences({{"data_ver", 7}, {"highScore", 3}});
    ASSERT_TRUE(LogInOnline());
    StopProgram();
    // The server is up again but answers the login only after the offline start.
    server().HoldReplies(true);
    StartModules();
    engine::LogSink::Instance().Clear();
    EnterMainScene();
    ASSERT_TRUE(PumpUntil([this] { return LogContains("[LoginCtrl]SendLogin"); }, [this] { Step(1.0f / 60); }));
    StepFrames(7 * 60, 1.0f / 60);
    ASSERT_EQ(Count("WeakNetworkLoginSucceeded"), 1) << SceneLog();

    server().ReleaseReplies();
    ASSERT_TRUE(Pump([&] { return Count("LoginSucceeded") == 1; })) << SceneLog();
    EXPECT_EQ(Count("WeakNetworkLoginSucceeded"), 1);
    EXPECT_TRUE(session()->IsOnline());
    EXPECT_FALSE(weak->IsOfflineBlocked());
}

TEST_F(WeakNetworkCtrlTest, ReconcilingTheTwoCopiesAtLogin) {
    struct Case {
        const char* name;
        Json server;
        Json local;  // null: no local cache
        Json expectedSent;  // null: nothing sent
        bool localWins;
    };
    const Case cases[] = {
        {"no local copy", {{"data_ver", 7}, {"highScore", 9}}, Json(), Json(), false},
        {"the server's newer copy", {{"data_ver", 8}, {"highScore", 9}}, {{"data_ver", 7}, {"highScore", 5}}, Json(),
         false},
        {"equal and the same", {{"data_ver", 7}, {"highScore", 9}}, {{"data_ver", 7}, {"highScore", 9}}, Json(), true},
        // A key the server never had, a changed one, and one set back to its default.
        {"equal with differences",
         {{"data_ver", 7}, {"highScore", 9}, {"interstitial_TodayShowCount", 2}},
         {{"data_ver", 7}, {"highScore", 5}, {"gameStartCount", 3}},
         {{"highScore", 5}, {"gameStartCount", 3}, {"interstitial_TodayShowCount", 0}}, true},
        {"the local copy newer",
         {{"data_ver", 7}, {"highScore", 9}},
         {{"data_ver", 9}, {"highScore", 9}},
         {{"data_ver", 9}}, true},
        // A version that is no number reads as 0.
        {"a local version that is text", {{"data_ver", 7}, {"highScore", 9}}, {{"data_ver", "x"}, {"highScore", 5}},
         Json(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StopProgram();
        std::filesystem::remove(*engine::Files::Resolve(engine::FileRoot::Persistent, LoginLocalCache::kLocalPreferencesFile));
        if (!c.local.is_null()) SetLocal(c.local);
        SetServerPreferences(c.server);
        const std::size_t batchesBefore = PreferenceBatches().size();
        StartModules();
        ASSERT_TRUE(LogInOnline());

        const Json serverFull = Full(c.server);
        const Json localFull = Full(c.local);
        const Json winner = c.localWins ? localFull : serverFull;
        // The server's copy is kept in full, defaults included; a winning local copy stays as it was.
        EXPECT_EQ(Local(), c.localWins ? c.local : serverFull);
        EXPECT_EQ(ServerCopy(), winner);
        EXPECT_EQ(Snapshot(), winner);
        const Json used = Json::parse(JsonUtil::Dump(model->loginData->preferences->get()));
        EXPECT_EQ(used, c.localWins ? localFull : c.server);

        ASSERT_TRUE(Pump([&] { return PreferenceBatches().size() == batchesBefore + (c.expectedSent.is_null() ? 0 : 1); }));
        Advance(0.5f);
        auto batches = PreferenceBatches();
        ASSERT_EQ(batches.size(), batchesBefore + (c.expectedSent.is_null() ? 0u : 1u));
        if (!c.expectedSent.is_null()) {
            EXPECT_EQ(batches.back(), c.expectedSent);
        }
    }
    EXPECT_TRUE(LogContains("[WeakNetworkCtrl]没有本地缓存Preferences, 使用服务器的Preferences为最新"));
    EXPECT_TRUE(LogContains("[WeakNetworkCtrl]ServerPreferences.data_ver: 8 | ClientCachePreferences.data_ver: 7"));
    EXPECT_TRUE(LogContains("[WeakNetworkCtrl]ServerPreferences.data_ver: 7 | ClientCachePreferences.data_ver: 0"));
    EXPECT_TRUE(LogContains("[WeakNetworkCtrl]更新服务器的Preferences"));
}

TEST_F(WeakNetworkCtrlTest, ARefusedSendLeavesTheServerCopyAndSendsTheSameKeysLater) {
    SetServerPreferences({{"data_ver", 7}, {"highScore", 3}});
    ASSERT_TRUE(LogInOnline());
    auto* store = LoadStore();
    const Json before = ServerCopy();

    session()->Close();
    ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
    store->highScore(20);
    store->FlushAll();
    EXPECT_EQ(Local().at("highScore"), 20);
    EXPECT_EQ(Local().at("data_ver"), 8);
    EXPECT_EQ(ServerCopy(), before);
    EXPECT_EQ(Snapshot(), before);

    // Back online: the upload sends what still differs from the server's copy.
    ASSERT_TRUE(LogInOnline());
    ASSERT_TRUE(Pump([&] { return !PreferenceBatches().empty(); }));
    EXPECT_EQ(PreferenceBatches().back(), Json({{"data_ver", 8}, {"highScore", 20}}));
    EXPECT_EQ(ServerCopy().at("highScore"), 20);
}

TEST_F(WeakNetworkCtrlTest, TheDifferenceOfTwoRecords) {
    ASSERT_TRUE(LogInOnline());
    const JsonValue snapshot = JsonValue::parse(R"({"a":1,"b":{"x":[1,2]},"c":"t","gone":true})");
    struct Case {
        const char* current;
        const char* sent;  // null: nothing sent
    };
    const Case cases[] = {
        {R"({"a":1,"b":{"x":[1,2]},"c":"t"})", nullptr},
        {R"({"a":1.0,"b":{"x":[1,2]},"c":"t"})", nullptr},
        {R"({"a":2,"b":{"x":[1,2]},"c":"t","d":0})", R"({"a":2,"d":0})"},
        {R"({"a":1,"b":{"x":[2,1]},"c":""})", R"({"b":{"x":[2,1]},"c":""})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const std::size_t before = PreferenceBatches().size();
        EXPECT_TRUE(weak->SendPreferenceDiff(snapshot, JsonValue::parse(c.current)));
        if (c.sent == nullptr) {
            Advance(0.25f);
            EXPECT_EQ(PreferenceBatches().size(), before);
        } else {
            ASSERT_TRUE(Pump([&] { return PreferenceBatches().size() == before + 1; }));
            EXPECT_EQ(PreferenceBatches().back(), Json::parse(c.sent));
        }
    }
    session()->Close();
    ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
    EXPECT_FALSE(weak->SendPreferenceDiff(snapshot, JsonValue::parse(R"({"a":5})")));
}

TEST_F(WeakNetworkCtrlTest, UnusableCachesMakeNoOfflineLogin) {
    SetServerPreferences({{"data_ver", 7}});
    ASSERT_TRUE(LogInOnline());
    TakeServerAway();
    StartModules();
    ASSERT_TRUE(weak->CanOfflineLogin());

    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* line;
    };
    const Case cases[] = {
        {"local preferences that do not decipher",
         [] { engine::Files::WriteText(LoginLocalCache::kLocalPreferencesFile, "not a cipher text"); },
         "[LoginLocalCache]ReadLocalPreferencesCache Fail!"},
        {"server preferences that are no JSON",
         [] {
             engine::Files::WriteText(LoginLocalCache::kServerPreferencesFile,
                                      JsonEncryptUtil::EncryptText(LoginLocalCache::kServerPreferencesFile, "{oops"));
         },
         "[LoginLocalCache]ReadServerPreferencesCache Fail!"},
        {"a login reply that does not decipher",
         [] { engine::Files::WriteText(LoginLocalCache::kLoginMsgFile, "garbage"); },
         "[LoginLocalCache]ReadS2CLoginMsgLocalCache Fail!"},
        {"another player's reply",
         [] {
             engine::PlayerPrefs::SetString(LoginLocalCache::kLocalUidKey,
                                            JsonEncryptUtil::EncryptText(LoginLocalCache::kLocalUidKey, "someone-else"));
         },
         "[WeakNetworkCtrl]The cached login reply is not the stored player's; not used"},
        {"no operation configuration", [] { engine::PlayerPrefs::DeleteKey(LoginLocalCache::kOperationConfigHashKey); },
         "[WeakNetworkCtrl]No usable OperationConfig cache"},
    };
    // Each spoils one cache of a fresh copy of the good ones.
    const auto data = dataDir();
    const auto good = tempDir() / "good";
    std::filesystem::copy(data, good, std::filesystem::copy_options::recursive);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogSink::Instance().Clear();
        const std::string uid = engine::PlayerPrefs::GetString(LoginLocalCache::kLocalUidKey);
        const std::string hash = engine::PlayerPrefs::GetString(LoginLocalCache::kOperationConfigHashKey);
        c.spoil();
        EXPECT_FALSE(weak->CanOfflineLogin());
        EXPECT_FALSE(weak->CheckOfflineMode());
        EXPECT_TRUE(LogContains(c.line));
        // Put everything back for the next case.
        std::filesystem::remove_all(data / "Data");
        std::filesystem::copy(good / "Data", data / "Data", std::filesystem::copy_options::recursive);
        engine::PlayerPrefs::SetString(LoginLocalCache::kLocalUidKey, uid);
        engine::PlayerPrefs::SetString(LoginLocalCache::kOperationConfigHashKey, hash);
        ASSERT_TRUE(weak->CanOfflineLogin());
    }
    // An unusable cache leaves the player the reconnect window, and nothing is logged in.
    engine::Files::WriteText(LoginLocalCache::kLoginMsgFile, "garbage");
    EXPECT_EQ(weak->GetCachedLoginReply(), nullptr);
    weak->StartOfflineLogin();
    EXPECT_EQ(Count("WeakNetworkLoginSucceeded"), 0);
    EXPECT_TRUE(WeakNetworkCtrl::MayShowReconnect());
}

TEST_F(WeakNetworkCtrlTest, TheStoredAnswerDecidesWhatAnOfflineOccasionDoes) {
    // Unanswered: every occasion asks.
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_EQ(Count("OpenNetworkErrorWindow"), 2);
    EXPECT_FALSE(LogContains("[LoginCtrl]ConnectLogin"));

    // Remembered "stay offline": blocked silently.
    errorModel->rememberChoice = true;
    errorModel->reconnectChosen = false;
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_EQ(Count("OpenNetworkErrorWindow"), 2);
    EXPECT_FALSE(LogContains("[LoginCtrl]ConnectLogin"));

    // Remembered "reconnect": a reconnection without a window, and the session comes up.
    errorModel->reconnectChosen = true;
    EXPECT_TRUE(weak->IsOfflineBlocked());
    EXPECT_EQ(Count("OpenNetworkErrorWindow"), 2);
    EXPECT_TRUE(LogContains("[LoginCtrl]ConnectLogin"));
    ASSERT_TRUE(Pump([] { return session()->IsOnline(); }));
    EXPECT_FALSE(weak->IsOfflineBlocked());

    // The window's answer: "reconnect" reconnects only while offline.
    engine::LogSink::Instance().Clear();
    NetworkErrorCtrl::Instance()->ChooseReconnect();
    EXPECT_FALSE(LogContains("[LoginCtrl]ConnectLogin"));
    session()->Close();
    ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
    NetworkErrorCtrl::Instance()->ChooseStayOffline();
    EXPECT_FALSE(LogContains("[LoginCtrl]ConnectLogin"));
    NetworkErrorCtrl::Instance()->ChooseReconnect();
    EXPECT_TRUE(LogContains("[LoginCtrl]ConnectLogin"));
    EXPECT_EQ(Count("NetworkErrorChoice true"), 2);
    EXPECT_EQ(Count("NetworkErrorChoice false"), 1);
}

TEST_F(WeakNetworkCtrlTest, RequiringTheNetworkReconnectsAndReleasesNeverGoBelowZero) {
    SetServerPreferences({{"data_ver", 1}});
    ASSERT_TRUE(LogInOnline());
    ASSERT_TRUE(weak->CheckOfflineMode());
    EXPECT_FALSE(WeakNetworkCtrl::MayShowReconnect());

    // Online: counted, nothing opened.
    weak->RequireNetwork();
    EXPECT_EQ(Count("OpenGameLoadingUI"), 0);
    EXPECT_TRUE(WeakNetworkCtrl::MayShowReconnect());

    session()->Close();
    ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
    engine::LogSink::Instance().Clear();
    weak->RequireNetwork();
    EXPECT_EQ(weak->networkRequests, 2);
    EXPECT_EQ(Count("OpenGameLoadingUI"), 1);
    EXPECT_TRUE(LogContains("[LoginCtrl]ConnectLogin"));
    ASSERT_TRUE(Pump([] { return session()->IsOnline(); }));

    weak->ReleaseNetwork();
    EXPECT_TRUE(weak->networkRequired);
    weak->ReleaseNetwork();
    weak->ReleaseNetwork();
    EXPECT_EQ(weak->networkRequests, 0);
    EXPECT_FALSE(weak->networkRequired);
    EXPECT_FALSE(WeakNetworkCtrl::MayShowReconnect());
    weak->RequireNetwork();
    EXPECT_EQ(weak->networkRequests, 1);
}

}  // namespace
}  // namespace tovrane::test
