#pragma once
// The rule engine of the dice board: it owns the live ChessData and is the only code that changes
// it. A drop queues the dropped dice as a pending group; DoCompound then works through the queue
// one die per call, so the board animation's pump unfolds one drop into a visible chain. The rules
// never draw: they change the record, then ask the views to show the change and go on in their
// completions. One PlaySystem per game world.
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/ChessData.h"
#include "game/play/BoardViews.h"
#include "game/play/DiceMergeData.h"
#include "platform/engine/Routine.h"

namespace tovrane {

class PlaySystem {
public:
    static constexpr std::string_view PrefsKey_ChessData = "PrefsKey_ChessData";
    static constexpr DiceType maxDiceType = DiceType::dice_7;
    // Neighbour offsets (x, y), in the order the group walk tries them.
    static constexpr std::array<std::array<int, 2>, 4> directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

    PlaySystem() = default;
    ~PlaySystem();
    PlaySystem(const PlaySystem&) = delete;
    PlaySystem& operator=(const PlaySystem&) = delete;

    // Keeps the world's views and adds the message listeners.
    void Init(PlayWorld world);
    // Once the views exist: the PayPal card's state and its click.
    void InitSecond();
    void Dispose();

    // One resolve step; true when an effect was started.
    bool DoCompound();
    void PlacePieces(const std::vector<PieceData>& list);
    void OnControlPanelClick();
    // Runs the pending merges on a copy; the longest gap after the first (all: the last) step that
    // changed the grid, 0 when none does.
    int LookAhead(bool all);

    bool HasSavedGame() const;
    // None when nothing is stored; a stored record that does not read, or does not fit the
    // Common table's grid, is deleted with an error line and answers none too.
    std::optional<ChessData> LoadSavedGame() const;
    void SetChess(ChessData record);
    // What the world does when it is made: the stored game when it is of the current play-data
    // version, else a new game (a stored game of another version is deleted).
    void StartSavedOrNewGame();

    int GetScore() const;
    int GetRewardScore() const;
    bool IsRewardReady() const;
    void SetNowDice(DiceType type);
    void RefreshAll();

    void OnNewGame(const std::any& arg);
    void ResetScore();
    void OnUseItem(const std::any& arg);

    const std::optional<ChessData>& chess() const { return chess_; }
    bool specialAnimPlaying() const { return specialAnimPlaying_; }
    bool boardClearing() const { return boardClearing_; }
    float popupCooldownEnd() const { return popupCooldownEnd_; }

    // The rule helpers, on any record.
    static int LongestGap(const ChessData& record);
    static DiceType HighestType(const ChessData& record);
    // One or two different types for the next set.
    static std::vector<DiceType> DrawSet(const ChessData& record);

private:
    // The merge step on a record, examining its group `first` (the groups before it are done):
    // false when nothing changed the grid.
    bool MergeStep(ChessData& record, std::size_t first, int& points, DiceMergeData& out);
    // Dice types run 1 ... 8 in a weight list; longer lists cannot name a known die.
    static constexpr std::size_t kMaxWeightedTypes = 8;
    // The drawn types into `out`, their count returned.
    static int DrawSetInto(const ChessData& record, std::array<DiceType, kMaxWeightedTypes>& out);
    // The live record's queue takes its groups from, and gives them back to, a pool of spares.
    void PushGroup(const std::vector<PieceData>& dice);
    void PopGroup();
    // The group of the die at (x, y) taken as type T, into group_.
    void WalkGroup(const ChessData& record, int x, int y, DiceType type);
    void WalkFrom(const ChessData& record, int x, int y, DiceType type);
    static void PruneEmptied(ChessData& record, std::size_t first);

    void FullBoardClear();
    void GameOver();
    void UpdateHighScore();
    void Save();
    void ShowNow();
    void ShowNext();
    void RefreshGiftsVisibility(const std::any& arg);
    void RefreshPayPal(const std::any& arg);
    void PlaySound(std::string_view name) const;

    void OnNewGameMsg(const std::any& arg) { OnNewGame(arg); }
    void OnResetScoreMsg(const std::any&) { ResetScore(); }
    void OnUseItemMsg(const std::any& arg) { OnUseItem(arg); }

    PlayWorld world_;
    bool listening_ = false;
    float popupCooldownEnd_ = 0;
    bool specialAnimPlaying_ = false;
    std::optional<ChessData> chess_;
    bool boardClearing_ = false;
    engine::RoutineHandle gameOverCall_{};

    // Scratch kept across steps so a warmed-up resolve step allocates nothing.
    DiceMergeData record_;
    DiceMergeData lookRecord_;
    ChessData lookCopy_;
    std::vector<PieceData> group_;
    std::vector<std::uint8_t> inGroup_;
    std::vector<std::vector<PieceData>> spareGroups_;
    std::vector<Piece> oldNext_;
    std::vector<PieceData> cleared_;
    std::string saveText_;
};

}  // namespace tovrane
