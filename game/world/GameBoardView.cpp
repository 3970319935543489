/*
 * Runs the board's animations: turns of the now set, merges and clears, dice flying in and out,
 * the game-over banner and the money counter. OnUpdate asks the rules for the next compound step
 * while nothing holds busy and the idle pause has passed. PlayMergeAnim sets busy, and the end of
 * whichever effect chain it starts calls Release, which reopens that gate. A merge's score change
 * and credit wait in pendingMerges_ under an id and are taken out before they run, so an effect's
 * end and a cleanup cannot both apply them. Hiding the board stops the tracked effects and settles
 * those entries; Dispose drops them instead.
 */
#include "game/world/GameBoardView.h"

#include <algorithm>
#include <cstdio>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/GameMsg.h"
#include "framework/object/HierarchyUtil.h"
#include "framework/time/DelayCallMgr.h"
#include "game/play/PlayPort.h"
#include "game/play/PlaySystem.h"
#include "game/table/GameTables.h"
#include "game/world/BombEffectView.h"
#include "game/world/BoardSceneView.h"
#include "game/world/DiceEntity.h"
#include "game/world/FlyIconSystem.h"
#include "game/world/GpWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenManager.h"
#include "services/camera/CameraMgr.h"
#include "services/ui/reward/NumberRollUp.h"

