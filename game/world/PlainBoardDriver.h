#pragma once
// A stand-in board animation for tests: every effect ends at once, and the per-frame
// pump asks the rules for a resolve step at least 0.5 s after the last one, so a drop still
// unfolds into a chain the player can follow.
#include "game/play/BoardViews.h"

namespace tovrane {

class PlaySystem;

class PlainBoardDriver : public IGameBoardView {
public:
    static constexpr float kStepPause = 0.5f;

    void Init(PlaySystem& play) { play_ = &play; }
    void Dispose() { play_ = nullptr; }
    // The pump; true when it asked for a step.
    bool Update();
    // The PayPal card's text after the board is shown again; nothing to put back while no effect
    // changes it.
    void RestorePPCardText() {}

    void RotateDices(const std::vector<engine::Vector3>& positions, ViewCompletion complete) override;
    void PlayMergeAnim(const DiceMergeData& record, ViewCompletion complete, ViewCompletion scoreChange) override;
    void GameOver(const std::vector<PieceData>& cleared, ViewCompletion complete) override;
    void FlyDiceToNowDice(const std::vector<Piece>& nowSet, int count, int state, ViewCompletion complete) override;
    void DiceBack(int count, int state, ViewCompletion complete) override;
    void PlayNextDiceShake(const std::vector<Piece>& oldNext, ViewCompletion complete) override;
    void NoReward() override {}

private:
    PlaySystem* play_ = nullptr;
    float lastStep_ = -kStepPause;
};

}  // namespace tovrane
