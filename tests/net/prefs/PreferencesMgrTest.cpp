/*
 * Follows the preferences manager from the login reply to the outgoing message. A load fills the
 * record; a setter that changes a value writes it, announces it and queues its key. A timer tick,
 * a pause or a flush gathers the queued keys into one map, raises data_ver and hands the message
 * to the sender, and only an accepted send empties that map. The tests adjust login before
 * StartStore() loads it and read every message handed to the fixture's sender from attempts.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/util/JsonUtil.h"
#include "net/info/InfoPorts.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/prefs/PrefsModules.h"
#include "net/scene/MainScenePort.h"
#include "net/prefs/PreferencesSyncSetting.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

std::optional<JsonValue> Json(const std::string& text) { return JsonUtil::Parse(text); }

class PreferencesMgrTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // ProtoCodec::ToJsonText gives no text for an unregistered name, so the registry has to be
        // filled before the sender below is used.
        ProtoRegistry::RegisterAll();
        PreferencesMgr::SetLoginDataSource([this] { return login; });
        PreferencesMgr::SetSender([this](const BaseC2SJsonProto& message) {
            auto text = ProtoCodec::ToJsonText(message);
            // The text is recorded before the result is returned, so refused sends are listed too
            // and tests can count the retries.
            attempts.push_back(text.value_or("<unregistered>"));
            return sendSucceeds;
        });
        CtrlDispatcher::Instance().AddListener(
            CtrlMsg::PreferencesReady, CtrlDispatcher::Listener::FromLambda([this](const std::any&) { ++readyCount; }));
        login = PreferencesLoginData{};
        login->basic = Json(R"({"USD":1.5,"credit":30,"gifts_switch":1})");
        // data_ver 41 makes 42 the first version sent. _coin has 30 digits, far beyond 64 bits,
        // which is why it travels as text.
        login->preferences = Json(R"({"highScore":10,"data_ver":41,"_coin":"123456789012345678901234567890"})");
    }

    void TearDown() override {
        PreferencesMgr::SetLoginDataSource({});
        PreferencesMgr::SetSender({});
        EngineFixture::TearDown();
    }

    // With load set to false the manager runs without a record, for tests that trigger the load
    // themselves through a port.
    PreferencesMgr* StartStore(bool load = true) {
        auto* mgr = PreferencesMgr::Instance();
        mgr->Init();
        mgr->StartUp();
        if (load) mgr->LoadFromLogin();
        return mgr;
    }

    // Records every announcement of a key on the int dispatcher and on DataChangeDispatcher.
    void Watch(const std::string& key) {
        ValueChangeDispatcher<std::int32_t>::Instance().AddListener(
            key, ValueChangeDispatcher<std::int32_t>::Listener::FromLambda([this, key](const ValueChange<std::int32_t>& c) {
                notices.push_back(key + " " + std::to_string(c.oldValue) + "->" + std::to_string(c.newValue));
            }));
        DataChangeDispatcher::Instance().AddListener(
            key, DataChangeDispatcher::Listener::FromLambda([this, key](const std::any& p) {
                // The two texts differ so that a data notice carrying an unexpected payload fails
                // the comparison.
                notices.push_back(key + (p.has_value() ? " data with payload" : " data"));
            }));
    }

    std::optional<PreferencesLoginData> login;
    bool sendSucceeds = true;
    std::vector<std::string> attempts;
    std::vector<std::string> notices;
    int readyCount = 0;
};

TEST_F(PreferencesMgrTest, LoadFillsTheRecordAndAnnouncesReadyWithoutValueNotices) {
    // The listeners are in place before the load; added afterwards, they could not prove that
    // loading is silent.
    Watch("Preferences_highScore");
    auto* mgr = StartStore();
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(mgr->IsLoaded());
    EXPECT_EQ(mgr->highScore(), 10);
    EXPECT_EQ(mgr->data_ver(), 41);
    EXPECT_EQ(mgr->_coin(), BigInteger("123456789012345678901234567890"));
    EXPECT_EQ(mgr->GetPreferences()._coin, "123456789012345678901234567890");
    EXPECT_DOUBLE_EQ(mgr->usd(), 1.5);
    EXPECT_EQ(mgr->credit(), 30);
    // Keys the reply left out keep their start values.
    EXPECT_EQ(mgr->level(), 1);
    EXPECT_EQ(mgr->ppGuide(), -1);
}

TEST_F(PreferencesMgrTest, AReplyWithoutPreferencesStartsFromTheDefaults) {
    // The three forms are an absent value, a JSON null and a JSON text. All of them must still
    // lead to a ready announcement and a usable record.
    for (auto preferences : {std::optional<JsonValue>(), Json("null"), Json(R"("not a record")")}) {
        login->preferences = preferences;
        PreferencesMgr::Instance()->Dispose();
        // Zeroed after Dispose() and before the next start, so each round counts its own load
        // only.
        readyCount = 0;
        auto* mgr = StartStore();
        EXPECT_EQ(readyCount, 1);
        EXPECT_EQ(mgr->level(), 1);
        EXPECT_EQ(mgr->highScore(), 0);
    }
    // The remaining defaults are checked once, on the store left by the last round, whose
    // preferences value was a text.
    auto* mgr = PreferencesMgr::Instance();
    EXPECT_EQ(mgr->level(), 1);
    EXPECT_DOUBLE_EQ(mgr->coin(), 500.0);
    EXPECT_EQ(mgr->diamondGuide(), -1);
    EXPECT_EQ(mgr->ppGuide(), -1);
    EXPECT_EQ(mgr->amazonGuide(), -1);
    EXPECT_EQ(mgr->date(), "");
    EXPECT_EQ(mgr->_coin(), BigInteger(0));
    EXPECT_TRUE(mgr->daily().empty());
}

TEST_F(PreferencesMgrTest, AValueOfTheWrongKindTakesItsDefaultAndTheRestLoads) {
    // highScore is a text, daily is a list where a map is expected, and _coin is not an integer;
    // level, date and life are well formed and must survive beside them. The basic part is tested
    // the same way, with a bad USD next to a good credit.
    login->preferences =
        Json(R"({"highScore":"lots","level":7,"date":"20240101","daily":[1],"life":{"t":3},"_coin":"12x"})");
    login->basic = Json(R"({"USD":"a lot","credit":7})");
    auto* mgr = StartStore();
    EXPECT_TRUE(LogContains("[JsonUtil]"));
    EXPECT_DOUBLE_EQ(mgr->usd(), 0.0);
    EXPECT_EQ(mgr->credit(), 7);
    EXPECT_EQ(mgr->highScore(), 0);
    EXPECT_EQ(mgr->level(), 7);
    EXPECT_EQ(mgr->date(), "20240101");
    EXPECT_TRUE(mgr->daily().empty());
    EXPECT_EQ(mgr->life().at("t"), 3);
    // A coin text that is no integer reads as 0, but the record keeps what the server sent.
    EXPECT_EQ(mgr->_coin(), BigInteger(0));
    EXPECT_EQ(mgr->GetPreferences()._coin, "12x");
    EXPECT_TRUE(LogContains("[PreferencesMgr]CopyToCache: _coin"));
}

TEST_F(PreferencesMgrTest, NoLoginReplyLoadsNothing) {
    login.reset();
    auto* mgr = StartStore();
    EXPECT_FALSE(mgr->IsLoaded());
    EXPECT_EQ(readyCount, 0);
    EXPECT_TRUE(LogContains("[PreferencesMgr]LoadFromLogin: no login reply"));
    // Without a record a setter has nothing to write to: the value still reads 0 and no key is
    // queued. Calling it is harmless.
    mgr->highScore(5);
    EXPECT_EQ(mgr->highScore(), 0);
    EXPECT_TRUE(mgr->PeriodicList().empty());
    mgr->SetAndSend("highScore", std::int32_t{5});
    EXPECT_TRUE(attempts.empty()) << "no version to send with before the record is there";
}

TEST_F(PreferencesMgrTest, SetAndSendGoesOutAtOnce) {
    auto* mgr = StartStore();
    // The second argument names the collection and does not carry its content; the empty list in
    // the message comes from the record. No frame is stepped and no flush is called, so the send
    // happens inside this call.
    mgr->SetAndSend("guidanceGroup", PreferenceCollection::guidanceGroup);
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0], R"({"type":"C2S_preferences","data":{"guidanceGroup":[],"data_ver":42}})");
}

TEST_F(PreferencesMgrTest, ASetterAnnouncesOldAndNewThenTheDataChangeOnlyWhenTheValueChanges) {
    auto* mgr = StartStore();
    Watch("Preferences_highScore");
    mgr->highScore(12);
    // The stored value is already 12, so this call adds neither notice nor queue entry.
    mgr->highScore(12);
    EXPECT_EQ(notices, (std::vector<std::string>{"Preferences_highScore 10->12", "Preferences_highScore data"}));
    EXPECT_EQ(mgr->GetPreferences().highScore, 12);
    ASSERT_EQ(mgr->PeriodicList().size(), 1u);
    EXPECT_EQ(mgr->PeriodicList()[0].key, "highScore");
}

TEST_F(PreferencesMgrTest, ChangesOfAFrameGoOutAsOneBatchOnThePeriodicTick) {
    auto* mgr = StartStore();
    mgr->highScore(11);
    mgr->ppGuide(0);
    mgr->highScore(12);  // the same key twice: one entry, the last value
    StepFrames(19, 0.1f);  // the quick ticks find nothing to send
    EXPECT_TRUE(attempts.empty());
    // 19 frames make 1.9 s and these two make 2.1 s, clearly past the 2 s interval. A single frame
    // would aim at exactly 2.0, where rounding in the float sum could leave it just short.
    StepFrames(2, 0.1f);
    ASSERT_EQ(attempts.size(), 1u);
    // Every map entry is written, also a 0.
    EXPECT_EQ(attempts[0], R"({"type":"C2S_preferences","data":{"highScore":12,"ppGuide":0,"data_ver":42}})");
    EXPECT_EQ(mgr->data_ver(), 42);
    EXPECT_TRUE(mgr->ChangeMessage().data->get().empty());

    // Nothing changed: nothing is sent and the version stays.
    StepFrames(30, 0.1f);
    EXPECT_EQ(attempts.size(), 1u);
    EXPECT_EQ(mgr->data_ver(), 42);
}

TEST_F(PreferencesMgrTest, ARefusedSendKeepsTheChangesAndRaisesTheVersionOnEveryTry) {
    auto* mgr = StartStore();
    sendSucceeds = false;
    mgr->highScore(12);
    // This moves highScore into the outgoing map under version 42. The send is refused, so the map
    // stays filled.
    mgr->FlushAll();
    mgr->ppGuide(0);  // waits on the periodic list
    // Each 0.13 s frame is longer than the quick interval of about 0.117 s, so retries come
    // quickly. The total of 0.65 s stays below the 2 s periodic interval, which is what keeps
    // ppGuide out of these attempts.
    StepFrames(5, 0.13f);  // every quick tick finds the kept map and tries again
    ASSERT_GE(attempts.size(), 3u);
    // The first attempt carries 42, the second 43 and so on, with the kept highScore in each. A
    // refused version number is not used again.
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        auto sent = JsonUtil::Parse(attempts[i]);
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ((*sent)["data"]["data_ver"], 42 + static_cast<std::int64_t>(i)) << attempts[i];
        EXPECT_EQ((*sent)["data"]["highScore"], 12) << attempts[i];
    }
    // The version of the next attempt: after three tries with 42, 43 and 44 it would be 45.
    const auto version = 42 + static_cast<std::int64_t>(attempts.size());
    sendSucceeds = true;
    mgr->FlushAll();
    // data_ver sits in the middle because it entered the kept map on the first try and is updated
    // in place, while ppGuide joins the map only with this flush.
    EXPECT_EQ(attempts.back(), R"({"type":"C2S_preferences","data":{"highScore":12,"data_ver":)" +
                                   std::to_string(version) + R"(,"ppGuide":0}})");
    EXPECT_EQ(mgr->data_ver(), version);
    EXPECT_TRUE(mgr->ChangeMessage().data->get().empty());
    const auto count = attempts.size();
    StepFrames(30, 0.1f);
    EXPECT_EQ(attempts.size(), count);
}

TEST_F(PreferencesMgrTest, TheSessionRefusingTheSendLosesNothing) {
    PreferencesMgr::SetSender({});  // the session itself: not online, so it refuses
    auto* mgr = StartStore();
    mgr->watchAdCount(3);
    mgr->FlushAll();
    // The version is raised before the outcome of the send is known, so the record moves to 42
    // although nothing went out. The kept map holds the same number.
    EXPECT_EQ(mgr->data_ver(), 42);
    EXPECT_EQ(JsonUtil::Dump(mgr->ChangeMessage().data->get()), R"({"watchAdCount":3,"data_ver":42})");
}

TEST_F(PreferencesMgrTest, ACollectionIsQueuedAsItselfAndSentWithItsContentAtSendTime) {
    auto* mgr = StartStore();
    std::vector<std::string> heard;
    // Collections are announced on the std::any dispatcher with both values empty. Listeners learn
    // that the collection changed and have to read its content from the manager.
    ValueChangeDispatcher<std::any>::Instance().AddListener(
        "Preferences_daily", ValueChangeDispatcher<std::any>::Listener::FromLambda([&](const ValueChange<std::any>& c) {
            heard.push_back(c.oldValue.has_value() || c.newValue.has_value() ? "value" : "no record");
        }));
    DataChangeDispatcher::Instance().AddListener(
        "Preferences_daily", DataChangeDispatcher::Listener::FromLambda([&](const std::any&) { heard.push_back("data"); }));
    mgr->MarkChanged_daily();  // unchanged, still queued and announced
    EXPECT_EQ(heard, (std::vector<std::string>{"no record", "data"}));
    sendSucceeds = false;
    mgr->FlushAll();
    EXPECT_EQ(attempts.back(), R"({"type":"C2S_preferences","data":{"daily":{},"data_ver":42}})");
    // No second MarkChanged_daily() is needed. The waiting map refers to the collection itself and
    // the text is built anew on each try, so the first attempt shows {} and the second shows
    // task_1.
    mgr->daily()["task_1"] = 2;  // changed in place after the first try
    sendSucceeds = true;
    mgr->FlushAll();
    EXPECT_EQ(attempts.back(), R"({"type":"C2S_preferences","data":{"daily":{"task_1":2},"data_ver":43}})");
}

TEST_F(PreferencesMgrTest, BigIntegerValuesAreStoredAndSentAsTheirText) {
    auto* mgr = StartStore();
    std::vector<std::string> heard;
    ValueChangeDispatcher<BigInteger>::Instance().AddListener(
        "Preferences__coin", ValueChangeDispatcher<BigInteger>::Listener::FromLambda([&](const ValueChange<BigInteger>& c) {
            heard.push_back(c.oldValue.ToString() + "->" + c.newValue.ToString());
        }));
    // The setter compares numbers, so an equal value gives no notice; only the next call is heard.
    mgr->_coin(BigInteger("123456789012345678901234567890"));  // equal by value: no change
    mgr->_coin(BigInteger("-99999999999999999999"));
    EXPECT_EQ(heard, (std::vector<std::string>{"123456789012345678901234567890->-99999999999999999999"}));
    EXPECT_EQ(mgr->GetPreferences()._coin, "-99999999999999999999");
    mgr->FlushAll();
    EXPECT_EQ(attempts.back(), R"({"type":"C2S_preferences","data":{"_coin":"-99999999999999999999","data_ver":42}})");
}

TEST_F(PreferencesMgrTest, TheQuickListGoesOnTheQuickTickAndPauseFlushesAtOnce) {
    auto* mgr = StartStore();
    EXPECT_NEAR(PreferencesSyncSetting::quickInterval, 1.0f / 60.0f + 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(PreferencesSyncSetting::periodicInterval, 2.0f);
    mgr->QueueChangeSoon("highScore", std::int32_t{99});
    // The quick interval is 1/60 + 0.1, about 0.1167 s, so a single step of 0.12 s just passes it,
    // while the periodic list would wait 2 s.
    Step(0.12f);
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0], R"({"type":"C2S_preferences","data":{"highScore":99,"data_ver":42}})");

    mgr->exp(5);
    // No frame is stepped after the setter, so only the pause itself can have sent exp, which was
    // waiting on the periodic list.
    AppDispatcher::Instance().Dispatch(AppMsg::AppPaused, std::any(true));
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[1], R"({"type":"C2S_preferences","data":{"exp":5,"data_ver":43}})");
}

TEST_F(PreferencesMgrTest, DisposeFlushesFirstAndThenStopsTheTimers) {
    auto* mgr = StartStore();
    mgr->rateUsOpenNum(2);
    // The flush belongs to DisposeBefore(), which must therefore run before Dispose(); the single
    // attempt is already there in between.
    mgr->DisposeBefore();
    ASSERT_EQ(attempts.size(), 1u);
    mgr->Dispose();
    AppDispatcher::Instance().Dispatch(AppMsg::AppPaused, std::any(true));
    // 30 frames make 3 s, enough for both the quick and the periodic interval, had either timer
    // survived.
    StepFrames(30, 0.1f);
    EXPECT_EQ(attempts.size(), 1u);
}

TEST_F(PreferencesMgrTest, PlayerInfoReachesTheStoreThroughItsPort) {
    PrefsModules::Register();
    auto* mgr = StartStore(false);
    InfoStorePort& store = Port<InfoStorePort>::Get();
    // The pointer is null until a record is loaded, so users of the port have to check it before
    // use.
    EXPECT_EQ(store.ModuleControlDict(), nullptr) << "no record yet";
    mgr->LoadFromLogin();
    // The login reply has no acc_credit, so this computes 0 + 30.
    store.SetAccCredit(store.AccCredit() + 30);
    EXPECT_EQ(mgr->acc_credit(), 30);
    auto* counts = store.ModuleControlDict();
    ASSERT_EQ(counts, &mgr->moduleControlDict());
    (*counts)["doubleCoin"] = 1;
    // The pointer leads to the live map, so the edit above is already in the record, but nobody is
    // told of it. This call queues the key; without it the flush would send acc_credit alone.
    store.MarkModuleControlDictChanged();
    mgr->FlushAll();
    EXPECT_EQ(attempts.back(),
              R"({"type":"C2S_preferences","data":{"acc_credit":30,"moduleControlDict":{"doubleCoin":1},"data_ver":42}})");
}

TEST_F(PreferencesMgrTest, TheMainSceneTakesTheLoginDataAndSavesThroughItsPort) {
    auto* mgr = StartStore(false);
    MainScenePort& road = Port<MainScenePort>::Get();
    // The load goes through the port here, and the ready count below proves it reached the
    // manager.
    road.TakeDataFromLogin();
    EXPECT_EQ(readyCount, 1);
    EXPECT_FALSE(road.HaveBeenGameStart());
    road.SetHaveBeenGameStart(true);
    // This sends at once: no frame is stepped and no flush is called before the attempt is
    // checked.
    road.SavePreferences();
    EXPECT_TRUE(mgr->haveBeenGameStart());
    EXPECT_EQ(attempts.back(), R"({"type":"C2S_preferences","data":{"haveBeenGameStart":true,"data_ver":42}})");
}

}  // namespace
}  // namespace tovrane
