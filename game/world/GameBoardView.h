#pragma once
// The board animation: plays every effect of the board over the dice entity (turns, merges, line
// clears, blasts, the board shake, praise words, the flights to the score bar, the placement and
// game-over effects, the PayPal counter) and paces the rules: their resolve step runs from the
// frame update only while nothing is busy and 0.5 s after the last effect ended.
//
// Leaving the board stops the effects, but the rules have already merged: a merge's score change
// and its PayPal credit that the stop cancelled still run once, without their effects. A step
// with nothing to play (an empty list, a skeleton without its animation) ends at once.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/play/BoardViews.h"
#include "game/play/DiceMergeData.h"
#include "platform/anim/Skeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace tovrane {

class GpWorld;
class NumberRollUp;
struct BaseVO;

struct DiceRotateData {
    std::vector<engine::Handle<engine::Renderer>> dices;
    std::vector<engine::Vector3> nextDicePos;
    ViewCompletion complete;
};

class GameBoardView : public IGameBoardView {
public:
    static constexpr float kIdlePause = 0.5f;

    GameBoardView();
    ~GameBoardView() override;

    void Init(GpWorld& world);
    void OnUpdate();
    void Dispose();

    void RotateDices(const std::vector<engine::Vector3>& positions, ViewCompletion complete) override;
    void RotateDices(DiceRotateData data);
    void PlayMergeAnim(const DiceMergeData& data, ViewCompletion complete, ViewCompletion scoreChange) override;
    void GameOver(const std::vector<PieceData>& pieces, ViewCompletion complete) override;
    void FlyDiceToNowDice(const std::vector<Piece>& pieces, int cnt, int state, ViewCompletion complete) override;
    void DiceBack(int cnt, int state, ViewCompletion complete) override;
    void PlayNextDiceShake(const std::vector<Piece>& nextPieces, ViewCompletion complete) override;
    void NoReward() override;
    void PPCardValueChange(double add, ViewCompletion complete, int tweenStyle);
    void RestorePPCardText();
    // Cleared dice fly one by one, in random order, to the score bar; `complete` when the first lands.
    void FlyDices(std::vector<engine::Handle<engine::SpriteRenderer>> sprites, ViewCompletion complete, float interval);
    void ShowElimination(std::string_view sound);

    bool IsBusy() const override { return busy; }
    bool IsRotating() const override { return isRotating; }

    bool running = false;
    bool busy = false;
    float idleUntil = 0;
    float arrowNextTime = 0;
    bool isRotating = false;
    std::string boomAnimName = "boom";
    std::string bombAnimName = "animation";
    double ppCardTarget = 0;

    std::size_t rotateQueueSize() const { return rotateQueue_.size(); }
    std::size_t effectSpriteCount() const { return effectSprites_.size(); }
    std::size_t effectSkeletonCount() const { return effectSkeletons_.size(); }
    std::size_t mergeTweenCount() const { return mergeTweens_.size(); }
    std::size_t flySpriteCount() const { return flySprites_.size(); }

private:
    using SpriteList = std::vector<engine::Handle<engine::SpriteRenderer>>;
    // A merge the rules already made: its score change and PayPal credit, until they run.
    struct PendingMerge {
        std::uint64_t id = 0;
        ViewCompletion scoreChange;
        const BaseVO* creditRow = nullptr;
        double credit = 0;
    };

    void PumpCompound();
    void ArrowUpdate();
    void DoDiceRotate(DiceRotateData data);
    void MergeAnim01(const DiceMergeData& data, std::uint64_t merge);
    void DelayDiceMove(SpriteList flyDices, const PieceData& target, engine::Handle<engine::SpriteRenderer> targetSprite, std::uint64_t merge);
    void DiceShake(engine::Handle<engine::SpriteRenderer> go);
    void DiceShakeAndScale(engine::Handle<engine::SpriteRenderer> go, std::uint64_t merge, SpriteList bombs);
    void DicesBomb(const SpriteList& sprites, bool withBoardShake);
    void CheckerBoardShake();
    void ShowNoSpaceTxt(ViewCompletion complete);
    void NextDiceFallAndMove(const std::vector<Piece>& nextPieces, ViewCompletion complete);
    void OnShowBoard(const std::any&);
    void OnHideBoard(const std::any&);
    void ClearMergeEffects();
    void ClearPlacementEffects();
    void Release();
    void RunScoreChange(std::uint64_t merge);
    void Credit(std::uint64_t merge);
    PendingMerge* FindMerge(std::uint64_t merge);
    void DropMergeIfDone(std::uint64_t merge);

    // A delayed call, and an action, that do nothing once the view is disposed.
    engine::RoutineHandle Later(float seconds, std::function<void()> action);
    std::function<void()> Guarded(std::function<void()> action) const;
    engine::SpriteRenderer* EffectSprite(int x, int y, DiceType type);
    void Forget(SpriteList& list, const engine::SpriteRenderer* sprite);
    tween::TweenPtr Track(tween::TweenPtr tween);
    void Untrack(const tween::TweenPtr& tween);
    engine::GameObject* Node(int node) const;
    engine::TextMesh* PPText() const;
    void WritePPText(double value);

    GpWorld* world_ = nullptr;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    bool listening_ = false;
    tween::TweenPtr arrowTween_;
    std::deque<DiceRotateData> rotateQueue_;
    std::vector<tween::TweenPtr> rotateTweens_;
    std::vector<tween::TweenPtr> mergeTweens_;
    SpriteList effectSprites_;
    std::vector<engine::Handle<anim::SkeletonAnimation>> effectSkeletons_;
    engine::RoutineHandle mergeDelay_, moveDelay_, shakeDelay_, boardShakeDelay_;
    std::vector<tween::TweenPtr> flyTweens_;
    std::vector<engine::RoutineHandle> flyDelays_;
    SpriteList flySprites_;
    std::vector<PendingMerge> pendingMerges_;
    std::uint64_t nextMerge_ = 0;
    std::unique_ptr<NumberRollUp> ppCardRoll_;
    engine::Vector3 ppTextHome_, ppTextUiPos_;
    bool ppTextSaved_ = false;
};

}  // namespace tovrane
