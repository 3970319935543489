/*
 * Checks the rules that decide whether an interstitial may be shown, using a real packaged table,
 * real preferences and the recording channel. The controller takes its pacing row from the table
 * when the main scene is ready, then tests each request against active days, today's shows, the
 * next-show time and today's clicks, and hands a request that passes to the channel manager, which
 * adds probability and readiness. The last test takes the close-panel helper, which goes round the
 * pacing rules and handles subscribers and the offer. Table rows must be loaded before
 * MainSceneReady() is sent.
 */
#include "channel/game/InterstitialCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/game/ChannelTables.h"
#include "channel/core/VIPItem.h"
#include "channel/game/ClosePanelAdHelper.h"
#include "framework/launch/AppSetting.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/prefs/PreferencesMgr.h"
#include "platform/engine/Clock.h"
#include "net/config/ConfigTableRegistry.h"
#include "services/table/ConfigMgr.h"
#include "services/table/IVOModel.h"
#include "tests/channel/game/ChannelMgrFixture.h"
#include "tests/support/ScriptedPrefs.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

// Adds a controller and a config version of its own for each test, so that a table written by one
// test is not read by the next.
class InterstitialCtrlTest : public ChannelMgrFixture {
protected:
    void SetUp() override {
        ChannelMgrFixture::SetUp();
        // TearDown puts these back by index, so the order here and the order there must stay the
        // same.
        saved_ = {AppSetting::ConfigVersion, AppSetting::BuildStamp, AppSetting::RemoteConfigName,
                  AppSetting::LocalConfigName};
        savedPrefer_ = AppSetting::PreferLocalConfig;
        // The counter makes the name unique, ending in .1 for the first test, .2 for the second
        // and so on; LoadRows builds the file name from it.
        const std::string version = "20240101000000." + std::to_string(++documents_);
        AppSetting::ConfigVersion = version;
        AppSetting::BuildStamp = version;
        AppSetting::RemoteConfigName = version;
        AppSetting::LocalConfigName = "W" + version;
        AppSetting::PreferLocalConfig = false;
        // A chance of 100 takes luck out, so a refusal in these tests comes from pacing or from
        // what the test itself changes.
        SetLoginData(R"({"basic":{"IDP":100}})");
        // An empty saved record, so the show, click and day counters do not come from an earlier
        // test.
        PreferencesLogin().loginData = [] { return std::optional<PreferencesLoginData>(PreferencesLoginData{}); };
        PreferencesMgr::Instance()->LoadFromLogin();
        ctrl.Init();
    }

    void TearDown() override {
        // The controller goes first, while the manager and the dispatchers it works with are still
        // up.
        ctrl.Dispose();
        AppSetting::ConfigVersion = saved_[0];
        AppSetting::BuildStamp = saved_[1];
        AppSetting::RemoteConfigName = saved_[2];
        AppSetting::LocalConfigName = saved_[3];
        AppSetting::PreferLocalConfig = savedPrefer_;
        ChannelMgrFixture::TearDown();
    }

    // The packaged "Insterstitial" table with these rows, read in.
    void LoadRows(const std::string& rows) {
        // The file has to exist and the model has to be registered before ParseClientConfigs()
        // runs. The odd spelling of the table name is the real key and must be the same in all
        // three places.
        WriteAsset("Data/Config/Client_" + AppSetting::ConfigVersion + ".bytes",
                   JsonEncryptUtil::EncryptText("", R"({"Insterstitial":)" + rows + "}"));
        ConfigMgr::Instance()->RegisterConfig("Insterstitial", ChannelTables::InsterstitialModel());
        ConfigMgr::Instance()->ParseClientConfigs();
    }
    void MainSceneReady() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneReady); }
    void NewLoginDay() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewLoginDay); }
    static PreferencesMgr& Prefs() { return *PreferencesMgr::Instance(); }
    static std::int32_t Now() { return static_cast<std::int32_t>(ServerTimeMgr::GetLocalTimestamp()); }

    // One request, with the frames the default channel needs to close its interstitial.
    std::vector<bool> Ask() {
        std::vector<bool> answers;
        ctrl.ShowInterstitial(Answers(answers));
        Frame();
        Frame();
        return answers;
    }

    InterstitialCtrl ctrl;
    ScopedTestAesKey key_;

private:
    std::vector<std::string> saved_;
    bool savedPrefer_ = false;
    // Static, because googletest builds a new fixture object for each test and a plain member
    // would start at 0 again.
    static inline int documents_ = 0;
};

