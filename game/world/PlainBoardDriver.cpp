/*
 * Answers the rules' effect requests by running their callbacks inside the call itself, so the
 * rules may continue before the request has returned. Update separately paces DoCompound by scaled
 * time.
 */
#include "game/world/PlainBoardDriver.h"

#include "framework/clock/TimeSource.h"
#include "game/play/PlaySystem.h"

namespace tovrane {

namespace {
void Finish(const ViewCompletion& complete) {
    if (complete) complete();
}
}  // namespace

bool PlainBoardDriver::Update() {
    if (play_ == nullptr) return false;
    const float now = TimeSource::ScaledTime();
    // lastStep_ starts at -0.5, so a call at time 0 already passes. After a step at 2.0, a call at
    // 2.3 is refused and one at 2.5 runs.
    if (now - lastStep_ < kStepPause) return false;
    lastStep_ = now;
    play_->DoCompound();
    return true;
}

void PlainBoardDriver::RotateDices(const std::vector<engine::Vector3>&, ViewCompletion complete) { Finish(complete); }

void PlainBoardDriver::PlayMergeAnim(const DiceMergeData&, ViewCompletion complete, ViewCompletion scoreChange) {
    // The score change comes first, so whatever complete starts already sees it applied.
    Finish(scoreChange);
    Finish(complete);
}

void PlainBoardDriver::GameOver(const std::vector<PieceData>&, ViewCompletion complete) { Finish(complete); }

void PlainBoardDriver::FlyDiceToNowDice(const std::vector<Piece>&, int, int, ViewCompletion complete) { Finish(complete); }

void PlainBoardDriver::DiceBack(int, int, ViewCompletion complete) { Finish(complete); }

void PlainBoardDriver::PlayNextDiceShake(const std::vector<Piece>&, ViewCompletion complete) { Finish(complete); }

}  // namespace tovrane
