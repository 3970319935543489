/*
 * Drives the game data manager from cache file to upload: a typical test writes a local record,
 * plants a login reply, starts the manager, dispatches the login success message and then looks at
 * what reached the send port. The port is replaced by RecordingSend, so uploads end up in a list
 * of field maps and being offline is a flag. The cache file has to exist before Start, which loads
 * it, and the reply has to be in place before Login.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "framework/util/JsonUtil.h"
#include "framework/message/ids/CtrlMsg.h"
#include "game/data/GameDataMgr.h"
#include "net/login/LoginLocalCache.h"
#include "net/model/LoginModel.h"
#include "net/protocol/LoginRecords.h"
#include "services/module/ModuleMgr.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

// Refusal is modelled by Ready alone: Send records and returns true whatever the flag says, so an
// empty list while ready is false shows that Send was not called.
struct RecordingSend : GameDataSendPort {
    bool ready = true;
    std::vector<std::map<std::string, std::string>> sent;
    bool Ready() override { return ready; }
    bool Send(const BaseC2SJsonProto& message) override {
        // Unchecked cast: valid only as long as game data messages are all that goes through this
        // port.
        const auto& record = static_cast<const C2S_game_data&>(message);
        std::map<std::string, std::string> fields;
        if (record.data) {
            // dump gives JSON text, so the number 7 is compared as the string "7".
            for (const auto& [key, value] : *record.data) fields[key] = value.get().dump();
        }
        sent.push_back(std::move(fields));
        return true;
    }
};

int LinesWith(std::string_view fragment) {
    int n = 0;
    // The comparison adds 0 or 1, so a line holding the fragment twice counts once.
    for (const auto& line : engine::LogSink::Instance().Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

class GameDataMgrTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoginLocalCache::Reset();
        ASSERT_TRUE(LoginLocalCache::MakeFolder("Data/Cache"));
        Port<GameDataSendPort>::StandIn(send);
        auto model = std::make_shared<LoginModel>();
        // A plain pointer: after SetUp returns, the shared_ptr given to RegisterModel is what
        // keeps the model alive.
        login = model.get();
        ModuleMgr::Instance()->RegisterModel(LoginModel::kName, model);
    }
    void TearDown() override {
        // HasInstance comes first so that cleaning up does not create a manager, and IsInit skips
        // one that a test has already disposed.
        if (GameDataMgr::HasInstance() && GameDataMgr::Instance()->IsInit()) GameDataMgr::Instance()->Dispose();
        Port<GameDataSendPort>::Reset();
        LoginLocalCache::Reset();
        EngineFixture::TearDown();
    }

    void ServerSends(std::optional<JsonValue> gameData) {
        auto reply = std::make_shared<S2C_reg_login>();
        // data is present even without game_data, so a reply lacking the record is not mixed up
        // with a reply lacking everything.
        reply->data.emplace();
        if (gameData) reply->data->game_data = JsonTree(*gameData);
        login->loginReply = reply;
    }
    GameDataMgr* Start() {
        GameDataMgr* mgr = GameDataMgr::Instance();
        mgr->Init();
        mgr->StartUp();
        return mgr;
    }
    static void Login() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess); }

    ScopedTestAesKey key;
    RecordingSend send;
    LoginModel* login = nullptr;
};

TEST_F(GameDataMgrTest, AfterLoginOnlyANewerLocalVersionIsUploaded) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> cached;  // none: no cache file
        std::optional<std::int64_t> server;  // none: the reply has no game_data
        std::vector<std::map<std::string, std::string>> expected;
    };
    // No cache leaves the local version at 0, which is below 5, so nothing goes out; a reply
    // without a record counts as older than local 3.
    const std::vector<Case> cases{
        {"local 7, server 5", 7, 5, {{{"data_ver", "7"}}}},
        {"equal versions", 7, 7, {}},
        {"no cache file", std::nullopt, 5, {}},
        {"reply without game data", 3, std::nullopt, {{{"data_ver", "3"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        send.sent.clear();
        LoginLocalCache::Reset();
        // An earlier case's file would otherwise turn the case without a cache into one with
        // version 7.
        std::filesystem::remove(dataDir() / LoginLocalCache::kLocalGameDataFile);
        if (c.cached) {
            ASSERT_TRUE(LoginLocalCache::SaveLocalGameData(GameData{*c.cached}.ToJson()));
        }
        ServerSends(c.server ? std::optional<JsonValue>(GameData{*c.server}.ToJson()) : std::nullopt);
        GameDataMgr* mgr = Start();
        EXPECT_EQ(mgr->GetDataVer(), c.cached.value_or(0));
        Login();
        EXPECT_EQ(send.sent, c.expected);
        mgr->Dispose();
    }
}

TEST_F(GameDataMgrTest, LoadingTheCacheAnnouncesTheRecordReady) {
    ASSERT_TRUE(LoginLocalCache::SaveLocalGameData(GameData{4}.ToJson()));
    int ready = 0;
    auto listener = CtrlDispatcher::Listener::FromLambda([&ready](const std::any&) { ++ready; });
    // Added before Start, because the announcement comes during start-up.
    CtrlDispatcher::Instance().AddListener(CtrlMsg::GameDataReady, listener);
    EXPECT_EQ(Start()->GetGameData().data_ver, 4);
    EXPECT_EQ(ready, 1);
    // The lambda refers to the local counter, so it must be unregistered before the test returns.
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::GameDataReady, listener);
}

// A queued name that is not a field of the record still raises the version but never reaches the
// server; it is logged the first time only.
TEST_F(GameDataMgrTest, AQueuedForeignFieldRaisesTheVersionButOnlyTheVersionIsUploaded) {
    CaptureLog log;
    ASSERT_TRUE(LoginLocalCache::SaveLocalGameData(GameData{5}.ToJson()));
    ServerSends(GameData{5}.ToJson());
    GameDataMgr* mgr = Start();
    Login();
    // Equal versions, so login sent nothing and the list below holds only what the flush uploads.
    ASSERT_TRUE(send.sent.empty());

    mgr->SaveField("score", JsonValue(10));
    mgr->FlushSlow();
    EXPECT_EQ(mgr->GetDataVer(), 6);
    EXPECT_EQ(send.sent, (std::vector<std::map<std::string, std::string>>{{{"data_ver", "6"}}}));
    auto cached = LoginLocalCache::ReadLocalGameData();
    ASSERT_TRUE(cached);
    EXPECT_EQ(GameData::FromJson(*cached).data_ver, 6);
    EXPECT_EQ(LinesWith("score is not a GameData field"), 1);

    mgr->SaveFieldSoon("score", JsonValue(11));
    mgr->FlushFast();
    EXPECT_EQ(mgr->GetDataVer(), 7);
    EXPECT_EQ(LinesWith("score is not a GameData field"), 1);
    EXPECT_TRUE(mgr->Outgoing().data->empty());
}

// The version rises to 3 while offline but is not sent. The next save raises it to 4, and one
// upload carries that; the missed version is not sent on its own.
TEST_F(GameDataMgrTest, AnUploadRefusedWhileOfflineGoesOutWithTheNextFlush) {
    ASSERT_TRUE(LoginLocalCache::SaveLocalGameData(GameData{2}.ToJson()));
    ServerSends(GameData{2}.ToJson());
    GameDataMgr* mgr = Start();
    Login();
    send.ready = false;
    mgr->SaveFieldNow("score", JsonValue(1));
    EXPECT_TRUE(send.sent.empty());
    EXPECT_EQ(mgr->GetDataVer(), 3);
    send.ready = true;
    mgr->SaveField("score", JsonValue(2));
    mgr->FlushAll();
    EXPECT_EQ(send.sent, (std::vector<std::map<std::string, std::string>>{{{"data_ver", "4"}}}));
    ASSERT_TRUE(mgr->ServerCopy());
    EXPECT_EQ(mgr->ServerCopy()->get(), GameData{4}.ToJson());
}

TEST_F(GameDataMgrTest, TheVersionChangeIsAnnouncedWithItsOldAndNewValue) {
    Start();
    std::vector<std::pair<std::int64_t, std::int64_t>> changes;
    auto& dispatcher = PropertyChangeDispatcher<std::int64_t>::Instance();
    auto listener = std::decay_t<decltype(dispatcher)>::Listener::FromLambda(
        [&changes](const ValueChange<std::int64_t>& change) { changes.emplace_back(change.oldValue, change.newValue); });
    dispatcher.AddListener(std::string(GameDataEvent::data_ver), listener);
    GameDataMgr::Instance()->SetDataVer(9);
    // Setting the same value again must not announce, hence a single change from 0 to 9.
    GameDataMgr::Instance()->SetDataVer(9);
    EXPECT_EQ(changes, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 9}}));
    EXPECT_EQ(GameDataMgr::Instance()->GetGameData().data_ver, 9);
    dispatcher.RemoveListener(std::string(GameDataEvent::data_ver), listener);
}

}  // namespace
}  // namespace tovrane::test