// The first row holds the limits under test. The second is so loose, with 99 shows, 99 clicks and
// no waiting time, that a controller reading it by mistake would allow requests the tests expect
// to be refused.
constexpr const char* kRow = R"([{"id":1,"activation":2,"insertMax":3,"insertInterval":30,"intervalInvalid":2},
                                 {"id":2,"activation":0,"insertMax":99,"insertInterval":0,"intervalInvalid":99}])";

// The tables must be supplied before the registry registers them.
TEST_F(InterstitialCtrlTest, TheRegistryHoldsBothChannelTablesOnceSupplied) {
    ChannelTables::Supply();
    ConfigTableRegistry::RegisterAll();
    struct Case {
        const char* name;
        IVOModel* model;
        VOIdentifyType kind;
        std::vector<std::string> head;
        const char* desc;
    };
    for (const Case& c : {Case{"Insterstitial", ChannelTables::InsterstitialModel(), VOIdentifyType::All,
                               {"id", "activation", "insertMax", "insertInterval", "intervalInvalid"},
                               "_Excel/激励配置表/C_插屏表_A.xlsx"},
                          Case{"ShareConfig", ChannelTables::ShareConfigModel(), VOIdentifyType::Client,
                               {"id", "jump", "androidLink", "iosLink"}, "_Excel/通用配置表/S_社媒入口_C.xlsx"}}) {
        // Compares pointers: the registry has to hold the very model that ChannelTables gives out,
        // not an equal one.
        EXPECT_EQ(ConfigMgr::Instance()->GetConfig(c.name), c.model) << c.name;
        EXPECT_EQ(c.model->VOName(), c.name);
        EXPECT_EQ(c.model->FileName(), "Client");
        EXPECT_EQ(c.model->IdentifyType(), c.kind);
        EXPECT_EQ(c.model->HeadFields(), c.head);
        EXPECT_EQ(c.model->DescName(), c.desc);
        EXPECT_FALSE(c.model->HasStringKey());
        EXPECT_FALSE(c.model->HasStaticField());
    }
}

// The rows are already loaded here, so the refusal comes from the missing main scene message and
// not from the table.
TEST_F(InterstitialCtrlTest, BeforeTheMainSceneTheEmptyRowRefusesWithAWarningAndAnswersFalse) {
    LoadRows(kRow);
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    EXPECT_TRUE(LogContains("[InterstitialCtrl] ShowInterstitial() return no pacing row"));
    EXPECT_FALSE(rec().Has("ShowInterstitialAd:Interstitial_fs_close"));
}

TEST_F(InterstitialCtrlTest, AnEmptyTableRefusesEveryRequestOnceTheMainSceneShowed) {
    LoadRows("[]");
    MainSceneReady();
    EXPECT_FALSE(ctrl.PacingRow().has_value());
    EXPECT_EQ(Ask(), std::vector<bool>{false});
}

// Follows one user through row 1: two activation days, three shows a day, thirty seconds between
// shows and two clicks. Each refusal is told apart by its log text, since the answer is false for
// all of them.
TEST_F(InterstitialCtrlTest, TheFirstRowPacesActiveDaysShowsIntervalAndClicks) {
    LoadRows(kRow);
    MainSceneReady();
    ASSERT_TRUE(ctrl.PacingRow().has_value());
    EXPECT_EQ(ctrl.PacingRow()->insertInterval, 30);

    // Login days 1 and 2 are within the activation days.
    Prefs().interstitial_ActiveDay(2);
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    EXPECT_TRUE(LogContains("[InterstitialCtrl] ShowInterstitial() return ActiveDay: 2"));

    // Raises the active day from 2 to 3, the first day above the limit of 2.
    NewLoginDay();
    EXPECT_EQ(Prefs().interstitial_ActiveDay(), 3);
    const std::int32_t t = Now();
    EXPECT_EQ(Ask(), std::vector<bool>{true});
    EXPECT_EQ(Prefs().interstitial_TodayShowCount(), 1);
    EXPECT_EQ(Prefs().interstitial_TimeStamp(), t + 30);

    // The next show is due at t + 30, so at t + 29 one second is left and the request is refused.
    // At t + 30 the gap is 0 and it passes, so the limit itself is allowed.
    engine::Clock::AdvanceMs(29000);
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    EXPECT_TRUE(LogContains("[InterstitialCtrl] ShowInterstitial() return timeStampGap: 1"));
    engine::Clock::AdvanceMs(1000);
    EXPECT_EQ(Ask(), std::vector<bool>{true});
    engine::Clock::AdvanceMs(30000);
    EXPECT_EQ(Ask(), std::vector<bool>{true});
    EXPECT_EQ(Prefs().interstitial_TodayShowCount(), 3);
    // Shows were made at t, t + 30 and t + 60. At t + 90 the interval is over again, so only the
    // count of 3 can refuse.
    engine::Clock::AdvanceMs(30000);
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    EXPECT_TRUE(LogContains("[InterstitialCtrl] ShowInterstitial() return TodayShowCount: 3"));

    // A new day starts the counts again but keeps the next-show time.
    const std::int32_t stamp = Prefs().interstitial_TimeStamp();
    NewLoginDay();
    EXPECT_EQ(Prefs().interstitial_TodayShowCount(), 0);
    EXPECT_EQ(Prefs().interstitial_TodayClickCount(), 0);
    EXPECT_EQ(Prefs().interstitial_TimeStamp(), stamp);

    // Two clicks reach the row's limit of 2, which already refuses; one click would still pass.
    for (int i = 0; i < 2; ++i) ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnInterstitialAdClick, std::string("x"));
    Frame();
    EXPECT_EQ(Prefs().interstitial_TodayClickCount(), 2);
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    EXPECT_TRUE(LogContains("[InterstitialCtrl] ShowInterstitial() return TodayClickCount: 2"));
    EXPECT_TRUE(LogContains("[InterstitialCtrl] OnInterstitialClick() "));
    EXPECT_TRUE(LogContains("[InterstitialCtrl] OnInterstitialClose() "));
}

