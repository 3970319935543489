/*
 * Checks how the cash-out tables load, which rows are reported, how the tables are registered and
 * what the packaged documents contain. Small documents go through `Start` of the fixture, which
 * fills in absent tables as empty ones, parses them and leaves the rows in the singleton table
 * models that the tests then read. The registration and packaged-document tests instead go through
 * `EconomyModules::Register` and `ConfigTableRegistry::RegisterAll`, in that order. Row checks
 * show up as log lines, so a test that looks for them has its `CaptureLog` in place before the
 * load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyModules.h"
#include "economy/table/ExchangeCommonVOStatic.h"
#include "economy/table/ExchangeTables.h"
#include "framework/launch/AppConst.h"
#include "framework/util/AesUtil.h"
#include "net/config/ConfigTableRegistry.h"
#include "platform/engine/Application.h"
#include "services/table/ConfigMgr.h"
#include "tests/economy/support/EconomyFixture.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {
namespace {

class ExchangeTablesTest : public EconomyFixture {};

// The defaults are read before any document is loaded, then four rows are loaded over them. Values
// arrive as text whatever the type of the setting: a list in brackets, a number, or a word such as
// FALSE for a bool.
TEST_F(ExchangeTablesTest, SettingsKeepTheirDefaultsUntilTheTableNamesThem) {
    // Held by reference: the same object is read again after `Start`, and the loaded values must
    // appear through it.
    const auto& v = ExchangeCommonVOStatic::values();
    EXPECT_EQ(v.OutputProb, (std::vector<float>{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(v.CommonVerify, (std::vector<float>{0.0f, 100000000.0f}));
    EXPECT_EQ(v.pendingTime, (std::vector<int>{864000, 864000}));
    EXPECT_EQ(v.FirstFreeTime, 3600);
    EXPECT_TRUE(v.fastIsBuy);
    EXPECT_FLOAT_EQ(v.InviteRewardPPCash, 2.0f);
    EXPECT_EQ(v.AmazoncardInvalid, 7);

    Start(R"("ExchangeCommon":[
        {"id":1,"staticKey":"OutputProb","staticValue":"[0.2,0.3,0.5]"},
        {"id":2,"staticKey":"ForceSubscriptionOpenDay","staticValue":"3"},
        {"id":3,"staticKey":"fastIsBuy","staticValue":"FALSE"},
        {"id":4,"staticKey":"NoSuchSetting","staticValue":"9"}])");
    EXPECT_EQ(v.OutputProb, (std::vector<float>{0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(v.ForceSubscriptionOpenDay, 3);
    EXPECT_FALSE(v.fastIsBuy);
    // No row names this setting, so loading the table must leave its default in place.
    EXPECT_EQ(v.WeeklyFreeTime, 5);
    // Loaded, reachable by its key, but no setting reads it.
    ASSERT_TRUE(ExchangeCommonVOModel::Instance()->HasStaticKey("NoSuchSetting"));
    // The row is found by its key and identified by its id, 4, which shows that a key without a
    // setting does not stop the rows from loading.
    EXPECT_EQ(ExchangeCommonVOModel::Instance()->GetVOByStaticKey("NoSuchSetting")->id, 4);
}

// The rows below come in pairs of good and bad data, so the test fails both when a check is lost
// and when it becomes too strict. A finding is only logged and does not drop the row.
TEST_F(ExchangeTablesTest, RowsThatCannotBeTrustedAreLoggedWithTheirTableAndRow) {
    // Created before `Start`, since the checks write their lines while the tables are being
    // parsed.
    CaptureLog log;
    Start(R"("CardStatus":[
        {"id":1,"status":1,"waitTimes":[60,120]},
        {"id":2,"status":2,"waitTimes":[7200,3600],"quePeople":[10,20],"randomQue":[-5,10],"adPeople":[9,3]}],
      "ActivityCard":[{"id":1,"Status":[2,1]},{"id":2,"Status":[1,2]}],
      "AmazonValueCard":[{"id":5,"Status":[1]}],
      "DiamondRedeem":[{"id":6,"Status":[2]}],
      "PayPalCard":[{"id":1,"HistoryValue":10,"BigQuota":[2,1]},{"id":2,"HistoryValue":10,"BigQuota":[1,2]}],
      "AmazonCard":[{"id":1,"HistoryValue":20},{"id":2,"HistoryValue":5}],
      "DiamondOutput":[{"id":1,"DiamondInterval":100,"DiamondBoxValue":[5]},{"id":2,"DiamondInterval":50,"DiamondBoxValue":[9,1]}],
      "CardLocal":[{"id":3,"Value":0},{"id":4,"Value":-2},{"id":5,"Value":5}])");
    // Ranges are read as minimum then maximum, so [7200,3600] is reported. A `Status` list is
    // judged by its last entry, which may not be 1: [2,1] and [1] are reported. `HistoryValue` and
    // `DiamondInterval` must rise strictly from row to row, so 10 after 10 is reported just like 5
    // after 20.
    for (const char* line : {
             "[VOModel]Check Error: CardStatus id 2: waitTimes minimum 7200 above maximum 3600",
             "[VOModel]Check Error: CardStatus id 2: adPeople minimum 9 above maximum 3",
             "[VOModel]Check Error: ActivityCard id 1: Status ends in the ad phase 1",
             "[VOModel]Check Error: AmazonValueCard id 5: Status ends in the ad phase 1",
             "[VOModel]Check Error: PayPalCard id 1: BigQuota minimum 2 above maximum 1",
             "[VOModel]Check Error: PayPalCard id 2: HistoryValue 10 does not rise above 10",
             "[VOModel]Check Error: AmazonCard id 2: HistoryValue 5 does not rise above 20",
             "[VOModel]Check Error: DiamondOutput id 2: DiamondBoxValue minimum 9 above maximum 1",
             "[VOModel]Check Error: DiamondOutput id 2: DiamondInterval 50 does not rise above 100",
             "[VOModel]Check Error: CardLocal id 3: Value 0 is not above 0",
             "[VOModel]Check Error: CardLocal id 4: Value -2 is not above 0",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // The counterparts that must stay silent: a `Status` ending in 2, ordered ranges, one of them
    // with the negative minimum -5, and a positive `Value`. The field names are searched without
    // an id, so a finding on those fields in any row would fail the test.
    for (const char* line : {"ActivityCard id 2:", "DiamondRedeem id 6", "quePeople", "randomQue", "CardLocal id 5"}) {
        EXPECT_FALSE(log.Contains(line)) << line;
    }
    // The rows stay loaded.
    EXPECT_EQ(PayPalCardVOModel::Instance()->GetCount(), 2);
}

// Compares pointers: the registry must hand back the singleton models themselves, under the name
// that each model gives for itself.
TEST_F(ExchangeTablesTest, TheRegistryHoldsTheTwelveModelsOnceSupplied) {
    EconomyModules::Register();
    ConfigTableRegistry::RegisterAll();
    for (IVOModel* table : Tables()) {
        EXPECT_EQ(ConfigMgr::Instance()->GetConfig(table->VOName()), table) << table->VOName();
    }
    // The Email table is registered too, though it is not among the twelve of `Tables()`; it
    // belongs to the Local document and not to the Client one.
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("Email"), EmailVOModel::Instance());
    EXPECT_EQ(EmailVOModel::Instance()->FileName(), "Local");
    EXPECT_EQ(EmailVOModel::Instance()->IdentifyType(), VOIdentifyType::Local);
    EXPECT_EQ(ActivityCardMissionVOModel::Instance()->IdentifyType(), VOIdentifyType::Client);
    EXPECT_EQ(ActivityCardMissionVOModel::Instance()->FileName(), "Client");
    // `CardLocal` is the one checked here with the type All, so a change to how types map to
    // documents should be tried against all three kinds.
    EXPECT_EQ(CardLocalVOModel::Instance()->IdentifyType(), VOIdentifyType::All);
    EXPECT_TRUE(ExchangeCommonVOModel::Instance()->HasStaticField());
    EXPECT_FALSE(CardLocalVOModel::Instance()->HasStaticField());
}

// Nothing reads the scratch tables; the condition table still loads with the others, arrays parsed.
TEST_F(ExchangeTablesTest, TheScratchConditionTableLoadsAndTheScratchTableIsOnlyDefined) {
    EconomyModules::Register();
    ConfigTableRegistry::RegisterAll();
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("ScratchCond"), ScratchCondVOModel::Instance());
    // Holds for a null result as well: what matters is that the name does not lead to the scratch
    // model.
    EXPECT_NE(ConfigMgr::Instance()->GetConfig("Scratch"), ScratchVOModel::Instance());
    EXPECT_EQ(ScratchCondVOModel::Instance()->FileName(), "Client");
    EXPECT_EQ(ScratchVOModel::Instance()->VOName(), "Scratch");

    // `Start` registers the twelve tables again and parses a new document, so this row does not
    // depend on the registration tested above.
    Start(R"("ScratchCond":[{"id":3,"ppCardValue":1.5,"GoldCash":[10,20],"Probability":[0.25,0.75],
        "PpShow":[1],"AmazonShow":[2,3],"winValue":7,"checkValue":[4,5,6]}])");
    const ScratchCondVO* row = ScratchCondVOModel::Instance()->GetVO(3);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->ppCardValue, 1.5f);
    EXPECT_EQ(row->GoldCash, (std::vector<std::int32_t>{10, 20}));
    // 0.25 and 0.75 have exact binary forms, so the vectors can be compared without a tolerance.
    EXPECT_EQ(row->Probability, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(row->PpShow, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(row->AmazonShow, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(row->winValue, 7);
    EXPECT_EQ(row->checkValue, (std::vector<std::int32_t>{4, 5, 6}));
}

// The shipped documents: every setting at its default, the three countries and a card of each kind.
TEST_F(ExchangeTablesTest, ThePackagedTablesHoldTheCountriesCardsAndSettings) {
    // Stays alive over the whole load, because the last check needs the lines from every table.
    CaptureLog log;
    // Key, vector and resources root are set before `Init` and `ParseClientConfigs`, the calls
    // that load the packaged documents.
    AesUtil::Key = AppConst::AesKey();
    AesUtil::Iv = AppConst::AesIv();
    engine::Application::SetResourcesRoot((SourceRoot() / "assets").string());
    EconomyModules::Register();
    ConfigTableRegistry::RegisterAll();
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseClientConfigs();
    // An exact count: adding or removing a setting row in the packaged document means changing
    // this number too.
    EXPECT_EQ(ExchangeCommonVOModel::Instance()->GetCount(), 36);
    EXPECT_EQ(ExchangeCommonVOStatic::values().OutputProb, (std::vector<float>{0.5f, 0.0f, 0.0f}));
    const auto* defaultRow = CardLocalVOModel::Instance()->GetVO(0);
    ASSERT_NE(defaultRow, nullptr);
    EXPECT_EQ(defaultRow->currency, "$");
    EXPECT_FLOAT_EQ(defaultRow->Value, 1.0f);
    // Looked up by id and not by position; 0, 2 and 12 are the same ids that `kCardLocalRows` uses
    // in the fixture.
    ASSERT_NE(CardLocalVOModel::Instance()->GetVO(2), nullptr);
    ASSERT_NE(CardLocalVOModel::Instance()->GetVO(12), nullptr);
    EXPECT_FLOAT_EQ(CardLocalVOModel::Instance()->GetVO(12)->Value, 15.5f);
    // The scratch-card condition table loads with the others, but no logic reads it and none ships rows.
    for (IVOModel* table : Tables()) {
        // Left out of the row count because an empty table is allowed here; the other eleven must
        // have at least one row.
        if (table == ScratchCondVOModel::Instance()) continue;
        EXPECT_GT(table->GetCount(), 0) << table->VOName();
    }
    EXPECT_GT(EmailVOModel::Instance()->GetCount(), 0);
    // The packaged rows must pass the same checks that the bad rows above trip, so a reversed
    // range or a falling threshold in a shipped table fails here.
    EXPECT_FALSE(log.Contains("[VOModel]Check Error"));
}

}  // namespace
}  // namespace tovrane::test