namespace tovrane {

namespace {
using engine::Vector3;
using SpriteHandle = engine::Handle<engine::SpriteRenderer>;
using Scene = BoardSceneView::Node;
using Listener = GameDispatcher::Listener;

float Now() { return TimeSource::ScaledTime(); }
tween::TweenManager& Tweens() { return tween::TweenManager::Instance(); }
PlayPort& Play() { return tovrane::Port<PlayPort>::Get(); }
Vector3 Blend(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// Switches off the whole game object, not the component, which is also what returns a pooled
// sprite to its pool.
void Hide(engine::Component* c) {
    if (c != nullptr) c->gameObject()->SetActive(false);
}

void Finish(const ViewCompletion& complete) {
    if (complete) complete();
}

engine::RoutineHandle Delay(float seconds, std::function<void()> action) {
    return DelayCallMgr::Instance()->DelayCall(seconds, DelayCallMgr::Action::FromLambda(std::move(action)));
}

// Clears the caller's handle as well, so stopping twice does nothing the second time.
void StopDelay(engine::RoutineHandle& handle) {
    if (handle) DelayCallMgr::Instance()->StopDelayCall(handle);
    handle = {};
}

bool Running(const tween::TweenPtr& t) { return t && t->IsActive() && !t->IsComplete(); }

// A float tween from `from` to `to` that always starts at `from`.
tween::TweenPtr FloatTween(float from, float to, float duration, std::function<void(float)> setter) {
    // The getter returns the captured start value instead of reading an object, so the tween does
    // not depend on the state left by an earlier one.
    auto t = Tweens().ToFloat([from] { return from; }, std::move(setter), to, duration);
    t->SetEase(tween::Ease::Linear);
    return t;
}

// A linear move of the object's world (or local) position.
tween::TweenPtr Move(engine::Transform* t, Vector3 to, float duration, bool local) {
    // The tween keeps a handle, not the transform: once the object is destroyed, the getter yields
    // a zero vector and the setter does nothing, while the tween still runs to its completion.
    engine::Handle<engine::GameObject> h(t->gameObject());
    return Tweens().ToVector<Vector3>(
        [h, local] {
            engine::GameObject* o = h.Get();
            return o == nullptr ? Vector3{} : local ? o->transform().localPosition() : o->transform().position();
        },
        [h, local](const Vector3& v) {
            engine::GameObject* o = h.Get();
            if (o == nullptr) return;
            if (local) {
                o->transform().SetLocalPosition(v);
            } else {
                o->transform().SetPosition(v);
            }
        },
        to, duration)
        ->SetEase(tween::Ease::Linear)
        .shared_from_this();
}

tween::TweenPtr MoveWorld(engine::Transform* t, Vector3 to, float duration) { return Move(t, to, duration, false); }
tween::TweenPtr MoveLocal(engine::Transform* t, Vector3 to, float duration) { return Move(t, to, duration, true); }

tween::TweenPtr ShakeNode(engine::GameObject* node, float duration, Vector3 strength, int vibrato, float randomness) {
    engine::Handle<engine::GameObject> h(node);
    return Tweens().Shake<Vector3>(
        [h] { engine::GameObject* o = h.Get(); return o ? o->transform().localPosition() : Vector3{}; },
        [h](const Vector3& v) { if (engine::GameObject* o = h.Get()) o->transform().SetLocalPosition(v); }, duration,
        strength, vibrato, randomness, false);
}

// The rotation of a 2-D object, in degrees about z.
void SetRoll(engine::GameObject* o, float degrees) {
    if (o != nullptr) o->transform().SetLocalEulerAngles(Vector3{0, 0, degrees});
}
}  // namespace

GameBoardView::GameBoardView() = default;
GameBoardView::~GameBoardView() = default;

void GameBoardView::Init(GpWorld& world) {
    world_ = &world;
    // The token behind Guarded. Dispose drops it, so a view that is initialised again gets a new
    // one and callbacks from before stay dead.
    if (!life_) life_ = std::make_shared<bool>(true);
    tween::TweenDriver::Ensure();
    arrowNextTime = Now() + 5;
    // Init may run more than once; the flag keeps the two listeners from being added twice.
    if (!listening_) {
        listening_ = true;
        GameDispatcher::Instance().AddListener(GameMsg::ShowBoard, Listener::Bind<&GameBoardView::OnShowBoard>(this));
        GameDispatcher::Instance().AddListener(GameMsg::HideBoard, Listener::Bind<&GameBoardView::OnHideBoard>(this));
    }
}

engine::RoutineHandle GameBoardView::Later(float seconds, std::function<void()> action) {
    return Delay(seconds, Guarded(std::move(action)));
}

// Wraps an action so that it runs just while life_ still exists. An empty action is returned
// empty, so Finish can still tell that there is nothing to call.
std::function<void()> GameBoardView::Guarded(std::function<void()> action) const {
    if (!action) return action;
    return [life = std::weak_ptr<bool>(life_), action = std::move(action)] {
        if (life.lock()) action();
    };
}

void GameBoardView::Dispose() {
    // Nothing that is still running calls back into a view that is gone; the rules go with the
    // world, so the pending score changes are dropped, not run.
    pendingMerges_.clear();
    // The pending merges had to go before ClearMergeEffects below, which runs whatever it still
    // finds there. The turn queue goes before its tweens for a similar reason: no turn is left to
    // start.
    rotateQueue_.clear();
    for (auto& t : rotateTweens_) if (Running(t)) t->Kill();
    rotateTweens_.clear();
    if (arrowTween_ && arrowTween_->IsActive()) arrowTween_->Kill();
    arrowTween_.reset();
    ClearMergeEffects();
    ClearPlacementEffects();
    running = false;
    isRotating = false;
    // From here on, callbacks wrapped by Guarded do nothing, even if their delay or tween still
    // fires.
    life_.reset();
    if (listening_) {
        listening_ = false;
        GameDispatcher::Instance().RemoveListener(GameMsg::ShowBoard, Listener::Bind<&GameBoardView::OnShowBoard>(this));
        GameDispatcher::Instance().RemoveListener(GameMsg::HideBoard, Listener::Bind<&GameBoardView::OnHideBoard>(this));
    }
    ppCardRoll_.reset();
    world_ = nullptr;
}

void GameBoardView::OnUpdate() {
    if (!running) return;
    PumpCompound();
    ArrowUpdate();
}

// The gate between the rules and the animations. A merge that never reached Release would leave
// busy set and stop the chain of compounds here.
void GameBoardView::PumpCompound() {
    if (!busy && Now() > idleUntil && world_ != nullptr) world_->playSys().DoCompound();
}

void GameBoardView::ArrowUpdate() {
    const float now = Now();
    if (now <= arrowNextTime) return;
    // Finishes a spin that is still running, so two tweens do not write the same roll. A new spin
    // starts about every 5 s and takes 1 s, from 0 to -180 degrees.
    if (Running(arrowTween_)) arrowTween_->Complete();
    arrowNextTime = now + 5;
    engine::Handle<engine::GameObject> light(Node(static_cast<int>(Scene::TurntableLight)));
    arrowTween_ = FloatTween(0, -180, 1, [light](float v) { SetRoll(light.Get(), v); });
}

// Null when there is no world or scene; callers test for it. The int is a BoardSceneView node
// number.
engine::GameObject* GameBoardView::Node(int node) const {
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    return scene != nullptr ? scene->NodeObject(static_cast<Scene>(node)) : nullptr;
}

// Lets the next compound start, but not before kIdlePause seconds from now have passed.
void GameBoardView::Release() {
    busy = false;
    idleUntil = Now() + kIdlePause;
}

// Registers a tween that ClearMergeEffects must be able to kill, and returns it for chaining. The
// owner calls Untrack when it ends.
tween::TweenPtr GameBoardView::Track(tween::TweenPtr tween) {
    mergeTweens_.push_back(tween);
    return tween;
}

void GameBoardView::Untrack(const tween::TweenPtr& tween) {
    std::erase(mergeTweens_, tween);
}

// Compares the live pointers, so a null sprite removes the handles whose object is gone.
void GameBoardView::Forget(SpriteList& list, const engine::SpriteRenderer* sprite) {
    std::erase_if(list, [sprite](const SpriteHandle& h) { return h.Get() == sprite; });
}

// Takes a board-cell sprite and records it, so a cleanup can hide it in mid-effect. World and dice
// entity must exist; PlayMergeAnim checks them before it comes here.
engine::SpriteRenderer* GameBoardView::EffectSprite(int x, int y, DiceType type) {
    engine::SpriteRenderer* s = world_->dicesEny()->GetAnimDice(x, y, type);
    effectSprites_.emplace_back(s);
    return s;
}

// ---- Turns.

void GameBoardView::RotateDices(const std::vector<Vector3>& positions, ViewCompletion complete) {
    DiceRotateData data;
    if (world_ != nullptr && world_->dicesEny() != nullptr) {
        for (const auto& r : world_->dicesEny()->nowRenderers()) data.dices.push_back(r);
    }
    data.nextDicePos = positions;
    // Targets are matched to dice by index: surplus positions are cut, and dice without one get
    // the zero vector.
    data.nextDicePos.resize(data.dices.size(), Vector3{});
    data.complete = std::move(complete);
    RotateDices(std::move(data));
}

// Turns run one at a time. A request made during a turn is queued and starts when the current one
// has finished; one made while the board is not running is dropped without its completion.
void GameBoardView::RotateDices(DiceRotateData data) {
    if (!running) return;
    if (!rotateQueue_.empty() || isRotating) {
        rotateQueue_.push_back(std::move(data));
        return;
    }
    DoDiceRotate(std::move(data));
}

void GameBoardView::DoDiceRotate(DiceRotateData data) {
    const auto visible = std::count_if(data.dices.begin(), data.dices.end(), [](const auto& h) {
        engine::Renderer* r = h.Get();
        return r != nullptr && r->gameObject()->activeInHierarchy();
    });
    // Fewer than two dice on screen means there is nothing to turn, so the request finishes at
    // once without setting isRotating.
    if (visible < 2) {
        Finish(data.complete);
        return;
    }
    isRotating = true;
    for (auto& t : rotateTweens_) if (Running(t)) t->Complete();
    rotateTweens_.clear();
    auto finished = std::make_shared<int>(0);
    int started = 0;
    auto complete = std::make_shared<ViewCompletion>(std::move(data.complete));
    for (std::size_t i = 0; i < data.dices.size(); ++i) {
        engine::Renderer* r = data.dices[i].Get();
        if (r == nullptr) continue;
        ++started;
        rotateTweens_.push_back(MoveWorld(&r->transform(), data.nextDicePos[i], 0.2f));
    }
    // Callbacks are attached in a second pass, after the dice have been counted. Each lambda
    // copies started, so attaching them in the first loop would freeze a count that is too low.
    // Dead renderers are not counted, or the turn would wait for a tween that does not exist.
    for (auto& t : rotateTweens_) {
        t->OnComplete([this, finished, started, complete] {
            if (++*finished != started) return;
            // Runs while isRotating is still true, so a turn requested from inside the completion
            // is queued, then taken from the queue just below instead of starting in the middle of
            // this cleanup.
            Finish(*complete);
            isRotating = false;
            if (!rotateQueue_.empty()) {
                DiceRotateData next = std::move(rotateQueue_.front());
                rotateQueue_.pop_front();
                DoDiceRotate(std::move(next));
            }
        });
    }
}

// ---- Merges.

GameBoardView::PendingMerge* GameBoardView::FindMerge(std::uint64_t merge) {
    for (auto& m : pendingMerges_) if (m.id == merge) return &m;
    return nullptr;
}

// An entry holds two independent debts, the score change and the credit. It is removed when both
// have been taken, in either order.
void GameBoardView::DropMergeIfDone(std::uint64_t merge) {
    std::erase_if(pendingMerges_, [merge](const PendingMerge& m) { return m.id == merge && !m.scoreChange && m.creditRow == nullptr; });
}

// Runs the score change at most once. It is moved out and the entry settled before the call, so a
// nested call or a cleanup triggered by it finds nothing left to run.
void GameBoardView::RunScoreChange(std::uint64_t merge) {
    PendingMerge* m = FindMerge(merge);
    if (m == nullptr || !m->scoreChange) return;
    ViewCompletion change = std::move(m->scoreChange);
    m->scoreChange = nullptr;
    DropMergeIfDone(merge);
    change();
}

// The row pointer doubles as the mark for an unpaid credit. It is cleared before paying, so a
// second call for the same merge returns early.
void GameBoardView::Credit(std::uint64_t merge) {
    PendingMerge* m = FindMerge(merge);
    if (m == nullptr || m->creditRow == nullptr) return;
    const BaseVO* row = m->creditRow;
    const double amount = m->credit;
    m->creditRow = nullptr;
    DropMergeIfDone(merge);
    Play().ChangePayPalCash(amount, row, DiceMerageRewardVOField::ppCardValue);
}

// Entry point for one merge. Style 1 plays a line-clearing skeleton; any other style slides the
// pieces together. The complete callback runs as the visible effect begins, the score change
// later, when the effect reaches its result. The id ties the delayed callbacks to their entry in
// pendingMerges_.
void GameBoardView::PlayMergeAnim(const DiceMergeData& data, ViewCompletion complete, ViewCompletion scoreChange) {
    busy = true;
    const std::uint64_t merge = ++nextMerge_;
    PendingMerge pending{merge, std::move(scoreChange), nullptr, 0};
    const DiceType targetDice = data.target.diceType;
    // A credit is due for style 0, with gifts open, a target other than type 7 and a table row for
    // the target. Otherwise creditRow stays null and Credit does nothing.
    if (data.style == 0 && ToInt(targetDice) != 7 && Play().IsGiftsOpen()) {
        if (auto* model = DiceMerageRewardVOModel::Instance()) {
            if (const DiceMerageRewardVO* row = model->FindVO(ToInt(targetDice))) {
                pending.creditRow = row;
                pending.credit = row->ppCardValue;
            }
        }
    }
    pendingMerges_.push_back(std::move(pending));
    // With nothing to draw on, the whole sequence collapses into this call, in its usual order, so
    // the rules still get their results and the gate opens again.
    if (world_ == nullptr || world_->dicesEny() == nullptr) {
        Finish(complete);
        RunScoreChange(merge);
        Credit(merge);
        Release();
        return;
    }
    DiceEntity& dice = *world_->dicesEny();
    if (data.style == 1) {
        engine::Renderer* cell = dice.GetBoardDice(data.target.x, data.target.y, targetDice);
        // Read before complete runs, so the skeleton's place does not depend on what that callback
        // does to the cell. An absent renderer falls back to the computed cell position.
        const Vector3 at = cell != nullptr ? cell->transform().position() : dice.CellPosition(data.target.x, data.target.y);
        Finish(complete);
        anim::SkeletonAnimation* skeleton = targetDice == DiceType::dice_H ? dice.GetLeftRightSkeleton(PieceType::animPiece)
                                                                          : dice.GetUpDownSkeleton(PieceType::animPiece);
        Play().PlayOnceEffect("bomb");
        SpriteList cleared;
        // Copies of the cleared dice stand in the cells until 1.45 s, when DicesBomb replaces them
        // with explosions. The board does not shake here, because the skeleton's completion is
        // what releases the gate.
        for (const PieceData& p : data.mergePieces) cleared.emplace_back(EffectSprite(p.x, p.y, p.diceType));
        Later(1.45f, [this, cleared] { DicesBomb(cleared, false); });
        skeleton->transform().SetPosition(at);
        skeleton->timeScale = 0.5f;
        auto& state = skeleton->AnimationState();
        anim::TrackEntry* entry = state.SetAnimation(0, boomAnimName, false);
        if (entry == nullptr) {
            // Nothing to play: the clear ends now.
            RunScoreChange(merge);
            Release();
            return;
        }
        const std::string boom = boomAnimName;
        // The score changes and the gate opens when the skeleton's animation has finished, not
        // when the dice explode. The name check ignores events from another animation.
        entry->Complete = [this, merge, boom](anim::TrackEntry& e) {
            if (e.animationName() != boom) return;
            e.Complete = nullptr;
            RunScoreChange(merge);
            Release();
        };
        return;
    }
    // The caller's reference may be gone when the delay fires, so the data is copied into shared
    // ownership.
    auto record = std::make_shared<DiceMergeData>(data);
    mergeDelay_ = Later(0.15f, [this, record, complete = std::move(complete), merge] {
        // Cleared first, so that a later cleanup does not try to stop a delay that has already
        // run.
        mergeDelay_ = {};
        Finish(complete);
        MergeAnim01(*record, merge);
    });
}

// Slides copies of the merged pieces into the target cell in 0.3 s, then splits. For ordinary dice
// a die of the next type drops in; for type 7 the target shakes, grows and sets off the bomb
// pieces. The first merged piece decides, or the target when there are none.
void GameBoardView::MergeAnim01(const DiceMergeData& data, std::uint64_t merge) {
    SpriteList bombs;
    for (const PieceData& p : data.bombPieces) bombs.emplace_back(EffectSprite(p.x, p.y, p.diceType));
    engine::SpriteRenderer* target = EffectSprite(data.target.x, data.target.y, data.target.diceType);
    // Layering during the merge: the sliding copies get +1, the target +2 and the falling die +5,
    // so each later stage draws over the one before if their base orders are equal.
    target->sortingOrder += 2;
    SpriteHandle targetHandle(target);
    auto flyDices = std::make_shared<SpriteList>();
    flyDices->push_back(targetHandle);
    const bool isDiceMoveTween =
        !data.mergePieces.empty() ? ToInt(data.mergePieces.front().diceType) != 7 : ToInt(data.target.diceType) != 7;
    auto animCnt = std::make_shared<int>(static_cast<int>(data.mergePieces.size()));
    const int eliminateIndex = data.eliminateIndex;
    auto allMet = [this, flyDices, targetHandle, isDiceMoveTween, eliminateIndex, merge, bombs] {
        // The praise word follows half a second after the pieces have met, on both paths, when an
        // elimination index was given.
        if (eliminateIndex >= 0) Later(0.5f, [this] { ShowElimination("eliminate"); });
        // Ordinary dice need no more here: DelayDiceMove runs on its own timer and takes over the
        // copies.
        if (isDiceMoveTween) return;
        for (const SpriteHandle& h : *flyDices) {
            if (h == targetHandle) continue;
            Hide(h.Get());
            Forget(effectSprites_, h.Get());
        }
        DiceShakeAndScale(targetHandle, merge, bombs);
    };
    const Vector3 meet = target->transform().localPosition();
    for (const PieceData& p : data.mergePieces) {
        // The copies already wear the target's type, not their own; the bomb sprites above keep
        // the type of their pieces.
        engine::SpriteRenderer* s = EffectSprite(p.x, p.y, data.target.diceType);
        flyDices->emplace_back(s);
        s->sortingOrder += 1;
        auto t = Track(MoveLocal(&s->transform(), meet, 0.3f));
        // The callback holds its own tween weakly, since a strong pointer would make the tween own
        // itself. The shared counter lets the last arrival run allMet once.
        t->OnComplete([this, weak = std::weak_ptr<tween::Tween>(t), animCnt, allMet] {
            if (auto self = weak.lock()) Untrack(self);
            if (--*animCnt == 0) allMet();
        });
    }
    // No slide will count down to zero, so the meeting is reported here.
    if (data.mergePieces.empty()) allMet();
    if (isDiceMoveTween) DelayDiceMove(*flyDices, data.target, targetHandle, merge);
}

// Drops the next die onto the meeting point. It starts after 0.2 s and falls for 0.25 s, landing
// at 0.45 s, after the copies have met at 0.3 s. The position is read twice: in world space for
// the reward effects, in local space for the fall.
void GameBoardView::DelayDiceMove(SpriteList flyDices, const PieceData& target, SpriteHandle targetSprite, std::uint64_t merge) {
    engine::SpriteRenderer* t = targetSprite.Get();
    const Vector3 targetPos = t != nullptr ? t->transform().position() : Vector3{};
    const Vector3 meet = t != nullptr ? t->transform().localPosition() : Vector3{};
    const PieceData piece = target;
    moveDelay_ = Later(0.2f, [this, flyDices = std::move(flyDices), targetPos, meet, piece, merge]() mutable {
        moveDelay_ = {};
        // The result is one type higher: pieces of type 3 make a 4.
        const DiceType next = static_cast<DiceType>(ToInt(piece.diceType) + 1);
        engine::SpriteRenderer* go = EffectSprite(piece.x, piece.y, next);
        go->transform().SetLocalPosition(go->transform().localPosition() + world_->dicesEny()->GetLiftOffset());
        go->sortingOrder += 5;
        SpriteHandle goHandle(go);
        auto fall = Track(MoveLocal(&go->transform(), meet, 0.25f));
        fall->OnComplete([this, weak = std::weak_ptr<tween::Tween>(fall), flyDices = std::move(flyDices), targetPos,
                          piece, next, goHandle, merge]() mutable {
            LogUtil::Log("骰子下落关闭!");
            Play().PlayOnceEffect("merge");
            if (auto self = weak.lock()) Untrack(self);
            // The answer picks the ending below. Non-zero shows the board die at once and releases
            // the gate; zero lets the new die wobble first, and DiceShake releases later.
            const bool more = world_->playSys().LookAhead(false) != 0;
            // The copies now belong to FlyDices. Left in effectSprites_, they would be hidden by a
            // cleanup in the middle of their flight.
            for (const SpriteHandle& h : flyDices) Forget(effectSprites_, h.Get());
            if (PendingMerge* m = FindMerge(merge); m != nullptr && m->creditRow != nullptr) {
                const double amount = m->credit;
                FlyIconSystem& fly = world_->flyIconSys();
                fly.FlyScore(targetPos, amount);
                // The money is paid at the end of a chain: the icon lands, the counter rolls, then
                // Credit runs. If the board is hidden before that, ClearMergeEffects pays, and
                // this late Credit finds no entry.
                fly.FlyPPCardIcon(targetPos, Guarded([this, amount, merge] {
                    PPCardValueChange(amount, Guarded([this, merge] { Credit(merge); }), 0);
                }), 1);
            }
            // The score change runs when the first copy reaches the score bar, not when the last
            // one does.
            FlyDices(std::move(flyDices), [this, merge] { RunScoreChange(merge); }, 0.1f);
            if (more) {
                Hide(goHandle.Get());
                Forget(effectSprites_, goHandle.Get());
                world_->dicesEny()->ShowBoardDice(piece.x, piece.y, next);
                Release();
            } else {
                DiceShake(goHandle);
            }
        });
    });
}

// Swings the new die between -10 and 10 degrees, 0.1 s per swing. The tween loops without end, so
// the 0.5 s delay is what stops it, hides the die and releases the gate.
void GameBoardView::DiceShake(SpriteHandle go) {
    auto wobble = Track(FloatTween(-10, 10, 0.1f, [go](float v) {
        if (engine::SpriteRenderer* s = go.Get()) SetRoll(s->gameObject(), v);
    }));
    wobble->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
    Play().Vibrate();
    shakeDelay_ = Later(0.5f, [this, go, wobble] {
        shakeDelay_ = {};
        if (!Running(wobble)) return;
        Hide(go.Get());
        Forget(effectSprites_, go.Get());
        wobble->Kill();
        Untrack(wobble);
        Release();
    });
}

// The type 7 ending: a shake and a pulse run together, and the pulse's end sets off the bombs and
// the score change. The gate is not released here but by the board shake that DicesBomb schedules.
void GameBoardView::DiceShakeAndScale(SpriteHandle go, std::uint64_t merge, SpriteList bombs) {
    engine::SpriteRenderer* s = go.Get();
    // The sprite is gone, so the animation is skipped, but the bombs and the score change still
    // happen; otherwise the merge would never finish.
    if (s == nullptr) {
        DicesBomb(bombs, true);
        RunScoreChange(merge);
        return;
    }
    auto shake = Track(ShakeNode(s->gameObject(), 0.1f, Vector3{0.05f, 0.05f, 0}, 30, 90));
    shake->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
    auto scale = Track(FloatTween(1, 1.5f, 0.4f, [go](float v) {
        if (engine::SpriteRenderer* r = go.Get()) r->transform().SetLocalScale(Vector3{v, v, 1});
    }));
    // Three passes of 0.4 s: 1 to 1.5, back to 1, up to 1.5, about 1.2 s in all. The shake loops
    // endlessly and must be killed by this completion.
    scale->SetLoops(3, tween::LoopType::Yoyo);
    Play().PlayOnceEffect("bomb");
    scale->OnComplete([this, go, merge, bombs, shake, weak = std::weak_ptr<tween::Tween>(scale)] {
        shake->Kill();
        Untrack(shake);
        if (auto self = weak.lock()) Untrack(self);
        Hide(go.Get());
        DicesBomb(bombs, true);
        RunScoreChange(merge);
    });
}

// Swaps each live sprite for an explosion at the same place. A sprite that is gone, or a missing
// skeleton, costs just that one explosion. With withBoardShake set, the caller relies on the shake
// to release the gate, so it is scheduled even for an empty list.
void GameBoardView::DicesBomb(const SpriteList& sprites, bool withBoardShake) {
    for (const SpriteHandle& h : sprites) {
        engine::SpriteRenderer* s = h.Get();
        if (s == nullptr) continue;
        Hide(s);
        BombEffectView* bombs = world_ != nullptr ? world_->bombEny() : nullptr;
        anim::SkeletonAnimation* skeleton = bombs != nullptr ? bombs->GetBombSkeleton() : nullptr;
        if (skeleton == nullptr) continue;
        skeleton->timeScale = 1.5f;
        skeleton->transform().SetPosition(s->transform().position());
        anim::TrackEntry* entry = skeleton->AnimationState().SetAnimation(0, bombAnimName, false);
        if (entry == nullptr) {
            Hide(skeleton);
            continue;
        }
        effectSkeletons_.emplace_back(skeleton);
        engine::Handle<anim::SkeletonAnimation> sh(skeleton);
        // Serves both Complete and End, because the animation may finish or be replaced. It
        // unhooks both, so the skeleton is hidden and forgotten once.
        auto done = [this, sh, name = bombAnimName](anim::TrackEntry& e) {
            if (e.animationName() != name) return;
            e.Complete = nullptr;
            e.End = nullptr;
            std::erase(effectSkeletons_, sh);
            Hide(sh.Get());
        };
        entry->Complete = done;
        entry->End = done;
    }
    // The handle must be cleared before CheckerBoardShake, which stores its own delay in the same
    // field; clearing it afterwards would lose that delay.
    if (withBoardShake) boardShakeDelay_ = Later(0.2f, [this] { boardShakeDelay_ = {}; CheckerBoardShake(); });
}

// Shakes the board background for 0.5 s, then harder in an endless loop that the 1.3 s timer below
// ends. That timer also releases the gate and is set even without a background node, so the merge
// ends either way.
void GameBoardView::CheckerBoardShake() {
    engine::GameObject* bg = Node(static_cast<int>(Scene::DiceBg));
    if (bg != nullptr) {
        engine::Handle<engine::GameObject> h(bg);
        auto first = Track(ShakeNode(bg, 0.5f, Vector3{0.1f, 0.1f, 0}, 30, 60));
        first->OnComplete([this, h, weak = std::weak_ptr<tween::Tween>(first)] {
            if (auto self = weak.lock()) Untrack(self);
            if (engine::GameObject* o = h.Get()) {
                Track(ShakeNode(o, 0.2f, Vector3{0.2f, 0.2f, 0}, 30, 120))->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
            }
        });
    }
    boardShakeDelay_ = Later(1.3f, [this] {
        boardShakeDelay_ = {};
        // The endless second shake is the newest tracked tween of the board.
        for (auto it = mergeTweens_.rbegin(); it != mergeTweens_.rend(); ++it) {
            if ((*it)->Loops() == tween::Tween::kInfiniteLoops) {
                // A copy keeps the tween alive while Untrack erases it from the list. The erase
                // invalidates the iterator, so the loop has to stop here.
                tween::TweenPtr second = *it;
                second->Kill();
                Untrack(second);
                break;
            }
        }
        Release();
    });
}

// Sends the sprites to the score bar in random order, one every interval seconds. The completion
// belongs to the first one launched: five dice at 0.1 s finish landing at about 0.8 s, but it runs
// at about 0.4 s. The tweens are not tracked, so hiding the board does not kill them.
void GameBoardView::FlyDices(SpriteList sprites, ViewCompletion complete, float interval) {
    complete = Guarded(std::move(complete));
    if (sprites.empty()) {
        // No sprite will land, so the completion runs now; GameOver relies on this when there are
        // no pieces.
        Finish(complete);
        return;
    }
    for (const SpriteHandle& h : sprites) {
        if (engine::SpriteRenderer* s = h.Get()) {
            HierarchyUtil::SetLayerDeep(s->gameObject(), "Default");
            s->sortingOrder = 70;
        }
    }
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    const Vector3 end = scene != nullptr ? scene->GetScoreBarAnchor() : Vector3{};
    auto first = std::make_shared<ViewCompletion>(std::move(complete));
    for (int idx = 0; !sprites.empty(); ++idx) {
        const int pick = engine::Random::Range(0, static_cast<int>(sprites.size()));
        // A handle whose sprite is gone is still launched: its tween moves nothing, but if it was
        // picked first it still delivers the completion.
        SpriteHandle h = sprites[static_cast<std::size_t>(pick)];
        sprites.erase(sprites.begin() + pick);
        engine::SpriteRenderer* s = h.Get();
        const Vector3 start = s != nullptr ? s->transform().position() : Vector3{};
        auto launch = [this, h, start, end, first, idx] {
            if (engine::SpriteRenderer* r = h.Get()) r->sortingOrder += 1;
            FloatTween(0, 1, 0.4f, [h, start, end](float v) {
                if (engine::SpriteRenderer* r = h.Get()) {
                    r->transform().SetPosition(Blend(start, end, v));
                    r->transform().SetLocalScale(Blend(Vector3{1, 1, 1}, Vector3{0.1f, 0.1f, 0.1f}, v));
                }
            })->OnComplete([h, first, idx] {
                Play().PlayOnceEffect("flyDice");
                Hide(h.Get());
                if (idx == 0) Finish(*first);
            });
        };
        if (idx == 0) {
            launch();
        } else {
            Later(static_cast<float>(idx) * interval, launch);
        }
    }
}

void GameBoardView::ShowElimination(std::string_view sound) {
    Play().PlayParallelEffect(sound);
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    engine::SpriteRenderer* word = scene != nullptr ? scene->GetPraiseWord() : nullptr;
    if (word == nullptr) return;
    engine::Handle<engine::SpriteRenderer> h(word);
    word->transform().SetLocalScale(Vector3{0.1f, 0.1f, 0.1f});
    Tweens().ToVector<Vector3>(
        [h] { engine::SpriteRenderer* r = h.Get(); return r ? r->transform().localScale() : Vector3{}; },
        [h](const Vector3& v) { if (engine::SpriteRenderer* r = h.Get()) r->transform().SetLocalScale(v); },
        Vector3{1, 1, 1}, 0.3f)
        ->SetEase(tween::Ease::Linear);
    // Uses the unguarded Delay: the callbacks touch just the word's handle, not the view, so the
    // word can finish and be destroyed after Dispose.
    Delay(0.3f, [h] {
        engine::SpriteRenderer* r = h.Get();
        if (r == nullptr) return;
        const Vector3 start = r->transform().position(), end = start + Vector3{0, 1.4f, 0};
        FloatTween(0, 1, 1, [h, start, end](float v) {
            if (engine::SpriteRenderer* w = h.Get()) {
                w->transform().SetPosition(Blend(start, end, v));
                w->color = engine::Color{1, 1, 1, 1 - v};
            }
        })->OnComplete([h] {
            if (engine::SpriteRenderer* w = h.Get()) engine::Object::Destroy(w->gameObject());
        });
    });
}

// ---- Leaving the board.

void GameBoardView::OnShowBoard(const std::any&) { running = true; }

// Ends the board's effects but keeps their results. The queue is emptied first, because completing
// a running turn would otherwise start the next queued one.
void GameBoardView::OnHideBoard(const std::any&) {
    rotateQueue_.clear();
    if (arrowTween_ && arrowTween_->IsActive()) arrowTween_->Kill();
    arrowTween_.reset();
    // Turns are completed, not killed: their callback is what runs the caller's completion and
    // resets isRotating, without which later turns would stay queued. The list is moved out so the
    // callbacks cannot disturb the loop.
    auto rotating = std::move(rotateTweens_);
    rotateTweens_.clear();
    for (auto& t : rotating) if (Running(t)) t->Complete();
    ClearMergeEffects();
    ClearPlacementEffects();
    running = false;
}

// Stops the tracked merge effects at any stage: slide, fall, wobble, bombs or board shake. It also
// runs with nothing in progress, and then amounts to a Release.
void GameBoardView::ClearMergeEffects() {
    auto tweens = std::move(mergeTweens_);
    mergeTweens_.clear();
    for (auto& t : tweens) if (Running(t)) t->Kill();
    StopDelay(mergeDelay_);
    StopDelay(moveDelay_);
    StopDelay(shakeDelay_);
    StopDelay(boardShakeDelay_);
    for (const SpriteHandle& h : effectSprites_) Hide(h.Get());
    for (const auto& h : effectSkeletons_) Hide(h.Get());
    effectSprites_.clear();
    effectSkeletons_.clear();
    // The rules merged already: what the stopped effects would have run for the data runs once.
    auto pending = std::move(pendingMerges_);
    // The entries are already moved out, so a callback that looks up its merge from here on finds
    // nothing and cannot run it again.
    pendingMerges_.clear();
    for (PendingMerge& m : pending) {
        if (m.scoreChange) m.scoreChange();
        if (m.creditRow != nullptr) Play().ChangePayPalCash(m.credit, m.creditRow, DiceMerageRewardVOField::ppCardValue);
    }
    // The stopped effects can no longer open the gate themselves.
    Release();
}

// Stops the fly-in of the now set and hides its sprites. It does not call the placement's
// completion itself.
void GameBoardView::ClearPlacementEffects() {
    for (auto& d : flyDelays_) StopDelay(d);
    for (auto& t : flyTweens_) if (Running(t)) t->Kill();
    for (const SpriteHandle& h : flySprites_) Hide(h.Get());
    flyDelays_.clear();
    flyTweens_.clear();
    flySprites_.clear();
}

// ---- Placement, game over, the PayPal counter.

void GameBoardView::FlyDiceToNowDice(const std::vector<Piece>& pieces, int cnt, int state, ViewCompletion complete) {
    DiceEntity* dice = world_ != nullptr ? world_->dicesEny() : nullptr;
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    if (dice == nullptr || scene == nullptr) {
        Finish(complete);
        return;
    }
    const Vector3 offset = scene->PositionOf(Scene::NowDiceBegin) - scene->PositionOf(Scene::NowDice);
    for (const auto& r : dice->nowRenderers()) Hide(r.Get());
    dice->ShowNowDice({}, 0, state);
    const std::vector<Vector3> pos = dice->GetRotatePositions(cnt, state);
    auto spts = std::make_shared<SpriteList>();
    auto done = std::make_shared<ViewCompletion>(std::move(complete));
    bool any = false;
    for (std::size_t i = 0; i < pieces.size() && i < pos.size(); ++i) {
        if (!pieces[i].has) continue;
        any = true;
        // The last flying die is the final index, or one followed by an empty piece. With two full
        // pieces, index 1 starts at 0.1 s, flies 0.5 s, and ends the placement at 0.6 s.
        const bool isEnd = i + 1 == pieces.size() || i + 1 == pos.size() || !pieces[i + 1].has;
        engine::SpriteRenderer* s = dice->GetAnimDice(pieces[i].diceType);
        s->transform().SetPosition(pos[i] + offset);
        SpriteHandle h(s);
        spts->push_back(h);
        flySprites_.push_back(h);
        const Vector3 to = pos[i];
        // The callback must remove its own handle from flyDelays_, but the handle exists just
        // after Later returns. Shared storage lets it be filled in afterwards.
        auto handle = std::make_shared<engine::RoutineHandle>();
        *handle = Later(static_cast<float>(i) * 0.1f, [this, h, to, isEnd, spts, done, handle] {
            std::erase(flyDelays_, *handle);
            engine::SpriteRenderer* r = h.Get();
            if (r == nullptr) return;
            auto t = MoveWorld(&r->transform(), to, 0.5f);
            flyTweens_.push_back(t);
            t->OnComplete([this, weak = std::weak_ptr<tween::Tween>(t), isEnd, spts, done] {
                if (auto self = weak.lock()) std::erase(flyTweens_, self);
                if (!isEnd) return;
                for (const SpriteHandle& x : *spts) {
                    Hide(x.Get());
                    Forget(flySprites_, x.Get());
                }
                spts->clear();
                Finish(*done);
            });
        });
        flyDelays_.push_back(*handle);
    }
    // No sprite was launched, so nothing else would call the completion.
    if (!any) Finish(*done);
}

// Slides the now dice to their slots in 0.06 s and hides them on arrival. The count is cut to the
// shortest of cnt, slots and renderers, so the indexing stays in range.
void GameBoardView::DiceBack(int cnt, int state, ViewCompletion complete) {
    DiceEntity* dice = world_ != nullptr ? world_->dicesEny() : nullptr;
    const std::vector<Vector3> pos = dice != nullptr ? dice->GetRotatePositions(cnt, state) : std::vector<Vector3>{};
    const auto now = dice != nullptr ? dice->nowRenderers() : std::span<const engine::Handle<engine::Renderer>>{};
    const int n = std::min({cnt, static_cast<int>(pos.size()), static_cast<int>(now.size())});
    if (n <= 0) {
        Finish(complete);
        return;
    }
    auto done = std::make_shared<ViewCompletion>(std::move(complete));
    for (int i = 0; i < n; ++i) {
        engine::Handle<engine::Renderer> h = now[static_cast<std::size_t>(i)];
        engine::Renderer* r = h.Get();
        if (r == nullptr) {
            // The completion hangs on the last index; if that renderer is gone, it has to run
            // here.
            if (i + 1 == n) Finish(*done);
            continue;
        }
        MoveWorld(&r->transform(), pos[static_cast<std::size_t>(i)], 0.06f)->OnComplete([h, last = i + 1 == n, done] {
            Hide(h.Get());
            if (last) Finish(*done);
        });
    }
}

void GameBoardView::PlayNextDiceShake(const std::vector<Piece>& nextPieces, ViewCompletion complete) {
    engine::GameObject* node = Node(static_cast<int>(Scene::NextDice));
    if (node == nullptr) {
        NextDiceFallAndMove(nextPieces, std::move(complete));
        return;
    }
    engine::Handle<engine::GameObject> h(node);
    ShakeNode(node, 0.8f, Vector3{0.1f, 0.1f, 0}, 30, 90)
        ->OnComplete(Guarded([this, h, nextPieces, complete = std::move(complete)] {
            BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
            const Vector3 at = scene != nullptr ? scene->GetNextPosition() : Vector3{};
            char text[96];
            std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
            LogUtil::Log(std::string("下次骰子位置:") + text);
            if (engine::GameObject* o = h.Get()) o->transform().SetPosition(at);
            NextDiceFallAndMove(nextPieces, complete);
        }));
}

void GameBoardView::NextDiceFallAndMove(const std::vector<Piece>& nextPieces, ViewCompletion complete) {
    DiceEntity* dice = world_ != nullptr ? world_->dicesEny() : nullptr;
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    // Two pieces and two renderers are required, as both are indexed with 0 and 1 below; with
    // fewer, the step is skipped and reported done.
    if (dice == nullptr || scene == nullptr || nextPieces.size() < 2 || dice->nextRenderers().size() < 2) {
        Finish(complete);
        return;
    }
    for (const auto& r : dice->nextRenderers()) Hide(r.Get());
    const auto place = [&](std::size_t i, const char* line) {
        engine::SpriteRenderer* s = dice->GetSmallAnimDice(nextPieces[i].diceType);
        LogUtil::Log(std::string(line) + s->gameObject()->name() + "," + std::to_string(ToInt(nextPieces[i].diceType)));
        // The original renderer is already hidden, but its position is still valid and gives the
        // copy its start.
        if (engine::Renderer* r = dice->nextRenderers()[i].Get()) s->transform().SetPosition(r->transform().position());
        return s;
    };
    engine::SpriteRenderer* anim0 = place(0, "右移得到骰子的值:");
    MoveWorld(&anim0->transform(), scene->GetNextPosition(), 0.2f);
    engine::SpriteRenderer* anim1 = place(1, "左移得到骰子的值:");
    // The completion sits on this second move because it is the longer one, 0.25 s against 0.2 s,
    // so both copies have arrived when they are hidden.
    MoveWorld(&anim1->transform(), scene->PositionOf(Scene::NextDiceEnd), 0.25f)
        ->OnComplete([a = SpriteHandle(anim0), b = SpriteHandle(anim1), complete] {
            Hide(a.Get());
            Hide(b.Get());
            Finish(complete);
        });
}

void GameBoardView::GameOver(const std::vector<PieceData>& pieces, ViewCompletion complete) {
    // Holds back compounds until the first die has landed; Release comes before the caller's
    // completion, which therefore runs with busy already cleared.
    busy = true;
    SpriteList spts;
    if (DiceEntity* dice = world_ != nullptr ? world_->dicesEny() : nullptr) {
        for (const PieceData& p : pieces) spts.emplace_back(dice->GetAnimDice(p.x, p.y, p.diceType));
    }
    Play().PlayOnceEffect("gameover");
    ShowNoSpaceTxt([this, spts = std::move(spts), complete = std::move(complete)]() mutable {
        FlyDices(std::move(spts), [this, complete] {
            Release();
            Finish(complete);
        }, 0.05f);
    });
}

// Shows the banner for about 2.2 s: the text slides 0.12 units into place in 1.2 s, the banner
// stays 1 s more, then it is hidden and the completion runs.
void GameBoardView::ShowNoSpaceTxt(ViewCompletion complete) {
    engine::GameObject* back = Node(static_cast<int>(Scene::BackBg));
    engine::GameObject* no = Node(static_cast<int>(Scene::BackBgText));
    if (back != nullptr) back->SetActive(true);
    engine::Handle<engine::GameObject> backHandle(back);
    auto after = [backHandle, complete = std::move(complete)] {
        Delay(1, [backHandle, complete] {
            if (engine::GameObject* b = backHandle.Get()) b->SetActive(false);
            Finish(complete);
        });
    };
    if (no == nullptr) {
        // An empty tween stands in for the slide, so the timing is the same without the text node.
        FloatTween(0, 1, 1.2f, [](float) {})->OnComplete(std::move(after));
        return;
    }
    no->transform().SetLocalPosition(Vector3{0.12f, 0, 0});
    MoveLocal(&no->transform(), Vector3{0, 0, 0}, 1.2f)->OnComplete(std::move(after));
}

void GameBoardView::NoReward() {
    ShowElimination("newReward");
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    engine::GameObject* obj = scene != nullptr ? scene->GetCongratulation() : nullptr;
    if (obj == nullptr) return;
    obj->transform().SetPosition(scene->PositionOf(Scene::DiceBg));
    anim::SkeletonAnimation* skeleton = obj->GetComponentInChildren<anim::SkeletonAnimation>(true);
    anim::TrackEntry* entry = skeleton != nullptr ? skeleton->AnimationState().SetAnimation(0, "congratulations", false) : nullptr;
    if (entry == nullptr) {
        // Without an animation there is no event that would remove the object later, so it is
        // destroyed now.
        engine::Object::Destroy(obj);
        return;
    }
    engine::Handle<engine::GameObject> h(obj);
    auto destroy = [h](anim::TrackEntry& e) {
        e.Complete = nullptr;
        e.End = nullptr;
        if (engine::GameObject* o = h.Get()) engine::Object::Destroy(o);
    };
    entry->Complete = destroy;
    entry->End = destroy;
}

engine::TextMesh* GameBoardView::PPText() const {
    engine::GameObject* node = Node(static_cast<int>(Scene::PPCardText));
    return node != nullptr ? node->GetComponent<engine::TextMesh>() : nullptr;
}

// Writes two decimals, so 12.5 shows as "$12.50", to both the mesh and the scene's own card text.
// Without a world just the string is built.
void GameBoardView::WritePPText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "$%.2f", value);
    if (engine::TextMesh* mesh = PPText()) mesh->text = text;
    if (BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr) scene->SetPayPalCardText(text);
}