// Day 3 with fresh counters passes the pacing rules, so both refusals come from the manager: first
// readiness, then a chance of 0.
TEST_F(InterstitialCtrlTest, APassedRequestStillMeetsTheProbabilityAndReadiness) {
    LoadRows(kRow);
    MainSceneReady();
    Prefs().interstitial_ActiveDay(3);
    rec().interstitialReady = false;
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    rec().interstitialReady = true;
    SetLoginData(R"({"basic":{"IDP":0}})");
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    // Only a real show is counted; a request refused further on must not use up one of the day's
    // three.
    EXPECT_EQ(Prefs().interstitial_TodayShowCount(), 0);
}

// Offers one subscription row to ask about and answers for any product id with the vip flag.
struct ScriptedVipItem final : channel::VIPItemPort {
    bool vip = false;
    std::optional<channel::VIPProductRow> FirstSubscribeRow() override { return channel::VIPProductRow{"vip", "vip"}; }
    bool IsSubscribe(const std::string&) override { return vip; }
};

// Says whether the offer is due; the flag does not change by itself once the offer has opened.
struct ScriptedVipOffer final : VipOfferPort {
    bool due = false;
    bool IsForcedOfferDue() override { return due; }
};

TEST_F(InterstitialCtrlTest, AVipGetsTrueWithoutARollAndTheOfferOpensOnceAfterAnInterstitial) {
    ScriptedVipItem vipItem;
    ScriptedVipOffer offer;
    Port<channel::VIPItemPort>::StandIn(vipItem);
    Port<VipOfferPort>::StandIn(offer);
    int vipOpened = 0;
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenVIPUI,
                                             UICtrlDispatcher::Listener::FromLambda([&](const std::any&) { ++vipOpened; }));

    vipItem.vip = true;
    std::vector<bool> answers;
    ClosePanelAdHelper::ShowClosePanelInterstitialAd(Answers(answers));
    EXPECT_EQ(answers, std::vector<bool>{true});
    // A subscriber gets true without the channel being asked anything, not even whether an ad is
    // ready.
    EXPECT_TRUE(rec().calls.empty());

    vipItem.vip = false;
    offer.due = true;
    // The offer stays due for both rounds, yet the window opens once, and the count kept in the
    // preferences shows that one opening.
    for (int i = 0; i < 2; ++i) {
        ClosePanelAdHelper::ShowClosePanelInterstitialAd(Answers(answers));
        Frame();
        Frame();
    }
    // The list was not emptied, so the first true is the subscriber's and the other two come from
    // the interstitials.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(vipOpened, 1);
    EXPECT_EQ(Prefs().vipUIOpen(), 1);
    // Not through the pacing rules: no counters were asked.
    EXPECT_FALSE(LogContains("[InterstitialCtrl] ShowInterstitial()"));
    // vipItem is a local of this test, so the reset is done while it still exists.
    channel::VIPItem::Reset();
}

}  // namespace
}  // namespace tovrane::test
