/*
 * Checks how dropped dice are resolved on the 5 by 5 grid: merges, blasts, line clears, chains
 * with bonuses, pop-ups and the clear that ends a full game. A test sets a record with pending
 * dice, runs one step or the whole chain, then reads the record, the effects noted by the view and
 * the messages sent. A step changes the grid at once, but the meter and the points of a full-board
 * clear follow only when the effect ends, so checks before and after FinishAll differ. Dice are
 * given as column, then row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/PlayPort.h"
#include "services/config/PrefsUtil.h"
#include "tests/game/support/PlayFixture.h"

namespace tovrane::test {
namespace {

class ResolveTest : public PlayFixture {
protected:
    // A record on `rows` with one pending group, adopted by the rules.
    void Start(const std::vector<std::string>& rows, std::vector<std::vector<PieceData>> pending, int elimination = 0,
               int mergeCnt = 0) {
        ChessData c = Grid(rows);
        c.piecedatas = std::move(pending);
        // These are the counts before the step, so with 1 and 0 the next merge is the second of
        // its streak and the first of the game.
        c.elimination = elimination;
        c.mergeCnt = mergeCnt;
        play_->SetChess(c);
        gameMsgs_.clear();
    }
    // One step with its effect run to its end.
    bool StepOnce() {
        // True means that a merge or a line clear began. Finding nothing to merge gives false, and
        // so does the clear of a full board.
        const bool started = play_->DoCompound();
        view_.FinishAll();
        return started;
    }
    const DiceMergeData& LastMerge() const { return view_.merges.back(); }
};

TEST_F(ResolveTest, AnLShapeOfTwosMergesIntoAThreeAtTheExaminedCell) {
    Start({"22...", ".2..."}, {{PieceData(0, 0, DiceType::dice_2)}});
    ASSERT_TRUE(StepOnce());
    EXPECT_EQ(Rows(chess())[0], "3....");
    EXPECT_EQ(Rows(chess())[1], ".....");
    const DiceMergeData& m = LastMerge();
    EXPECT_EQ(m.style, 0);
    // The effect data keeps the die as it was before the merge, so the type here is 2 although the
    // grid already shows 3.
    EXPECT_EQ(m.target.diceType, DiceType::dice_2);
    EXPECT_EQ(m.mergePieces, (std::vector<PieceData>{PieceData(1, 0, DiceType::dice_2), PieceData(1, 1, DiceType::dice_2)}));
    EXPECT_EQ(m.eliminateIndex, -1);
    EXPECT_EQ(chess().score, 6);
    EXPECT_EQ(chess().elimination, 1);
    EXPECT_EQ(chess().mergeCnt, 1);
    // The meter drops by the merged dice when the merge lands, and the landing is saved.
    EXPECT_EQ(chess().rewardScore, 97);
    EXPECT_NE(std::find(gameMsgs_.begin(), gameMsgs_.end(), std::pair{GameMsg::RewardScoreChanged, 97}), gameMsgs_.end());
    EXPECT_EQ(PrefsUtil::ReadString(PlaySystem::PrefsKey_ChessData), chess().ToSaveJson());
    EXPECT_TRUE(LogContains("得到加分值:6"));
    EXPECT_TRUE(LogContains("分值变化:6"));
    EXPECT_FALSE(play_->specialAnimPlaying());
}

TEST_F(ResolveTest, AWildcardTriesSevenDownToOneAndMergesAsTheFirstThatCompletes) {
    Start({".....", ".....", "33B55"}, {{PieceData(2, 2, DiceType::dice_B)}});
    ASSERT_TRUE(StepOnce());
    // As a 7 or a 6 the B finds no partner. As a 5 it joins the two 5s, so the 3s, which would
    // also make three, stay. The result is a 6, and the score is 3 x 5 = 15.
    EXPECT_EQ(Rows(chess())[2], "336..");
    EXPECT_EQ(LastMerge().target.diceType, DiceType::dice_5);
    EXPECT_EQ(chess().score, 15);
    // Alone, a wildcard stays on the grid as itself.
    Start({"B1..."}, {{PieceData(0, 0, DiceType::dice_B)}});
    EXPECT_FALSE(StepOnce());
    EXPECT_EQ(Rows(chess())[0], "B1...");
}

TEST_F(ResolveTest, ThreeSevensBlastTheirThreeByThree) {
    Start({"1....", ".1...", ".47..", "..72.", "..7.."}, {{PieceData(2, 2, DiceType::dice_7)}});
    ASSERT_TRUE(StepOnce());
    // The blast covers columns 1 to 3 and rows 1 to 3. The 1 at (0, 0) lies outside and stays; the
    // 7 at (2, 4) is outside too but goes as part of the merge. Only the three 7s score, 3 x 7 =
    // 21.
    EXPECT_EQ(Rows(chess()), (std::vector<std::string>{"1....", ".....", ".....", ".....", "....."}));
    const DiceMergeData& m = LastMerge();
    EXPECT_EQ(m.bombPieces, (std::vector<PieceData>{PieceData(1, 1, DiceType::dice_1), PieceData(1, 2, DiceType::dice_4),
                                                      PieceData(3, 3, DiceType::dice_2)}));
    EXPECT_EQ(m.mergePieces.size(), 2u);
    EXPECT_EQ(chess().score, 21);
    EXPECT_TRUE(play_->specialAnimPlaying());
    EXPECT_TRUE(chess().piecedatas.empty());
}

TEST_F(ResolveTest, ClearersEmptyTheirLineAndScoreOnlyOrdinaryDice) {
    struct Case {
        std::vector<std::string> grid;
        PieceData clearer;
        std::vector<PieceData> cleared;
        int points;
    };
    // In the first grid the 3 and the 7 give 10 and the B nothing; the second V at (1, 4) is
    // removed too but is not listed as cleared. In the second grid the V crossed by the H is
    // listed, yet only the 2 scores.
    const std::vector<Case> cases{
        {{".V...", ".3...", ".B...", ".7...", ".V..."},
         PieceData(1, 0, DiceType::dice_V),
         {PieceData(1, 1, DiceType::dice_3), PieceData(1, 2, DiceType::dice_B), PieceData(1, 3, DiceType::dice_7)},
         10},
        {{".....", ".....", "H2.V.", "....."},
         PieceData(0, 2, DiceType::dice_H),
         {PieceData(1, 2, DiceType::dice_2), PieceData(3, 2, DiceType::dice_V)},
         2},
    };
    for (const Case& c : cases) {
        Start(c.grid, {{c.clearer}});
        ASSERT_TRUE(StepOnce());
        const DiceMergeData& m = LastMerge();
        EXPECT_EQ(m.style, 1);
        EXPECT_EQ(m.mergePieces, c.cleared);
        EXPECT_EQ(m.target, c.clearer);
        EXPECT_EQ(chess().score, c.points);
        EXPECT_EQ(chess().rewardScore, 100);  // a line clear does not lower the meter
        EXPECT_EQ(chess().mergeCnt, 0);
        EXPECT_TRUE(play_->specialAnimPlaying());
        const auto rows = Rows(chess());
        for (int i = 0; i < 5; ++i) {
            const char cell = c.clearer.diceType == DiceType::dice_V ? rows[static_cast<std::size_t>(i)][1]
                                                                      : rows[2][static_cast<std::size_t>(i)];
            EXPECT_EQ(cell, '.') << i;
        }
    }
}

TEST_F(ResolveTest, AChainReExaminesTheMergedDieWithGrowingBonuses) {
    // Arms of pairs around the centre: 1s up, 2s right, 3s down, 4s left.
    Start({"..3..", "..3..", "44122", "..1..", "..1.."}, {{PieceData(2, 2, DiceType::dice_1)}});
    const int effects = driver_->ResolveAll();
    EXPECT_EQ(effects, 4);
    ASSERT_EQ(view_.merges.size(), 4u);
    std::vector<int> indexes;
    for (const auto& m : view_.merges) indexes.push_back(m.eliminateIndex);
    // The index is the streak count before the merge, less one: 0 gives -1, which means no bonus,
    // and 1, 2 and 3 give 0, 1 and 2.
    EXPECT_EQ(indexes, (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_EQ(Rows(chess())[2], "..5..");
    // Each bracket is three dice of one value plus the bonus for its index, in all 3 + 16 + 29 +
    // 42 = 90.
    EXPECT_EQ(chess().score, 3 + (6 + 10) + (9 + 20) + (12 + 30));
    EXPECT_EQ(chess().elimination, 4);
    EXPECT_TRUE(chess().piecedatas.empty());
    EXPECT_TRUE(LogContains("连续消除次数:4,消除次数:4,"));
}

TEST_F(ResolveTest, TheBonusListComesFromTheTableAndItsLastEntryRepeats) {
    struct Case {
        const char* eliminate;
        std::vector<int> indexes;
        int score;
    };
    // An empty list gives no bonus rather than reading past its end.
    for (const Case& c : {Case{"[5]", {-1, 0, 0, 0}, 3 + 6 + 9 + 12 + 3 * 5}, Case{"[]", {-1, -1, -1, -1}, 3 + 6 + 9 + 12}}) {
        // With one entry the three later merges all use index 0 and add 5 each, 30 + 15 = 45. With
        // none the index stays at -1 and the score is 30.
        LoadTables(std::string(R"({"id":1,"staticKey":"Eliminate","staticValue":")") + c.eliminate + R"("})",
                   AllTypesDiceRows());
        Start({"..3..", "..3..", "44122", "..1..", "..1.."}, {{PieceData(2, 2, DiceType::dice_1)}});
        driver_->ResolveAll();
        std::vector<int> indexes;
        for (const auto& m : view_.merges) indexes.push_back(m.eliminateIndex);
        EXPECT_EQ(indexes, c.indexes) << c.eliminate;
        EXPECT_EQ(chess().score, c.score) << c.eliminate;
    }
}

TEST_F(ResolveTest, AMergedDieIsNotQueuedAgainWhenItsNewTypeIsPending) {
    Start({"111..", ".....", ".....", ".....", "....2"},
          {{PieceData(4, 4, DiceType::dice_2), PieceData(0, 0, DiceType::dice_1)}});
    // The lower type is taken first although the group lists the 2 ahead of the 1. The new 2 at
    // (0, 0) stays on the grid, but since a 2 already waits in the group, only (4, 4) remains
    // pending.
    ASSERT_TRUE(StepOnce());
    EXPECT_EQ(Rows(chess())[0], "2....");
    ASSERT_EQ(chess().piecedatas.size(), 1u);
    EXPECT_EQ(chess().piecedatas[0], std::vector<PieceData>{PieceData(4, 4, DiceType::dice_2)});
}

TEST_F(ResolveTest, TheStreakLastsWhileEveryDropMergesOrClears) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        PieceData dropped;
        int elimination;
        int eliminateIndex;
    };
    // Every case begins with a streak of 4. The fifth merge would ask for index 3, past the three
    // bonuses, and gets 2; a line clear leaves the streak at 4, and a drop that does nothing sets
    // it to 0.
    const std::vector<Case> cases{
        {"merge", {"111.."}, PieceData(0, 0, DiceType::dice_1), 5, 2},  // the last bonus repeats
        {"line clear", {"H1..."}, PieceData(0, 0, DiceType::dice_H), 4, -2},
        {"nothing", {"12..."}, PieceData(0, 0, DiceType::dice_1), 0, -2},
    };
    for (const Case& c : cases) {
        Start(c.grid, {{c.dropped}}, 4, 1);
        view_.merges.clear();
        driver_->ResolveAll();
        EXPECT_EQ(chess().elimination, c.elimination) << c.name;
        EXPECT_TRUE(chess().oncePushDataMerge.empty()) << c.name;
        if (c.eliminateIndex != -2) {
            ASSERT_EQ(view_.merges.size(), 1u) << c.name;
            EXPECT_EQ(view_.merges[0].eliminateIndex, c.eliminateIndex) << c.name;
        }
    }
}

TEST_F(ResolveTest, PopUpsFollowTheMergeRhythmAndWaitOutTheirCooldown) {
    Advance(1.0f);
    // The second consecutive merge is due.
    Start({"111.."}, {{PieceData(0, 0, DiceType::dice_1)}}, 1, 0);
    ASSERT_TRUE(StepOnce());
    EXPECT_TRUE(LastMerge().showPopup);
    EXPECT_EQ(mergeRewards_, 1);
    EXPECT_NEAR(play_->popupCooldownEnd(), 1.0f + 15.0f, 1e-3f);
    // Due again (4 in a row) within the 15 s: not offered.
    Advance(10.0f);
    Start({"111.."}, {{PieceData(0, 0, DiceType::dice_1)}}, 3, 0);
    ASSERT_TRUE(StepOnce());
    EXPECT_FALSE(LastMerge().showPopup);
    // Not due: the third merge of a streak, the fifth of the game.
    Advance(10.0f);
    Start({"111.."}, {{PieceData(0, 0, DiceType::dice_1)}}, 2, 4);
    ASSERT_TRUE(StepOnce());
    EXPECT_FALSE(LastMerge().showPopup);
    // Due by the game's count after the cooldown.
    Start({"111.."}, {{PieceData(0, 0, DiceType::dice_1)}}, 0, 3);
    ASSERT_TRUE(StepOnce());
    // The time is 21 s and the cooldown ended at 16 s. The offer held back at 11 s did not restart
    // it, or it would run until 26 s.
    EXPECT_TRUE(LastMerge().showPopup);
    EXPECT_EQ(mergeRewards_, 2);
}

TEST_F(ResolveTest, AFullBoardClearsScoresEverythingAndEndsTheGame) {
    std::vector<std::string> rows;
    for (int y = 0; y < 5; ++y) {
        std::string row;
        // Neighbours differ by 1 along a row and by 2 along a column, modulo 5, so no equal dice
        // touch and nothing can merge. Each row holds 1 to 5, which makes 75 for the grid.
        for (int x = 0; x < 5; ++x) row += static_cast<char>('1' + (x + 2 * y) % 5);
        rows.push_back(row);
    }
    rows[2][2] = 'B';  // scored as 8
    Start(rows, {});
    ChessData c = chess();
    c.score = 10;
    play_->SetChess(c);
    PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, chess().ToSaveJson());

    // With nothing pending and no empty cell, the step starts the clear instead of a merge.
    EXPECT_FALSE(play_->DoCompound());
    EXPECT_TRUE(play_->boardClearing());
    EXPECT_EQ(uiMsgs_, std::vector<UICtrlMsgId>{UICtrlMsg::ShowTopCover});
    ASSERT_EQ(view_.gameOverCleared.size(), 25u);
    EXPECT_EQ(view_.gameOverCleared.front(), PieceData(0, 4, DiceType::dice_4));
    EXPECT_EQ(view_.gameOverCleared.back(), PieceData(4, 0, DiceType::dice_5));
    for (const auto& row : Rows(chess())) EXPECT_EQ(row, ".....");
    EXPECT_EQ(chess().score, 10);

    view_.FinishAll();
    // The B replaced a 2 at (2, 2), so the dice are worth 75 - 2 + 8 = 81 and the score becomes
    // 91.
    const int points = 75 - ((2 + 4) % 5 + 1) + 8;
    EXPECT_EQ(chess().score, 10 + points);
    EXPECT_EQ(chess().rewardScore, 75);
    EXPECT_EQ(Port<PlayPort>::Get().HighScore(), 10 + points);
    Advance(1.0f);
    EXPECT_FALSE(gameOver_);
    Advance(0.2f);
    ASSERT_TRUE(gameOver_);
    EXPECT_EQ(gameOver_->nowScore, 10 + points);
    EXPECT_EQ(gameOver_->highScore, 10 + points);
    EXPECT_EQ(uiMsgs_, (std::vector<UICtrlMsgId>{UICtrlMsg::ShowTopCover, UICtrlMsg::HideTopCover, UICtrlMsg::OpenGameOverUI}));
    EXPECT_FALSE(play_->boardClearing());
    EXPECT_FALSE(play_->HasSavedGame());
    EXPECT_FALSE(chess().dataVer);
    EXPECT_EQ(chess().nowPieceCnt(), 0);
    EXPECT_EQ(chess().score, 0);
}

// Dice dropped while a chain resolves: a later group's die that an earlier step took away must
// not be walked from its empty cell.
TEST_F(ResolveTest, ADiePendingOnAnEmptiedCellIsDroppedNotMerged) {
    Start({"H..1.", "...1.", "...1."}, {{PieceData(0, 0, DiceType::dice_H)}, {PieceData(3, 0, DiceType::dice_1)}});
    ASSERT_TRUE(StepOnce());
    // The clearer's own group is done; the later group lost its die to the clear.
    ASSERT_EQ(chess().piecedatas.size(), 1u);
    EXPECT_TRUE(chess().piecedatas[0].empty());
    // Walked from (3, 0), the pending 1 would find the two 1s next to it and make a 2 out of a die
    // that is gone. The one recorded effect is the line clear.
    driver_->ResolveAll();
    EXPECT_EQ(Rows(chess())[0], ".....");
    EXPECT_EQ(Rows(chess())[1], "...1.");
    EXPECT_EQ(Rows(chess())[2], "...1.");
    EXPECT_EQ(view_.merges.size(), 1u);
}

TEST_F(ResolveTest, ADiePendingOnACellOfAnotherTypeIsSkipped) {
    // Cell (1, 1) holds a 3 and touches the 2s at (2, 1) and (1, 2). Going by the pending type
    // alone would count three 2s and merge over the 3.
    Start({".....", ".32..", ".2..."}, {{PieceData(1, 1, DiceType::dice_2)}});
    EXPECT_FALSE(StepOnce());
    EXPECT_EQ(Rows(chess())[1], ".32..");
    EXPECT_EQ(Rows(chess())[2], ".2...");
    EXPECT_TRUE(chess().piecedatas.empty());
}

TEST_F(ResolveTest, TheHighScoreCelebratesOnlyOverAStoredScoreAndOnce) {
    Start({"111.."}, {{PieceData(0, 0, DiceType::dice_1)}});
    StepOnce();
    // No high score was stored before, so 3 is saved and marked as a record without a NoReward
    // call.
    EXPECT_EQ(Port<PlayPort>::Get().HighScore(), 3);
    EXPECT_EQ(view_.Count("NoReward"), 0);
    EXPECT_TRUE(chess().isNewRecord);

    Start({"111..", "222..", "333.."},
          {{PieceData(0, 0, DiceType::dice_1)}, {PieceData(0, 1, DiceType::dice_2)}, {PieceData(0, 2, DiceType::dice_3)}});
    // The three 1s only equal the stored 3. More than one later merge raises the score beyond it,
    // yet the call comes once.
    driver_->ResolveAll();
    EXPECT_GT(chess().score, 3);
    EXPECT_EQ(view_.Count("NoReward"), 1);
}

TEST_F(ResolveTest, ItemsWaitForTheMeterAndTakeTheNowSet) {
    ChessData c = Grid({});
    SetNow(c, {DiceType::dice_2, DiceType::dice_3});
    c.rewardScore = 5;
    play_->SetChess(c);
    GameDispatcher::Instance().Dispatch(GameMsg::UseItem, std::any(8));
    EXPECT_EQ(chess().nowPiece[0].diceType, DiceType::dice_2);
    EXPECT_FALSE(play_->IsRewardReady());

    c.rewardScore = 0;
    play_->SetChess(c);
    EXPECT_TRUE(play_->IsRewardReady());
    // The payload may be a plain int or a DiceType; a number that is no dice type is logged.
    GameDispatcher::Instance().Dispatch(GameMsg::UseItem, std::any(42));
    EXPECT_TRUE(LogContains("[PlaySystem]OnUseItem: no dice type 42"));
    gameMsgs_.clear();
    GameDispatcher::Instance().Dispatch(GameMsg::UseItem, std::any(DiceType::dice_V));
    // One item replaces the whole set of two dice, and the meter starts again from 100.
    EXPECT_EQ(chess().nowPieceCnt(), 1);
    EXPECT_EQ(chess().nowPiece[0].diceType, DiceType::dice_V);
    EXPECT_EQ(chess().rewardScore, 100);
    EXPECT_EQ(gameMsgs_, (std::vector<std::pair<GameMsgId, int>>{{GameMsg::RewardScoreChanged, 100}, {GameMsg::RewardScoreChanged, -1}}));
    EXPECT_EQ(PrefsUtil::ReadString(PlaySystem::PrefsKey_ChessData), chess().ToSaveJson());
}

}  // namespace
}  // namespace tovrane::test
