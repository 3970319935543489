/*
 * Checks the rules for drawing a set of dice and for dropping it on the board. Draws are random,
 * so the tests load weight tables, draw many times and compare the set of outcomes seen. Drops go
 * through PlacePieces, which changes the record at once and leaves movement to view calls;
 * FinishAll completes those, after which the hand's displayed count and turn state are checked. A
 * test therefore looks at the record first and at the display later.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "services/config/PrefsUtil.h"
#include "tests/game/support/PlayFixture.h"

namespace tovrane::test {
namespace {

class DrawAndDropTest : public PlayFixture {};

// No two neighbours alike, so nothing on it merges.
std::vector<std::string> Patterned() {
    std::vector<std::string> rows;
    for (int y = 0; y < 5; ++y) {
        std::string row;
        // Going right adds 1 and going down adds 2, modulo 5, so neighbours differ: the first rows
        // are 12345, 34512, 51234.
        for (int x = 0; x < 5; ++x) row += static_cast<char>('1' + (x + 2 * y) % 5);
        rows.push_back(row);
    }
    return rows;
}

// The first weight is for a single die, the second for a pair. On the chequered grid the pair has
// all the weight but no two free cells touch, so the size stays 1.
TEST_F(DrawAndDropTest, TheSetSizeFollowsTheLongestGapAndThePairWeights) {
    struct Case {
        const char* pair;
        std::vector<std::string> grid;
        std::set<std::size_t> sizes;
    };
    const std::vector<Case> cases{
        {"[0.3,0.7]", {}, {1, 2}},
        {"[1,0]", {}, {1}},
        {"[0,1]", {}, {2}},
        // A chequered grid: the longest gap is 1.
        {"[0,1]", {"1.1.1", ".1.1.", "1.1.1", ".1.1.", "1.1.1"}, {1}},
    };
    for (const Case& c : cases) {
        LoadTables(std::string(R"({"id":1,"staticKey":"AloneAndPairProbability","staticValue":")") + c.pair + R"("})",
                   AllTypesDiceRows());
        const ChessData grid = Grid(c.grid);
        std::set<std::size_t> seen;
        // With a 0.3 share for one size, the chance that 200 draws miss it is about 0.7 to the
        // power 200, so the test does not fail by bad luck.
        for (int i = 0; i < 200; ++i) {
            const auto drawn = PlaySystem::DrawSet(grid);
            seen.insert(drawn.size());
            if (drawn.size() == 2) {
                EXPECT_NE(drawn[0], drawn[1]);
            }
        }
        EXPECT_EQ(seen, c.sizes) << c.pair << " on " << c.grid.size() << " rows";
    }
}

TEST_F(DrawAndDropTest, TypesFollowTheDiceRowOfTheHighestDie) {
    // Position n in a row, counted from 1, is the weight of type n, so row 3 gives only types 3
    // and 4. The row id is the highest die on the grid; an empty grid uses row 1.
    LoadTables(R"({"id":1,"staticKey":"AloneAndPairProbability","staticValue":"[0,1]"})",
               R"({"id":1,"ProbabilityDice":[1,1]},{"id":3,"ProbabilityDice":[0,0,1,1]},)"
               R"({"id":7,"ProbabilityDice":[0,0,0,0,0,1,1]})");
    struct Case {
        std::vector<std::string> grid;
        std::set<DiceType> types;
    };
    const std::vector<Case> cases{
        {{}, {DiceType::dice_1, DiceType::dice_2}},
        {{"13..."}, {DiceType::dice_3, DiceType::dice_4}},
        // A wildcard or a clearer counts as the highest ordinary type.
        {{"B...."}, {DiceType::dice_6, DiceType::dice_7}},
        {{"1H..."}, {DiceType::dice_6, DiceType::dice_7}},
    };
    for (const Case& c : cases) {
        std::set<DiceType> seen;
        for (int i = 0; i < 100; ++i) {
            for (DiceType t : PlaySystem::DrawSet(Grid(c.grid))) seen.insert(t);
        }
        EXPECT_EQ(seen, c.types) << (c.grid.empty() ? "empty" : c.grid[0]);
    }
}

// Three limits on a forced pair: one slot, one weighted type, and no usable row. In the last case,
// with row 2 all zero or row 5 absent, the draw falls back to a single dice_1.
TEST_F(DrawAndDropTest, TheSetSizeIsClampedToTheSlotsAndTheWeightedTypes) {
    LoadTables(R"({"id":1,"staticKey":"AloneAndPairProbability","staticValue":"[0,1]"},)"
               R"({"id":2,"staticKey":"oncePieceCnt","staticValue":"1"})",
               AllTypesDiceRows());
    EXPECT_EQ(PlaySystem::DrawSet(Grid({})).size(), 1u);

    // One weighted type: a pair could only be redrawn for ever.
    LoadTables(R"({"id":1,"staticKey":"AloneAndPairProbability","staticValue":"[0,1]"})",
               R"({"id":1,"ProbabilityDice":[0,1,0]},{"id":2,"ProbabilityDice":[0,0]})");
    EXPECT_EQ(PlaySystem::DrawSet(Grid({})), std::vector<DiceType>{DiceType::dice_2});
    EXPECT_EQ(PlaySystem::DrawSet(Grid({"2...."})), std::vector<DiceType>{DiceType::dice_1});
    EXPECT_TRUE(LogContains("[PlaySystem]DrawSet: Dice row 2 gives no type a weight"));
    EXPECT_EQ(PlaySystem::DrawSet(Grid({"5...."})), std::vector<DiceType>{DiceType::dice_1});
    EXPECT_TRUE(LogContains("[VOModel]GetVO Error: Dice Without this id: 5"));
}

TEST_F(DrawAndDropTest, RefusedDropsLeaveEverythingUnchanged) {
    ChessData start = Grid({".....", ".2..."});
    SetNow(start, {DiceType::dice_2, DiceType::dice_3});
    play_->SetChess(start);
    const std::string before = chess().ToSaveJson();
    // Cells run from 0 to 4, so -1 and 5 are just outside. In the fifth drop (1,1) already holds a
    // die, and the free cell (0,0) must then stay empty too.
    const std::vector<std::vector<PieceData>> drops{
        {},
        {PieceData(-1, 0, DiceType::dice_2)},
        {PieceData(5, 0, DiceType::dice_2)},
        {PieceData(0, 5, DiceType::dice_2)},
        {PieceData(0, 0, DiceType::dice_2), PieceData(1, 1, DiceType::dice_3)},
        // Both dice on one cell.
        {PieceData(3, 3, DiceType::dice_2), PieceData(3, 3, DiceType::dice_3)},
    };
    int backs = 0;
    for (const auto& drop : drops) {
        sounds_.clear();
        play_->PlacePieces(drop);
        EXPECT_EQ(chess().ToSaveJson(), before) << drop.size();
        EXPECT_EQ(sounds_, std::vector<std::string>{"diceBack"});
        EXPECT_EQ(view_.Count("DiceBack"), ++backs);
        // This is not a real count, so the 2 below has to come from what FinishAll completes.
        dice_.nowCount = -1;
        view_.FinishAll();
        EXPECT_EQ(dice_.nowCount, 2);
    }
    EXPECT_FALSE(play_->HasSavedGame());
    EXPECT_TRUE(dice_.boardDice.empty());
}

TEST_F(DrawAndDropTest, ANormalDropQueuesItsDiceAndMovesTheNextSetUp) {
    ChessData start = Grid({});
    SetNow(start, {DiceType::dice_2, DiceType::dice_3});
    SetNext(start, {DiceType::dice_4, DiceType::dice_5});
    start.nowPieceState = 2;
    play_->SetChess(start);
    const std::vector<PieceData> drop{PieceData(0, 0, DiceType::dice_2), PieceData(0, 1, DiceType::dice_3)};
    play_->PlacePieces(drop);

    EXPECT_EQ(Rows(chess())[0], "2....");
    EXPECT_EQ(Rows(chess())[1], "3....");
    ASSERT_EQ(chess().piecedatas.size(), 1u);
    EXPECT_EQ(chess().piecedatas[0], drop);
    EXPECT_EQ(chess().nowPiece[0].diceType, DiceType::dice_4);
    EXPECT_EQ(chess().nowPiece[1].diceType, DiceType::dice_5);
    // The refill is random in size, so only a lower bound can be checked.
    EXPECT_GE(chess().nextPrieceCnt(), 1);
    EXPECT_EQ(chess().score, 2);
    EXPECT_EQ(chess().nowPieceState, 0);
    EXPECT_EQ(sounds_, (std::vector<std::string>{"pushDice01", "pushDice02"}));
    EXPECT_EQ(dice_.boardDice.size(), 2u);
    EXPECT_EQ(PrefsUtil::ReadString(PlaySystem::PrefsKey_ChessData), chess().ToSaveJson());
    EXPECT_TRUE(LogContains("棋子放置加分:2,"));
    EXPECT_TRUE(LogContains("下一个棋子随机数量:"));
    EXPECT_EQ(view_.calls, std::vector<std::string>{"FlyDiceToNowDice"});
    view_.FinishAll();
    EXPECT_EQ(dice_.nowCount, 2);
    EXPECT_EQ(dice_.nowState, 0);
}

TEST_F(DrawAndDropTest, APairIsSplitWhenNoMergeWouldMakeRoomForIt) {
    auto rows = Patterned();
    // Two holes: the drop fills (0,0) and leaves (4,4) alone. No other 6 is on the board, so
    // nothing merges and one free cell cannot take a pair.
    rows[0][0] = '.';
    rows[4][4] = '.';
    ChessData start = Grid(rows);
    SetNow(start, {DiceType::dice_6});
    SetNext(start, {DiceType::dice_1, DiceType::dice_2});
    play_->SetChess(start);
    play_->PlacePieces({PieceData(0, 0, DiceType::dice_6)});

    EXPECT_TRUE(LogContains("单个骰子:2,1,0"));
    EXPECT_EQ(chess().nowPieceCnt(), 1);
    // The second die of the pair moves to the hand and the first stays as the next set.
    EXPECT_EQ(chess().nowPiece[0].diceType, DiceType::dice_2);
    EXPECT_EQ(chess().nextPrieceCnt(), 1);
    EXPECT_EQ(chess().nextPiece[0].diceType, DiceType::dice_1);
    EXPECT_EQ(sounds_, (std::vector<std::string>{"pushDice01", "pushDice02", "split"}));
    EXPECT_EQ(view_.calls, std::vector<std::string>{"PlayNextDiceShake"});
    EXPECT_EQ(view_.shakenNext[1].diceType, DiceType::dice_2);
    view_.FinishAll();
    // The flight starts only when the shake has finished.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"PlayNextDiceShake", "FlyDiceToNowDice"}));
    EXPECT_EQ(dice_.nextCount, 1);
    EXPECT_EQ(dice_.nowCount, 1);
}

TEST_F(DrawAndDropTest, TheLookAheadKeepsThePairWhenTheDropsMergeMakesRoom) {
    auto rows = Patterned();
    // Row 0 becomes .6645, so the dropped 6 makes three in a row whose merge would free cells;
    // without it (4,4) would be the one free cell, as in the split test.
    rows[0] = ".66" + rows[0].substr(3);
    rows[4][4] = '.';
    ChessData start = Grid(rows);
    SetNow(start, {DiceType::dice_6});
    SetNext(start, {DiceType::dice_1, DiceType::dice_2});
    play_->SetChess(start);
    play_->PlacePieces({PieceData(0, 0, DiceType::dice_6)});

    EXPECT_FALSE(LogContains("单个骰子"));
    EXPECT_EQ(chess().nowPieceCnt(), 2);
    EXPECT_EQ(chess().nowPiece[1].diceType, DiceType::dice_2);
    // The look-ahead ran on a copy.
    EXPECT_EQ(Rows(chess())[0].substr(0, 3), "666");
    // Calling it again must leave the queued drop as it was: piecedatas still holds one group.
    EXPECT_EQ(play_->LookAhead(false), 2);
    EXPECT_EQ(chess().piecedatas.size(), 1u);
}

TEST_F(DrawAndDropTest, TurningStepsThroughFourStates) {
    ChessData start = Grid({});
    SetNow(start, {DiceType::dice_2, DiceType::dice_3});
    play_->SetChess(start);
    // State 3 wraps to 0, and the fifth click shows that the cycle goes on.
    for (int expected : {1, 2, 3, 0, 1}) {
        play_->OnControlPanelClick();
        EXPECT_EQ(chess().nowPieceState, expected);
        view_.FinishAll();
        EXPECT_EQ(dice_.nowState, expected);
    }
    EXPECT_EQ(view_.Count("RotateDices"), 5);
    EXPECT_EQ(sounds_.back(), "diceRotate");
}

}  // namespace
}  // namespace tovrane::test
