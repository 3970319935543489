#pragma once
// What the play rules ask of the views that show a game: the dice entity (sets and grid), the
// board animation (effects that end in a completion) and the board scene (the PayPal card). The
// rules change the record first and then ask for the change to be shown, and go on in the
// completions. The world owns all of them and outlives every completion it was given.
#include <functional>
#include <string>
#include <vector>

#include "game/board/ChessData.h"
#include "platform/engine/Math.h"

namespace tovrane {

struct DiceMergeData;

using ViewCompletion = std::function<void()>;

class IDiceEntity {
public:
    virtual ~IDiceEntity() = default;
    virtual void ShowNowDice(const std::vector<Piece>& pieces, int count, int state) = 0;
    virtual void ShowNextDice(const std::vector<Piece>& pieces, int count) = 0;
    virtual void ShowBoard(const std::vector<std::vector<Piece>>& pieces) = 0;
    virtual void ShowBoardDice(int x, int y, DiceType type) = 0;
    // Where the now dice stand in a turned state.
    virtual std::vector<engine::Vector3> GetRotatePositions(int count, int state) = 0;
};

// The board animation. Its per-frame pump calls PlaySystem::DoCompound while no effect is busy
// and at least 0.5 s after the last one ended.
class IGameBoardView {
public:
    virtual ~IGameBoardView() = default;
    virtual void RotateDices(const std::vector<engine::Vector3>& positions, ViewCompletion complete) = 0;
    // `scoreChange` runs when the visible merge ends, `complete` after the whole effect.
    virtual void PlayMergeAnim(const DiceMergeData& record, ViewCompletion complete, ViewCompletion scoreChange) = 0;
    virtual void GameOver(const std::vector<PieceData>& cleared, ViewCompletion complete) = 0;
    virtual void FlyDiceToNowDice(const std::vector<Piece>& nowSet, int count, int state, ViewCompletion complete) = 0;
    virtual void DiceBack(int count, int state, ViewCompletion complete) = 0;
    virtual void PlayNextDiceShake(const std::vector<Piece>& oldNext, ViewCompletion complete) = 0;
    // The new-record celebration.
    virtual void NoReward() = 0;
    // What the drag input asks before it lets the now set go: an effect is running, the now set
    // is turning.
    virtual bool IsBusy() const { return false; }
    virtual bool IsRotating() const { return false; }
};

// The board's PayPal card object.
class IBoardSceneView {
public:
    virtual ~IBoardSceneView() = default;
    virtual void SetPayPalCardVisible(bool visible) = 0;
    virtual void SetPayPalCardText(const std::string& text) = 0;
    virtual void SetPayPalCardClick(std::function<void()> onClick) = 0;
};

// The views of one game world, as the rules reach them.
struct PlayWorld {
    IDiceEntity* dicesEny = nullptr;
    IBoardSceneView* checkboardEny = nullptr;
    IGameBoardView* animSys = nullptr;
};

}  // namespace tovrane
