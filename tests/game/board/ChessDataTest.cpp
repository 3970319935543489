/*
 * Checks how a board record is turned into save text and read back: which fields are left out,
 * which derived counts are added, and how a misshapen record is reported. Save text from
 * ToSaveJson and WriteSaveJson is compared with text built through the JSON tree by TreeSaveText,
 * so the two routes must change together. Records take their sizes and start values from
 * process-wide table values when constructed, so a test that alters those must do it before
 * creating its record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/util/JsonUtil.h"
#include "game/board/ChessData.h"
#include "game/table/CommonVOStatic.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::test {
namespace {

class ChessDataTest : public ::testing::Test {
protected:
    // The 5 by 5 grid and the reward start of 100 expected here come from process-wide values that
    // the last test overwrites, so state is reset after each test.
    void TearDown() override { engine::ResetRegistry::ResetAll(); }
};

// An empty cell is written as {}, so the grid keeps its shape even when nothing is on it.
// rewardScore appears because its start value of 100 is not zero, while the zero score and the
// unset dataVer are missing.
TEST_F(ChessDataTest, AFreshRecordWritesOnlyWhatIsNotADefault) {
    const std::string cells = R"([{},{},{},{},{}])";
    const std::string grid = "[" + cells + "," + cells + "," + cells + "," + cells + "," + cells + "]";
    EXPECT_EQ(ChessData().ToSaveJson(), R"({"rewardScore":100,"nextPiece":[{},{}],"piecedatas":[],"oncePushDataMerge":[],)"
                                        R"("nowPiece":[{},{}],"pieces":)" + grid + "}");
    const std::string tagged = ChessData("20201116").ToSaveJson();
    EXPECT_EQ(tagged.rfind(R"({"dataVer":"20201116","rewardScore":100,)", 0), 0u) << tagged;
}

// The count is the index of the last occupied slot plus one, not the number of dice: slot 0 empty
// and slot 1 full gives 2.
TEST_F(ChessDataTest, SetCountsReachTheLastOccupiedSlotAndAreWrittenButNotRead) {
    struct Case {
        bool first, second;
        int count;
    };
    for (const Case& c : {Case{false, true, 2}, Case{true, false, 1}, Case{false, false, 0}, Case{true, true, 2}}) {
        ChessData record;
        record.nowPiece[0].has = c.first;
        record.nowPiece[1].has = c.second;
        EXPECT_EQ(record.nowPieceCnt(), c.count) << c.first << c.second;
    }
    ChessData record;
    record.nowPiece[1] = Piece{true, DiceType::dice_3};
    record.nextPiece[0] = Piece{true, DiceType::dice_2};
    const std::string text = record.ToSaveJson();
    EXPECT_NE(text.find(R"("nowPieceCnt":2,"nextPrieceCnt":1)"), std::string::npos) << text;

    std::string forged = text;
    // Both texts are 15 characters long, so only the digit changes. Reading must still give 2,
    // worked out from the slots.
    forged.replace(forged.find(R"("nowPieceCnt":2)"), 15, R"("nowPieceCnt":9)");
    auto read = ChessData::FromSaveJson(forged);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nowPieceCnt(), 2);
}

TEST_F(ChessDataTest, PiecesLeaveOutZeroCoordinatesAndEqualByCell) {
    EXPECT_EQ(JsonUtil::ToJson(PieceData(0, 3, DiceType::dice_4)), R"({"y":3,"diceType":4})");
    EXPECT_TRUE(PieceData(2, 3, DiceType::dice_4).Equals(PieceData(2, 3, DiceType::dice_1)));
    EXPECT_FALSE(PieceData(2, 3, DiceType::dice_4).Equals(PieceData(3, 2, DiceType::dice_4)));
    // An emptied cell keeps its last type.
    EXPECT_EQ(JsonUtil::ToJson(Piece{false, DiceType::dice_3}), R"({"diceType":3})");
}

TEST_F(ChessDataTest, ASavedGameReadsBackWhole) {
    ChessData record("v1");
    record.score = 41;
    // Zero differs from the start value of 100, so a reader that kept the constructor's value for
    // this field would be caught below.
    record.rewardScore = 0;
    record.elimination = 2;
    record.mergeCnt = 7;
    record.nowPieceState = 3;
    record.isNewRecord = true;
    record.pieces[0][4] = Piece{true, DiceType::dice_B};
    record.pieces[4][0] = Piece{false, DiceType::dice_6};
    record.pieces[2][2] = Piece{true, DiceType::dice_V};
    record.piecedatas = {{PieceData(0, 4, DiceType::dice_B)}, {PieceData(2, 2, DiceType::dice_V), PieceData(1, 0, DiceType::dice_1)}};
    record.oncePushDataMerge = {1, 0};
    auto read = ChessData::FromSaveJson(record.ToSaveJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToSaveJson(), record.ToSaveJson());
    EXPECT_EQ(read->rewardScore, 0);  // a ready meter stays ready, not back at its start value
    EXPECT_EQ(read->pieces[4][0].diceType, DiceType::dice_6);
    EXPECT_EQ(read->piecedatas[1][1].x, 1);
    EXPECT_EQ(read->CheckShape(5, 5), "");
    EXPECT_EQ(record.Clone().ToSaveJson(), record.ToSaveJson());
}

// The save text is written directly, without a JSON tree: it must be the text the record rules
// give through the tree, plus the two counts, for records of every shape.
std::string TreeSaveText(const ChessData& record) {
    JsonValue tree = JsonUtil::ToJsonObject(record);
    // The counts are not fields of the tree, so they are added by hand, and a zero count is left
    // out just as in the text of a fresh record.
    if (const int n = record.nowPieceCnt(); n != 0) tree["nowPieceCnt"] = n;
    if (const int n = record.nextPrieceCnt(); n != 0) tree["nextPrieceCnt"] = n;
    return JsonUtil::Dump(tree);
}

TEST_F(ChessDataTest, TheSaveTextIsTheTextTheRecordRulesGive) {
    std::mt19937 rng(20240101);
    // Repeating a value raises its odds: pick(0, 0, 7, -3, 2147483647) gives 0 two times in five
    // on average.
    auto pick = [&rng](auto... values) {
        const std::vector<std::int64_t> all{static_cast<std::int64_t>(values)...};
        return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)];
    };
    // Rounds step through these seven in turn, so 300 rounds use each at least 42 times. Unset and
    // empty are different cases, and the later ones need escaping, hold multi-byte characters or
    // are not valid UTF-8.
    const std::vector<std::optional<std::string>> versions{
        std::nullopt, "", "20201116", "a\"b\\c", "tab\there", "版本", std::string("bad \xff utf-8")};
    std::string reused = "left over from before";
    for (int round = 0; round < 300; ++round) {
        ChessData record;
        record.isNewRecord = pick(0, 1) == 1;
        record.dataVer = versions[static_cast<std::size_t>(round) % versions.size()];
        record.score = static_cast<std::int32_t>(pick(0, 0, 7, -3, 2147483647));
        record.rewardScore = static_cast<std::int32_t>(pick(0, 100, 42));
        record.elimination = static_cast<std::int32_t>(pick(0, 2));
        record.mergeCnt = static_cast<std::int32_t>(pick(0, 11));
        record.pushId = static_cast<std::int32_t>(pick(0, 5));
        record.nowPieceState = static_cast<std::int32_t>(pick(0, 3));
        // Some of these, such as 9, are types CheckShape refuses on the grid; the writer has to
        // print them as the tree does all the same.
        auto die = [&] { return static_cast<DiceType>(pick(0, 1, 3, 7, 8, 100, 101, 9, -4, 102)); };
        for (auto* set : {&record.nowPiece, &record.nextPiece})
            for (Piece& p : *set) p = Piece{pick(0, 1) == 1, die()};
        for (auto& column : record.pieces)
            for (Piece& p : column) p = Piece{pick(0, 1) == 1, die()};
        record.piecedatas.resize(static_cast<std::size_t>(pick(0, 1, 3)));
        for (auto& group : record.piecedatas) {
            group.resize(static_cast<std::size_t>(pick(0, 1, 4)));
            for (PieceData& d : group) d = PieceData(static_cast<int>(pick(0, 4)), static_cast<int>(pick(0, 2)), die());
        }
        record.oncePushDataMerge.assign(static_cast<std::size_t>(pick(0, 2)), static_cast<std::int32_t>(pick(0, 1)));
        const std::string expected = TreeSaveText(record);
        EXPECT_EQ(record.ToSaveJson(), expected) << "round " << round;
        // The same string is passed in each round, so leftovers of a longer earlier text would
        // show up here.
        record.WriteSaveJson(reused);
        EXPECT_EQ(reused, expected) << "round " << round;
    }
}

TEST_F(ChessDataTest, TheSaveTextOfTheLongestValuesIsWholeToo) {
    // At 11 characters, -2147483648 is the longest decimal text of a 32-bit integer.
    constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
    const auto lowDie = static_cast<DiceType>(kLow);
    ChessData record;
    record.isNewRecord = true;
    // JSON writes this control character as a six-character escape, so 100 bytes become 600
    // characters.
    record.dataVer = std::string(100, '\x01');
    record.score = record.rewardScore = record.elimination = record.mergeCnt = kLow;
    record.pushId = record.nowPieceState = kLow;
    for (auto* set : {&record.nowPiece, &record.nextPiece})
        for (Piece& p : *set) p = Piece{true, lowDie};
    for (auto& column : record.pieces)
        for (Piece& p : column) p = Piece{true, lowDie};
    record.piecedatas.assign(20, {});
    for (int g = 0; g < 30; ++g) record.piecedatas.push_back(std::vector<PieceData>(3, PieceData(kLow, kLow, lowDie)));
    record.oncePushDataMerge.assign(100, kLow);
    EXPECT_EQ(record.ToSaveJson(), TreeSaveText(record));
}

// Each fault planted in the record is undone before the next, so the message can only come from
// the new one.
TEST_F(ChessDataTest, ShapeChecksNameWhatDoesNotFit) {
    ChessData record;
    EXPECT_EQ(record.CheckShape(4, 5), "grid of 5 columns");
    EXPECT_EQ(record.CheckShape(5, 6), "grid column of 5 rows");
    record.pieces[1][1] = Piece{true, static_cast<DiceType>(9)};
    EXPECT_EQ(record.CheckShape(5, 5), "dice type 9 on the grid");
    record.pieces[1][1] = Piece{};
    record.nextPiece[0] = Piece{true, static_cast<DiceType>(0)};
    EXPECT_EQ(record.CheckShape(5, 5), "dice type 0 in a set");
    record.nextPiece[0] = Piece{};
    record.piecedatas = {{PieceData(5, 0, DiceType::dice_1)}};
    EXPECT_EQ(record.CheckShape(5, 5), "pending die off the grid");
    EXPECT_FALSE(ChessData::FromSaveJson("{not json"));
    EXPECT_FALSE(ChessData::FromSaveJson("[1,2]"));
}

// Only the column count of the grid is changed, so Rows stays at 5 while both sets grow to 3
// slots.
TEST_F(ChessDataTest, NewRecordsTakeTheirSizesFromTheCommonTable) {
    CommonVOStatic::values().chess_col = 4;
    CommonVOStatic::values().oncePieceCnt = 3;
    CommonVOStatic::values().scoreReward = 50;
    ChessData record;
    EXPECT_EQ(record.Cols(), 4);
    EXPECT_EQ(record.Rows(), 5);
    EXPECT_EQ(record.nowPiece.size(), 3u);
    EXPECT_EQ(record.nextPiece.size(), 3u);
    EXPECT_EQ(record.rewardScore, 50);
}

}  // namespace
}  // namespace tovrane::test
