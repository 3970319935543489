/*
 * Checks when the running game is written to the prefs, when it is deleted, and how a stored game
 * is taken up again or refused. The shared state is the record kept as JSON under one prefs key:
 * drops, steps and items write it, while a new game, a score reset, game over or an unusable text
 * remove it. A restart is imitated by calling MakePlay and then loading from that key, as the
 * stored text outlives the play object. The last test plays a whole game through the same calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/config/PrefsUtil.h"
#include "tests/game/support/PlayFixture.h"

namespace tovrane::test {
namespace {

class SaveAndGameTest : public PlayFixture {
protected:
    static std::string Stored() { return PrefsUtil::ReadString(PlaySystem::PrefsKey_ChessData); }

    // A drop for the now set on the first cells it fits: one die on an empty cell, a pair on two
    // empty neighbours side by side or one above the other.
    std::optional<std::vector<PieceData>> Fit() const {
        // Looking only at the next column and the next row is enough, because a free neighbouring
        // pair is always met from its earlier cell. The now set must hold one or two dice; no room
        // gives nullopt.
        const ChessData& c = chess();
        const int count = c.nowPieceCnt();
        for (int y = 0; y < c.Rows(); ++y) {
            for (int x = 0; x < c.Cols(); ++x) {
                if (c.Cell(x, y).has) continue;
                if (count == 1) return std::vector<PieceData>{PieceData(x, y, c.nowPiece[0].diceType)};
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    if (c.InGrid(x + dx, y + dy) && !c.Cell(x + dx, y + dy).has) {
                        return std::vector<PieceData>{PieceData(x, y, c.nowPiece[0].diceType),
                                                      PieceData(x + dx, y + dy, c.nowPiece[1].diceType)};
                    }
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(SaveAndGameTest, TheRecordIsWrittenAndDeletedAtItsMoments) {
    GameDispatcher::Instance().Dispatch(GameMsg::NewGame);
    EXPECT_FALSE(play_->HasSavedGame());
    ChessData c = chess();
    // Only the grid is replaced, so the record keeps the version and meter of the new game.
    c.pieces = Grid({"11...", "22..."}).pieces;
    SetNow(c, {DiceType::dice_1, DiceType::dice_2});
    play_->SetChess(c);

    // A placement: written with the dropped dice pending.
    play_->PlacePieces({PieceData(2, 0, DiceType::dice_1), PieceData(2, 1, DiceType::dice_2)});
    EXPECT_EQ(Stored(), chess().ToSaveJson());
    // The first die lies in row 0, and a zero coordinate is left out of the JSON.
    EXPECT_NE(Stored().find(R"("piecedatas":[[{"x":2,"diceType":1},{"x":2,"y":1,"diceType":2}]])"), std::string::npos);

    // A step after which a group is still pending: written.
    ASSERT_TRUE(play_->DoCompound());
    // The 1s have merged and the dropped 2 is still waiting, so a game closed here can resume in
    // the middle of its chain.
    EXPECT_EQ(Stored(), chess().ToSaveJson());
    const std::string beforeLanding = Stored();
    // The merge lands while the meter is above 0: written again with the lowered meter.
    view_.FinishAll();
    EXPECT_NE(Stored(), beforeLanding);
    EXPECT_EQ(Stored(), chess().ToSaveJson());

    // The score is reset on request: deleted.
    GameDispatcher::Instance().Dispatch(GameMsg::ResetScore);
    EXPECT_FALSE(play_->HasSavedGame());
    EXPECT_EQ(chess().score, 0);

    // An item: written.
    c = chess();
    c.rewardScore = 0;
    play_->SetChess(c);
    GameDispatcher::Instance().Dispatch(GameMsg::UseItem, std::any(DiceType::dice_B));
    EXPECT_EQ(Stored(), chess().ToSaveJson());

    // A new game: deleted.
    GameDispatcher::Instance().Dispatch(GameMsg::NewGame);
    EXPECT_FALSE(play_->HasSavedGame());
    EXPECT_EQ(chess().dataVer, "20201116");
    EXPECT_GE(chess().nowPieceCnt(), 1);
    EXPECT_GE(chess().nextPrieceCnt(), 1);
}

TEST_F(SaveAndGameTest, AStoredGameResumesItsChainAfterARestart) {
    ChessData c = Grid({"11...", "22..."});
    SetNow(c, {DiceType::dice_1, DiceType::dice_2});
    play_->SetChess(c);
    play_->PlacePieces({PieceData(2, 0, DiceType::dice_1), PieceData(2, 1, DiceType::dice_2)});
    const std::string saved = Stored();

    MakePlay();
    play_->StartSavedOrNewGame();
    ASSERT_TRUE(play_->chess());
    EXPECT_EQ(chess().ToSaveJson(), saved);
    // The 1s make a 2 beside the dropped 2, and those 2s a 3.
    EXPECT_EQ(driver_->ResolveAll(), 2);
    EXPECT_EQ(Rows(chess())[0], ".....");
    // Four 2s take part: the one just made at (2, 0), the two already in row 1 and the dropped one
    // at (2, 1). The 3 appears at (2, 1) because that die was the pending one.
    EXPECT_EQ(Rows(chess())[1], "..3..");
}

TEST_F(SaveAndGameTest, AStoredGameThatCannotBePlayedIsDeletedAndANewGameStarts) {
    ChessData narrow = Grid({});
    // The outer list of pieces holds columns, so this leaves a grid 4 wide.
    narrow.pieces.pop_back();
    ChessData unknown = Grid({"1...."});
    unknown.pieces[0][0].diceType = static_cast<DiceType>(9);
    ChessData offGrid = Grid({"1...."});
    // Row 7 lies beyond the five rows while the grid itself is in order, so only the check of the
    // pending dice can refuse this record.
    offGrid.piecedatas = {{PieceData(0, 7, DiceType::dice_1)}};
    struct Case {
        const char* name;
        std::string text;
        const char* line;
    };
    const std::vector<Case> cases{
        {"not JSON", "{\"score\":", "[PlaySystem]LoadSavedGame: stored game deleted, it does not read as a game"},
        {"not a record", "[1,2,3]", "[PlaySystem]LoadSavedGame: stored game deleted, it does not read as a game"},
        {"another grid", narrow.ToSaveJson(), "[PlaySystem]LoadSavedGame: stored game deleted, grid of 4 columns"},
        {"unknown die", unknown.ToSaveJson(), "[PlaySystem]LoadSavedGame: stored game deleted, dice type 9 on the grid"},
        {"pending off the grid", offGrid.ToSaveJson(), "[PlaySystem]LoadSavedGame: stored game deleted, pending die off the grid"},
        {"a number for the grid", R"({"dataVer":"20201116","score":40,"rewardScore":7,"pieces":3})",
         "[PlaySystem]LoadSavedGame: stored game deleted, it does not read as a game"},
        {"a text for the grid", R"({"dataVer":"20201116","score":40,"rewardScore":7,"pieces":"grid"})",
         "[PlaySystem]LoadSavedGame: stored game deleted, it does not read as a game"},
        {"an object for the grid", R"({"dataVer":"20201116","score":40,"rewardScore":7,"pieces":{"x":[]}})",
         "[PlaySystem]LoadSavedGame: stored game deleted, it does not read as a game"},
    };
    // Each text is tried twice, through the load alone and through the normal start. It is written
    // again in between because the refusal has already deleted it.
    for (const Case& c : cases) {
        PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, c.text);
        MakePlay();
        EXPECT_FALSE(play_->LoadSavedGame()) << c.name;
        EXPECT_TRUE(LogContains(c.line)) << c.name;
        EXPECT_FALSE(play_->HasSavedGame()) << c.name;

        PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, c.text);
        play_->StartSavedOrNewGame();
        ASSERT_TRUE(play_->chess()) << c.name;
        EXPECT_EQ(chess().Cols(), 5) << c.name;
        EXPECT_GE(chess().nowPieceCnt(), 1) << c.name;
        // Some of the texts carry a score of 40 and a meter of 7. The new game must show 0 and
        // 100, with nothing taken over from the refused record.
        EXPECT_EQ(chess().score, 0) << c.name;
        EXPECT_EQ(chess().rewardScore, 100) << c.name;
        EXPECT_FALSE(play_->HasSavedGame()) << c.name;
    }
}

TEST_F(SaveAndGameTest, AResetBeforeAnyGameDeletesTheStoredOne) {
    ChessData stored("20201116");
    stored.score = 30;
    for (GameMsgId message : {GameMsg::ResetScore, GameMsg::NewGame}) {
        SCOPED_TRACE(static_cast<int>(message));
        PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, stored.ToSaveJson());
        MakePlay();
        // No game is loaded at this point, so the message has to remove the stored text without a
        // current record to work on.
        ASSERT_FALSE(play_->chess());
        GameDispatcher::Instance().Dispatch(message);
        EXPECT_FALSE(play_->HasSavedGame());
    }
}

TEST_F(SaveAndGameTest, AStoredGameOfAnotherPlayDataVersionIsDiscarded) {
    ChessData old("20190101");
    old.score = 77;
    PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, old.ToSaveJson());
    // The text reads well as a game; its version alone, compared with playDataVer from the tables,
    // gets it discarded.
    play_->StartSavedOrNewGame();
    EXPECT_EQ(chess().score, 0);
    EXPECT_EQ(chess().dataVer, "20201116");
    EXPECT_FALSE(play_->HasSavedGame());
    EXPECT_TRUE(LogContains("[PlaySystem]StartSavedOrNewGame: stored game of play data 20190101 discarded"));

    // The table's version moves on: yesterday's current game is discarded too.
    ChessData current("20201116");
    current.score = 5;
    PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, current.ToSaveJson());
    LoadTables(R"({"id":1,"staticKey":"playDataVer","staticValue":"20210301"})", AllTypesDiceRows());
    play_->StartSavedOrNewGame();
    EXPECT_EQ(chess().score, 0);
    EXPECT_EQ(chess().dataVer, "20210301");
}

TEST_F(SaveAndGameTest, AGameIsPlayedFromANewGameToGameOver) {
    GameDispatcher::Instance().Dispatch(GameMsg::NewGame);
    int drops = 0;
    int placed = 0;
    while (!gameOver_ && drops < 400) {
        // A set of two must show different types. A set of one has its second place empty, which
        // is why both places are tested for a die first.
        for (const Piece* set : {chess().nowPiece.data(), chess().nextPiece.data()}) {
            if (set[0].has && set[1].has) {
                EXPECT_NE(set[0].diceType, set[1].diceType);
            }
        }
        const auto fit = Fit();
        if (fit) {
            play_->PlacePieces(*fit);
            placed += static_cast<int>(fit->size());
            ++drops;
        }
        // This also runs in a pass without a drop, because a full grid with nothing pending still
        // needs a step to start its clear.
        driver_->ResolveAll();
        if (!fit) {
            // Only a full grid leaves no room: it is cleared and the game ends 1.1 s later.
            ASSERT_TRUE(play_->boardClearing()) << "no room for the now set after " << drops << " drops";
            Advance(1.2f);
        }
    }
    ASSERT_TRUE(gameOver_) << drops << " drops";
    // A drop adds at most two dice, so twelve drops bring at most 24 and cannot fill 25 cells.
    EXPECT_GE(drops, 12);
    EXPECT_GE(gameOver_->nowScore, placed + 25);
    EXPECT_EQ(gameOver_->highScore, gameOver_->nowScore);
    EXPECT_FALSE(play_->HasSavedGame());
    EXPECT_GT(view_.merges.size(), 0u);
}

}  // namespace
}  // namespace tovrane::test