// Rolls the counter up by add. This changes the display, not the stored balance; the completion is
// where PlayMergeAnim's chain pays the money. During the roll the text sits on the UI layer, and
// afterwards it goes back to its place on the board.
void GameBoardView::PPCardValueChange(double add, ViewCompletion complete, int tweenStyle) {
    engine::GameObject* node = Node(static_cast<int>(Scene::PPCardText));
    if (node == nullptr) {
        Finish(complete);
        return;
    }
    CameraMgr* cameras = CameraMgr::Instance();
    engine::Camera* main = cameras != nullptr ? cameras->mainCamera() : nullptr;
    engine::Camera* ui = cameras != nullptr ? cameras->uiCamera() : nullptr;
    // The home position is saved once, before the first move. Reading it again while a roll has
    // the text at its UI position would make that position the new home.
    if (!ppTextSaved_) {
        ppTextHome_ = node->transform().position();
        ppTextUiPos_ = ppTextHome_;
        if (main != nullptr && ui != nullptr) {
            Vector3 screen = main->WorldToScreenPoint(ppTextHome_);
            // ScreenToWorldPoint takes z as the distance from the camera: text at z 0 and a UI
            // camera at z -10 give 10. The original z is put back afterwards.
            screen.z = ppTextHome_.z - ui->transform().position().z;
            ppTextUiPos_ = ui->ScreenToWorldPoint(screen);
            ppTextUiPos_.z = ppTextHome_.z;
        }
        ppTextSaved_ = true;
    }
    double start = Play().PayPalCash();
    if (ppCardRoll_ && !ppCardRoll_->completed()) {
        // The counter jumps to the running roll's end before that roll's completion runs.
        WritePPText(ppCardTarget);
        ppCardRoll_->Stop();
        // The balance was read before the running roll was stopped and may lack its amount. With
        // 10 stored and a roll to 10.50 under way, adding 0.30 starts at 10.50 and ends at 10.80.
        start = ppCardTarget;
    }
    ppCardRoll_.reset();
    ppCardTarget = start + add;
    HierarchyUtil::SetLayerDeep(node, "UI");
    engine::Renderer* renderer = node->GetComponent<engine::Renderer>();
    // Must be read after the old roll has ended and restored the order; read earlier, it would
    // save the temporary 100 as the order to return to.
    const int savedOrder = renderer != nullptr ? renderer->sortingOrder : 0;
    if (renderer != nullptr) renderer->sortingOrder = 100;
    node->transform().SetPosition(ppTextUiPos_);
    // Keeps the apparent size under the other camera: a UI size of 10 against a main size of 5
    // doubles the scale. A missing camera or a zero main size leaves it at 1.
    const float r = main != nullptr && ui != nullptr && main->orthographicSize != 0 ? ui->orthographicSize / main->orthographicSize : 1;
    node->transform().SetLocalScale(Vector3{r, r, 1});
    engine::Handle<engine::GameObject> h(node);
    const Vector3 home = ppTextHome_;
    ppCardRoll_ = std::make_unique<NumberRollUp>(
        start, ppCardTarget, [this](RewardType, double value, ui::GTextField*) { WritePPText(value); }, RewardType::cash, nullptr,
        [h, home, savedOrder, complete = std::move(complete)] {
            if (engine::GameObject* o = h.Get()) {
                HierarchyUtil::SetLayerDeep(o, "Default");
                o->transform().SetPosition(home);
                o->transform().SetLocalScale(Vector3{1, 1, 1});
                if (auto* rr = o->GetComponent<engine::Renderer>()) rr->sortingOrder = savedOrder;
            }
            Finish(complete);
        },
        tweenStyle);
    ppCardRoll_->Play();
}

void GameBoardView::RestorePPCardText() {
    // Before the first roll no home has been saved, and the text has not been moved by this view.
    if (!ppTextSaved_) return;
    if (engine::GameObject* node = Node(static_cast<int>(Scene::PPCardText))) node->transform().SetPosition(ppTextHome_);
}

}  // namespace tovrane
