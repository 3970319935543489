/*
 * Drives the module use counter with a three-row table that goes through the config manager's own
 * parse. Limits and closed flags come from those rows, the login day held in loginModel picks
 * between the two limits, and the counts live in the fixture's moduleCounts map behind the store
 * port. A counted use changes that map and marks it for saving, and a message goes out when the
 * limit is reached. The base SetUp starts the controller before the table is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/config/AppTables.h"
#include "net/info/ModuleControlCtrl.h"
#include "services/table/ConfigMgr.h"
#include "tests/net/info/InfoTestSupport.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

using Events = std::vector<std::string>;

constexpr std::string_view kVersion = "20210720145226";

// The module table as the client document carries it.
constexpr std::string_view kTable = R"({"ModuleControl":[
    {"id":1,"key":"doubleCoin","isClose":false,"newUseCount":1,"useCount":3},
    {"id":2,"key":"eggs","isClose":true,"newUseCount":5,"useCount":5},
    {"id":3,"key":"reward","isClose":false,"newUseCount":0,"useCount":0}]})";

class ModuleControlCtrlTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        // AppSetting's values are static and outlive the test; TearDown restores them by position,
        // so this order has to match its indices.
        saved_ = {AppSetting::ConfigVersion, AppSetting::BuildStamp, AppSetting::RemoteConfigName,
                  AppSetting::LocalConfigName};
        savedPrefer_ = AppSetting::PreferLocalConfig;
        AppSetting::ConfigVersion = std::string(kVersion);
        AppSetting::BuildStamp = std::string(kVersion);
        AppSetting::RemoteConfigName = std::string(kVersion);
        AppSetting::LocalConfigName = std::string("W").append(kVersion);
        AppSetting::PreferLocalConfig = false;
        WriteAsset(std::string("Data/Config/Client_").append(kVersion).append(".bytes"),
                   JsonEncryptUtil::EncryptText("", kTable));
        ConfigMgr::Instance()->RegisterConfig("ModuleControl", ModuleControlVOModel::Instance());
        ConfigMgr::Instance()->ParseClientConfigs();
        // Stops here if the table did not load: without rows each key would count as unlimited and
        // open, and the tests would fail in misleading ways.
        ASSERT_EQ(ModuleControlVOModel::Instance()->GetCount(), 3);
        events.clear();
    }
    void TearDown() override {
        AppSetting::ConfigVersion = saved_[0];
        AppSetting::BuildStamp = saved_[1];
        AppSetting::RemoteConfigName = saved_[2];
        AppSetting::LocalConfigName = saved_[3];
        AppSetting::PreferLocalConfig = savedPrefer_;
        InfoFixture::TearDown();
    }
    void RegisterMoreModules() override {
        Mgr().RegisterCtrl("ModuleControlCtrl", std::make_shared<ModuleControlCtrl>());
    }

    static ModuleControlCtrl& Ctrl() { return *ModuleControlCtrl::Instance(); }

private:
    ScopedTestAesKey key_;
    std::vector<std::string> saved_;
    bool savedPrefer_ = false;
};

TEST_F(ModuleControlCtrlTest, UsesUpToTheDailyLimitAndAnnouncesTheLastOne) {
    // The fixture's login day is 3, so useCount 3 applies, not newUseCount 1. The first two uses
    // raise nothing; the third fills the limit and raises one message that carries the key as a
    // std::string.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Ctrl().UseModule("doubleCoin", false)) << i;
    ASSERT_EQ(events, (Events{"Ctrl:18"}));
    ASSERT_NE(ParamAs<std::string>(params[0]), nullptr);
    EXPECT_EQ(*ParamAs<std::string>(params[0]), "doubleCoin");
    EXPECT_FALSE(Ctrl().CanUseModule("doubleCoin", false));
    EXPECT_FALSE(Ctrl().UseModule("doubleCoin", false));
    EXPECT_EQ(Ctrl().GetUseCount("doubleCoin"), 3);
    EXPECT_EQ(moduleCounts.at("doubleCoin"), 3);
    EXPECT_EQ(countSaves, 3) << "each counted use is saved; the refused one is not";
}

TEST_F(ModuleControlCtrlTest, FirstLoginDayTakesItsOwnLimit) {
    loginModel->loginDays = 1;
    EXPECT_EQ(Ctrl().GetUseLimit("doubleCoin"), 1);
    EXPECT_TRUE(Ctrl().UseModule("doubleCoin", false));
    EXPECT_EQ(events, (Events{"Ctrl:18"}));
    EXPECT_FALSE(Ctrl().UseModule("doubleCoin", false));
    // The limit is looked up at each call while the count is kept: one use has filled day one's
    // limit of 1, but leaves two of day two's 3.
    loginModel->loginDays = 2;
    EXPECT_EQ(Ctrl().GetUseLimit("doubleCoin"), 3);
    EXPECT_TRUE(Ctrl().CanUseModule("doubleCoin", false));
}

// A limit of 0 allows no use, the first one included: a key without an entry counts as 0 uses.
TEST_F(ModuleControlCtrlTest, LimitOfZeroAllowsNoUse) {
    EXPECT_EQ(Ctrl().GetUseCount("reward"), 0);
    EXPECT_FALSE(Ctrl().CanUseModule("reward", false));
    EXPECT_FALSE(Ctrl().UseModule("reward", false));
    // Neither the count query nor the refused use may leave an entry behind, as indexing a
    // std::map with a new key would.
    EXPECT_FALSE(moduleCounts.contains("reward"));
    EXPECT_TRUE(events.empty());
}

TEST_F(ModuleControlCtrlTest, IgnoringTheLimitCountsClosedModulesSilently) {
    EXPECT_TRUE(Ctrl().IsModuleClosed("eggs"));
    EXPECT_FALSE(Ctrl().CanUseModule("eggs", false));
    EXPECT_FALSE(Ctrl().UseModule("eggs", false));
    EXPECT_TRUE(Ctrl().CanUseModule("eggs", true));
    // With true as the second argument the closed flag and the limit are both passed over, yet the
    // count still grows. Even the fifth use, which meets the limit, raises nothing.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Ctrl().UseModule("eggs", true));
    EXPECT_EQ(Ctrl().GetUseCount("eggs"), 6) << "past the limit of 5";
    EXPECT_TRUE(events.empty());
}

TEST_F(ModuleControlCtrlTest, KeyWithoutRowHasNoLimitAndIsOpen) {
    engine::LogSink::Instance().Clear();
    // -1 stands for no limit and must stay distinct from 0, which allows no use.
    EXPECT_EQ(Ctrl().GetUseLimit("ppCardFish"), -1);
    EXPECT_FALSE(Ctrl().IsModuleClosed("ppCardFish"));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Ctrl().UseModule("ppCardFish", false));
    EXPECT_EQ(Ctrl().GetUseCount("ppCardFish"), 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ErrorLines().empty()) << "nothing is logged";
}

TEST_F(ModuleControlCtrlTest, NewCalendarDayClearsTheCounts) {
    Ctrl().UseModule("doubleCoin", false);
    Ctrl().UseModule("ppCardFish", false);
    // A new login-day count is not a new day for the counts.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewLoginDay);
    EXPECT_EQ(Ctrl().GetUseCount("doubleCoin"), 1);
    // Two uses have been saved so far; clearing both keys on the new day adds one save for the
    // whole map, not one per key.
    const int saves = countSaves;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewDay);
    EXPECT_EQ(Ctrl().GetUseCount("doubleCoin"), 0);
    EXPECT_EQ(Ctrl().GetUseCount("ppCardFish"), 0);
    EXPECT_TRUE(moduleCounts.empty());
    EXPECT_EQ(countSaves, saves + 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Ctrl().UseModule("doubleCoin", false));
}

TEST_F(ModuleControlCtrlTest, WithoutTheStoreNothingIsCounted) {
    Port<InfoStorePort>::Reset();
    EXPECT_EQ(Ctrl().GetUseCount("doubleCoin"), 0);
    // doubleCoin has uses left, but a use that cannot be counted is refused. The new-day handler
    // must also cope with the absent store.
    EXPECT_FALSE(Ctrl().UseModule("doubleCoin", false));
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewDay);
    EXPECT_EQ(countSaves, 0);
}

}  // namespace
}  // namespace tovrane::test
