/*
 * Loads client documents into the game's three tables and reads the rows and settings back. The
 * first test writes its own small document through LoadClient, which registers the models by hand.
 * The other two register them through GameTables::Supply and then
 * ConfigTableRegistry::RegisterAll, and the last reads the packaged assets. Rows are checked
 * through the models' shared instances and settings through CommonVOStatic::values(), which keeps
 * a default where the table gives no usable value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/launch/AppConst.h"
#include "framework/util/AesUtil.h"
#include "game/board/ChessData.h"
#include "game/table/CommonVOStatic.h"
#include "game/table/GameTables.h"
#include "net/config/ConfigTableRegistry.h"
#include "platform/engine/Application.h"
#include "services/table/ConfigMgr.h"
#include "tests/game/support/GameTablesFixture.h"
#include "tests/services/table/ConfigTestTables.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {
namespace {

class GameTablesTest : public GameTablesFixture {};

TEST_F(GameTablesTest, SettingsTakeTheTablesValuesAndKeepDefaultsForMissingOrBadRows) {
    // A staticValue is text even where the setting is a number or a list, so "4" has to become the
    // int 4 and "[5]" a vector of one element.
    LoadClient(R"({"Common":[
        {"id":1,"staticKey":"chess_col","staticValue":"4"},
        {"id":2,"staticKey":"Eliminate","staticValue":"[5]"},
        {"id":3,"staticKey":"playDataVer","staticValue":"20210101"},
        {"id":4,"staticKey":"AloneAndPairProbability","staticValue":"[0.5,0.5]"},
        {"id":5,"staticKey":"MergeTimes","staticValue":"often"}],
      "Dice":[{"id":3,"ProbabilityDice":[0.5,0.25,0.25]}],
      "DiceMerageReward":[{"id":2,"diceType":2,"ppCardValue":0.05}]})");
    const auto& v = CommonVOStatic::values();
    EXPECT_EQ(v.chess_col, 4);
    // The document has no chess_row row, so 5 is the default, untouched by the new chess_col next
    // to it.
    EXPECT_EQ(v.chess_row, 5);
    EXPECT_EQ(v.Eliminate, std::vector<int>{5});
    EXPECT_EQ(v.playDataVer, "20210101");
    EXPECT_EQ(v.AloneAndPairProbability, (std::vector<float>{0.5f, 0.5f}));
    // Two ways to keep a default: "often" does not read as a number, so MergeTimes stays 4, and
    // PopUpCooling has no row at all.
    EXPECT_EQ(v.MergeTimes, 4);
    EXPECT_EQ(v.PopUpCooling, 15);
    // A default-made ChessData takes its width from the loaded settings, so a grid made before the
    // tables load could have another size.
    EXPECT_EQ(ChessData().Cols(), 4);
    ASSERT_NE(DiceVOModel::Instance()->GetVO(3), nullptr);
    EXPECT_EQ(DiceVOModel::Instance()->GetVO(3)->ProbabilityDice, (std::vector<float>{0.5f, 0.25f, 0.25f}));
    ASSERT_NE(DiceMerageRewardVOModel::Instance()->GetVO(2), nullptr);
    EXPECT_FLOAT_EQ(DiceMerageRewardVOModel::Instance()->GetVO(2)->ppCardValue, 0.05f);
}

TEST_F(GameTablesTest, TheRegistryHoldsTheGameModelsOnceSupplied) {
    GameTables::Supply();
    ConfigTableRegistry::RegisterAll();
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("Common"), CommonVOModel::Instance());
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("Dice"), DiceVOModel::Instance());
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("DiceMerageReward"), DiceMerageRewardVOModel::Instance());
    EXPECT_EQ(CommonVOModel::Instance()->HeadFields(), (std::vector<std::string>{"id", "staticKey", "staticValue"}));
    EXPECT_TRUE(CommonVOModel::Instance()->HasStaticField());
    EXPECT_FALSE(DiceVOModel::Instance()->HasStaticField());
    EXPECT_EQ(DiceMerageRewardVOModel::Instance()->FileName(), "Client");
}

// The shipped document: every Common setting at its stated value, and a Dice row for each
// highest type that weighs every type it names, at least two of them.
TEST_F(GameTablesTest, ThePackagedTablesHoldTheBoardsSettingsAndDrawableRows) {
    // The key, the IV and the resources root are static state, so they are set before ConfigMgr
    // reads anything.
    AesUtil::Key = AppConst::AesKey();
    AesUtil::Iv = AppConst::AesIv();
    engine::Application::SetResourcesRoot((SourceRoot() / "assets").string());
    GameTables::Supply();
    ConfigTableRegistry::RegisterAll();
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseClientConfigs();
    // Settings fall back to defaults, so the values below could match even with rows missing; the
    // row count shows that the document was really read.
    ASSERT_EQ(CommonVOModel::Instance()->GetCount(), 22);
    const auto& v = CommonVOStatic::values();
    EXPECT_EQ(v.playDataVer, "20201116");
    EXPECT_EQ(v.Eliminate, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(v.oncePieceCnt, 2);
    for (int id = 1; id <= 7; ++id) {
        const DiceVO* row = DiceVOModel::Instance()->GetVO(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GE(row->ProbabilityDice.size(), 2u) << id;
        // Ordinary dice run from 1 to 7, so an eighth weight would stand for no ordinary type.
        EXPECT_LE(row->ProbabilityDice.size(), 7u) << id;
        // all_of is true for an empty list, so this check needs the size check above to mean
        // anything.
        EXPECT_TRUE(std::all_of(row->ProbabilityDice.begin(), row->ProbabilityDice.end(), [](float w) { return w > 0; })) << id;
        ASSERT_NE(DiceMerageRewardVOModel::Instance()->GetVO(id), nullptr) << id;
    }
}

}  // namespace
}  // namespace tovrane::test
