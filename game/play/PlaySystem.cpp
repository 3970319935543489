/*
 * Dice go from a checked drop onto the grid and into a queue, from there through single merge
 * steps, and out to the views as animations with completions. PlacePieces fills the queue and
 * prepares the next two sets; DoCompound drains it through MergeStep. LookAhead runs the same
 * MergeStep on a copy, so forecast and real play follow one set of rules. When the queue is empty
 * and no cell is free, FullBoardClear empties the grid and a delayed GameOver ends the game.
 * Completions may run later, so they check chess_ again and read the live record. Init has to come
 * before InitSecond, which needs the views it stores.
 */
#include "game/play/PlaySystem.h"

#include <algorithm>
#include <span>
#include <utility>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/math/MathUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/GameMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/DelayCallMgr.h"
#include "game/play/PlayPort.h"
#include "game/table/CommonVOStatic.h"
#include "game/table/GameTables.h"
#include "services/config/PrefsUtil.h"

namespace tovrane {

namespace {

using Listener = Delegate<void(const std::any&)>;

// The popup cooldown is stored and compared on this one clock; mixing in another would make
// popupCooldownEnd_ meaningless.
float Now() { return TimeSource::ScaledTime(); }

// A table value of 0 switches the rule off instead of dividing by zero. With of = 3, the values 3,
// 6 and 9 match; 0 would match too, but the callers raise their counters before asking.
bool IsMultiple(int value, int of) { return of != 0 && value % of == 0; }

}  // namespace

PlaySystem::~PlaySystem() { Dispose(); }

// The views are replaced even on a repeated call, while listening_ keeps the listeners from being
// added twice, which would run each handler twice per message.
void PlaySystem::Init(PlayWorld world) {
    world_ = world;
    if (listening_) return;
    listening_ = true;
    auto& game = GameDispatcher::Instance();
    game.AddListener(GameMsg::NewGame, Listener::Bind<&PlaySystem::OnNewGameMsg>(this));
    game.AddListener(GameMsg::ResetScore, Listener::Bind<&PlaySystem::OnResetScoreMsg>(this));
    game.AddListener(GameMsg::UseItem, Listener::Bind<&PlaySystem::OnUseItemMsg>(this));
    CtrlDispatcher::Instance().AddListener(CtrlMsg::GiftsSwitchChanged,
                                           Listener::Bind<&PlaySystem::RefreshGiftsVisibility>(this));
    ModelDispatcher::Instance().AddListener(ModelMsg::CashBalanceChanged, Listener::Bind<&PlaySystem::RefreshPayPal>(this));
}

void PlaySystem::InitSecond() {
    // No message has arrived yet, so the card's first state is set by calling the handler directly
    // with an empty argument, which it does not read.
    RefreshPayPal({});
    if (world_.checkboardEny != nullptr) {
        // The click handler captures nothing, so it does not depend on this object's lifetime.
        world_.checkboardEny->SetPayPalCardClick([] {
            Port<PlayPort>::Get().OpenGiftCardExchange();
        });
    }
}

// May be called repeatedly: the destructor calls it again after an explicit Dispose, and the
// cleared handle and flag turn that second run into a no-op.
void PlaySystem::Dispose() {
    // The delayed call captures this, so it must be stopped before the object goes. This stands
    // ahead of the listening_ check because a pending call does not depend on the listeners.
    // HasInstance is asked first so that Instance is used only while the manager exists.
    if (gameOverCall_ != engine::RoutineHandle{}) {
        if (DelayCallMgr::HasInstance()) DelayCallMgr::Instance()->StopDelayCall(gameOverCall_);
        gameOverCall_ = {};
    }
    if (!listening_) return;
    listening_ = false;
    auto& game = GameDispatcher::Instance();
    // Each removal repeats the message and binding used in Init; a listener added there needs its
    // counterpart here, or it would keep a pointer to a destroyed object.
    game.RemoveListener(GameMsg::NewGame, Listener::Bind<&PlaySystem::OnNewGameMsg>(this));
    game.RemoveListener(GameMsg::ResetScore, Listener::Bind<&PlaySystem::OnResetScoreMsg>(this));
    game.RemoveListener(GameMsg::UseItem, Listener::Bind<&PlaySystem::OnUseItemMsg>(this));
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::GiftsSwitchChanged,
                                              Listener::Bind<&PlaySystem::RefreshGiftsVisibility>(this));
    ModelDispatcher::Instance().RemoveListener(ModelMsg::CashBalanceChanged,
                                               Listener::Bind<&PlaySystem::RefreshPayPal>(this));
}

// ---- rule helpers

int PlaySystem::LongestGap(const ChessData& c) {
    const int cols = c.Cols();
    const int rows = c.Rows();
    int best = 0;
    for (int y = 0; y < rows && best < cols; ++y) {
        int run = 0;
        for (int x = 0; x < cols; ++x) {
            run = c.Cell(x, y).has ? 0 : run + 1;
            best = std::max(best, run);
        }
    }
    for (int x = 0; x < cols && best < rows; ++x) {
        int run = 0;
        for (int y = 0; y < rows; ++y) {
            run = c.Cell(x, y).has ? 0 : run + 1;
            best = std::max(best, run);
        }
    }
    return best;
}

// An empty board counts as type 1. The result is capped at maxDiceType, so special dice with
// higher values do not select a row beyond it.
DiceType PlaySystem::HighestType(const ChessData& c) {
    int highest = 1;
    for (const auto& column : c.pieces) {
        for (const Piece& p : column) {
            if (p.has) highest = std::max(highest, ToInt(p.diceType));
        }
    }
    return static_cast<DiceType>(std::min(highest, ToInt(maxDiceType)));
}

std::vector<DiceType> PlaySystem::DrawSet(const ChessData& c) {
    std::array<DiceType, kMaxWeightedTypes> drawn{};
    const int count = DrawSetInto(c, drawn);
    return {drawn.begin(), drawn.begin() + count};
}

// Fills drawn with different types and returns how many, at least 1. The grid decides both the set
// size, through the longest gap, and the weights, through the row of the highest type. Entries
// past the returned count carry no meaning.
int PlaySystem::DrawSetInto(const ChessData& c, std::array<DiceType, kMaxWeightedTypes>& drawn) {
    const auto& common = CommonVOStatic::values();
    const int gap = LongestGap(c);
    // With no gap of two cells a pair could not be placed, so the set stays at one die. Otherwise
    // a drawn index of 0 gives one die and an index of 1 gives two, limited by the gap.
    int count = 1;
    if (gap >= 2) {
        const auto& pair = common.AloneAndPairProbability;
        count = std::min(gap, 1 + MathUtil::WeightedIndex(std::span<const float>(pair)));
    }
    const int row = ToInt(HighestType(c));
    std::span<const float> weights;
    // A missing table row leaves weights empty, which ends in the single-die fallback below rather
    // than in a null access.
    if (const DiceVO* vo = DiceVOModel::Instance()->GetVO(row)) weights = vo->ProbabilityDice;
    if (weights.size() > kMaxWeightedTypes) {
        LogUtil::LogError(Format("[PlaySystem]DrawSet: Dice row {0} weighs {1} types; types past {2} are left out", row,
                                 weights.size(), kMaxWeightedTypes));
        weights = weights.first(kMaxWeightedTypes);
    }
    const int positive = static_cast<int>(std::count_if(weights.begin(), weights.end(), [](float w) { return w > 0; }));
    if (positive == 0) {
        LogUtil::LogError(Format("[PlaySystem]DrawSet: Dice row {0} gives no type a weight; drawing a single 1", row));
        drawn[0] = DiceType::dice_1;
        return 1;
    }
    // More dice than slots would overflow the sets, more than weighted types would redraw for ever.
    count = std::clamp(count, 1, std::max(1, std::min(common.oncePieceCnt, positive)));
    int size = 0;
    while (size < count) {
        const auto type = static_cast<DiceType>(1 + MathUtil::WeightedIndex(weights));
        // A type already drawn is thrown away and drawn again, so size grows only on a new type.
        // Index 0 of the weights stands for type 1, hence the added 1.
        if (std::find(drawn.begin(), drawn.begin() + size, type) == drawn.begin() + size) drawn[static_cast<std::size_t>(size++)] = type;
    }
    return size;
}

// ---- merge step

void PlaySystem::WalkFrom(const ChessData& c, int x, int y, DiceType type) {
    const int rows = c.Rows();
    for (const auto& d : directions) {
        const int nx = x + d[0];
        const int ny = y + d[1];
        if (!c.InGrid(nx, ny)) continue;
        const Piece& p = c.Cell(nx, ny);
        if (!p.has || (p.diceType != type && p.diceType != DiceType::dice_B)) continue;
        auto& seen = inGroup_[static_cast<std::size_t>(nx * rows + ny)];
        if (seen != 0) continue;
        // Marked before the recursion, or two neighbours would keep visiting each other without
        // end.
        seen = 1;
        group_.emplace_back(nx, ny, type);
        WalkFrom(c, nx, ny, type);
    }
}

// The starting die is added without a look at its own type, which lets MergeStep try a dice_B as
// each type in turn. It is always group_[0], and later code relies on that to leave it on the
// board. Both scratch members are overwritten by each walk.
void PlaySystem::WalkGroup(const ChessData& c, int x, int y, DiceType type) {
    group_.clear();
    inGroup_.assign(static_cast<std::size_t>(c.Cols() * c.Rows()), 0);
    inGroup_[static_cast<std::size_t>(x * c.Rows() + y)] = 1;
    group_.emplace_back(x, y, type);
    WalkFrom(c, x, y, type);
}

// Drops queued dice whose cells are now empty. It runs from the back so that an erase does not
// shift entries still to be checked.
void PlaySystem::PruneEmptied(ChessData& c, std::size_t first) {
    // Every group, not just the one resolving: a clear or a blast may take dice of a later drop.
    for (std::size_t g = first; g < c.piecedatas.size(); ++g) {
        auto& group = c.piecedatas[g];
        for (std::size_t i = group.size(); i > 0; --i) {
            const PieceData& p = group[i - 1];
            if (!c.Cell(p.x, p.y).has) group.erase(group.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
}

// Examines one die and takes it off the queue whether or not it merges. A false result may still
// have shortened the group, and an emptied group is left in place for the caller to remove or pass
// over. The score goes into points and the animation data into out, so the same code serves the
// live record and the copy.
bool PlaySystem::MergeStep(ChessData& c, std::size_t first, int& points, DiceMergeData& out) {
    if (first >= c.piecedatas.size()) return false;
    auto& group = c.piecedatas[first];
    // Sorted on every call because a merge can append a raised die. The lowest type goes first:
    // from a drop of 5 and 2 the 2 is examined first, and if it turns into a 3 that is examined
    // before the 5.
    for (std::size_t i = 0; i + 1 < group.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < group.size(); ++j) {
            if (ToInt(group[j].diceType) < ToInt(group[smallest].diceType)) smallest = j;
        }
        if (smallest != i) std::swap(group[i], group[smallest]);
    }
    if (group.empty()) return false;
    PieceData d = group.front();
    // A die whose cell was emptied or refilled since it was queued is no longer there to examine.
    if (!c.InGrid(d.x, d.y) || !c.Cell(d.x, d.y).has || c.Cell(d.x, d.y).diceType != d.diceType) {
        group.erase(group.begin());
        return false;
    }

    // dice_V clears its whole column and dice_H its whole row, with no group of three needed.
    if (d.diceType == DiceType::dice_V || d.diceType == DiceType::dice_H) {
        const bool column = d.diceType == DiceType::dice_V;
        out.Reset(1);
        const int length = column ? c.Rows() : c.Cols();
        for (int i = 0; i < length; ++i) {
            const int x = column ? d.x : i;
            const int y = column ? i : d.y;
            Piece& cell = c.Cell(x, y);
            if (!cell.has) continue;
            // The clearing die itself is in the line too; this test keeps it out of mergePieces,
            // since it is reported as the target.
            if (cell.diceType != d.diceType) out.mergePieces.emplace_back(x, y, cell.diceType);
            cell.has = false;
            // Only ordinary dice score here, by their face value: clearing a 2 and a 5 adds 7. The
            // type can still be read after has is cleared, as emptying a cell leaves diceType
            // alone.
            if (ToInt(cell.diceType) <= ToInt(maxDiceType)) points += ToInt(cell.diceType);
        }
        out.target = d;
        group.erase(group.begin());
        PruneEmptied(c, first);
        return true;
    }

    group.erase(group.begin());
    DiceType type = d.diceType;
    if (type == DiceType::dice_B) {
        bool found = false;
        // Tried from the highest type down, so a dice_B touching two 3s and two 5s merges as a 5.
        // The loop stops at the first match, which leaves that walk in group_ for the code below.
        // Without a match the die stays on the board as it is.
        for (int t = ToInt(maxDiceType); t >= 1 && !found; --t) {
            WalkGroup(c, d.x, d.y, static_cast<DiceType>(t));
            if (group_.size() >= 3) {
                type = static_cast<DiceType>(t);
                found = true;
            }
        }
        if (!found) return false;
    } else {
        WalkGroup(c, d.x, d.y, type);
        if (group_.size() < 3) return false;
    }

    out.Reset(0);
    // Three 4s add 12 points. A dice_B in the group counts as the merged type.
    points += static_cast<int>(group_.size()) * ToInt(type);
    // The target keeps the type that was merged, not the raised one; DoCompound relies on this to
    // recognise a merge of maxDiceType.
    out.target = PieceData(d.x, d.y, type);
    // Starts at 1 because group_[0] is the die that stays. mergePieces therefore holds one die
    // fewer than the group, and the reward countdown adds it back.
    for (std::size_t i = 1; i < group_.size(); ++i) {
        c.Cell(group_[i].x, group_[i].y).has = false;
        out.mergePieces.push_back(group_[i]);
    }
    // Below the top type the surviving die goes up by one, so three 4s leave a 5 that can merge
    // further.
    if (ToInt(type) < ToInt(maxDiceType)) {
        const auto next = static_cast<DiceType>(ToInt(type) + 1);
        d.diceType = next;
        c.Cell(d.x, d.y).diceType = next;
        const bool queued = std::any_of(group.begin(), group.end(), [next](const PieceData& p) { return p.diceType == next; });
        if (!queued) group.push_back(d);
    } else {
        // A group of the top type has nothing to rise to, so it blasts the 3 by 3 block around the
        // target, the target included. Cells outside the grid are skipped, and group members were
        // emptied above, so bombPieces lists only the other dice hit. These add no points.
        for (int i = d.x - 1; i <= d.x + 1; ++i) {
            for (int j = d.y - 1; j <= d.y + 1; ++j) {
                if (!c.InGrid(i, j)) continue;
                Piece& cell = c.Cell(i, j);
                if (!cell.has) continue;
                cell.has = false;
                if (i != d.x || j != d.y) out.bombPieces.emplace_back(i, j, cell.diceType);
            }
        }
    }
    PruneEmptied(c, first);
    return true;
}

// Ends because each step takes an entry off the queue, and an entry is added back only after a
// merge that emptied at least two cells. A step that changes the grid leaves a free cell, so a
// result of 0 can only mean that nothing merged. Points are dropped, and the live record is not
// touched.
int PlaySystem::LookAhead(bool all) {
    if (!chess_) return 0;
    // Finished groups stay in the copy, passed over, so the next copy reuses their storage.
    lookCopy_ = *chess_;
    int result = 0;
    int points = 0;
    std::size_t first = 0;
    while (first < lookCopy_.piecedatas.size()) {
        if (MergeStep(lookCopy_, first, points, lookRecord_)) {
            result = LongestGap(lookCopy_);
            if (!all) return result;
        }
        if (lookCopy_.piecedatas[first].empty()) ++first;
    }
    return result;
}

void PlaySystem::PushGroup(const std::vector<PieceData>& dice) {
    std::vector<PieceData> group;
    if (!spareGroups_.empty()) {
        group = std::move(spareGroups_.back());
        spareGroups_.pop_back();
    }
    // assign keeps the capacity of a recycled vector, so a spare that is large enough needs no new
    // storage.
    group.assign(dice.begin(), dice.end());
    chess_->piecedatas.push_back(std::move(group));
}

// Needs a non-empty queue. The front group is moved to the spares before its slot is erased, and
// clear keeps its capacity for the next PushGroup.
void PlaySystem::PopGroup() {
    auto& groups = chess_->piecedatas;
    spareGroups_.push_back(std::move(groups.front()));
    spareGroups_.back().clear();
    groups.erase(groups.begin());
}

// ---- resolve step

bool PlaySystem::DoCompound() {
    if (!chess_) return false;
    ChessData& c = *chess_;
    const auto& common = CommonVOStatic::values();
    int points = 0;
    const bool merged = MergeStep(c, 0, points, record_);

    // A full board ends the game only once the queue is empty, since a pending merge could still
    // free cells. FullBoardClear empties the cells at once, so a following call finds gaps and
    // does not start a second clear.
    if (!merged && c.piecedatas.empty() && LongestGap(c) == 0) {
        FullBoardClear();
        return false;
    }

    // Only ordinary merges count towards the streak and the merge total; row and column clears
    // have style 1.
    if (merged && record_.style == 0) {
        c.mergeCnt += 1;
        c.elimination += 1;
        // The first merge of a streak earns no bonus. The second takes Eliminate[0], the third
        // Eliminate[1], and longer streaks stay at the last entry: with four entries, a streak of
        // 7 gives min(5, 3) = 3. An index of -1 marks a merge without a bonus.
        if (c.elimination >= 2 && !common.Eliminate.empty()) {
            record_.eliminateIndex = std::min(c.elimination - 2, static_cast<int>(common.Eliminate.size()) - 1);
            points += common.Eliminate[static_cast<std::size_t>(record_.eliminateIndex)];
        } else {
            record_.eliminateIndex = -1;
        }
        LogUtil::LogFormat("连续消除次数:{0},消除次数:{1},{2},{3}", c.elimination, c.mergeCnt, popupCooldownEnd_, Now());
        // Either counter can trigger the popup, but not again until PopUpCooling has passed since
        // the last one.
        if (Now() > popupCooldownEnd_ &&
            (IsMultiple(c.elimination, common.ContinuousMergeTimes) || IsMultiple(c.mergeCnt, common.MergeTimes))) {
            popupCooldownEnd_ = Now() + static_cast<float>(common.PopUpCooling);
            record_.showPopup = true;
        }
    }

    if (!c.piecedatas.empty()) {
        // One mark per examined die of the current drop. When its group is used up, the streak
        // survives if any mark is 1, and a row or column clear counts as one. It falls to 0 only
        // after a drop that changed nothing, so a streak can run over several drops.
        c.oncePushDataMerge.push_back(merged ? 1 : 0);
        if (c.piecedatas.front().empty()) {
            PopGroup();
            const bool any = std::find(c.oncePushDataMerge.begin(), c.oncePushDataMerge.end(), 1) != c.oncePushDataMerge.end();
            if (!any) c.elimination = 0;
            c.oncePushDataMerge.clear();
        }
    }

    c.score += points;
    if (!c.piecedatas.empty()) Save();
    if (!merged) return false;

    LogUtil::LogFormat("得到加分值:{0}", points);
    // True for line clears and for merges of the top type. Three 6s that become a 7 do not count,
    // because the target still says 6.
    specialAnimPlaying_ = record_.style == 1 || record_.target.diceType == maxDiceType;
    LogUtil::LogFormat("播放特殊动画中!{0}", Now());

    // Packed beside `this` into the completion's own small storage, so handing it over allocates nothing.
    struct Step {
        std::int32_t mergedCount;
        std::int16_t style;
        bool showPopup;
    };
    // Copied out because record_ is scratch that the next step overwrites, possibly before the
    // animation reports back.
    const Step step{static_cast<std::int32_t>(record_.mergePieces.size()), static_cast<std::int16_t>(record_.style),
                    record_.showPopup};
    auto complete = [this] {
        if (chess_ && world_.dicesEny != nullptr) world_.dicesEny->ShowBoard(chess_->pieces);
    };
    // The score itself was added above; this part announces it and moves the reward countdown when
    // the animation asks for it.
    auto scoreChange = [this, step] {
        const int style = step.style;
        const int mergedCount = step.mergedCount;
        if (!chess_) return;
        if (style == 0 && step.showPopup) {
            Port<PlayPort>::Get().OpenMergeReward();
        }
        LogUtil::LogFormat("分值变化:{0}", chess_->score);
        UpdateHighScore();
        if (style == 0 && chess_->rewardScore > 0) {
            // A group of four has three merged pieces and takes 4 off, so a countdown of 10 falls
            // to 6. It stops at 0, which is the state IsRewardReady and OnUseItem look for.
            chess_->rewardScore = std::max(0, chess_->rewardScore - (mergedCount + 1));
            GameDispatcher::Instance().Dispatch(GameMsg::RewardScoreChanged, std::any(chess_->rewardScore));
            Save();
        }
    };
    if (world_.animSys != nullptr) {
        world_.animSys->PlayMergeAnim(record_, std::move(complete), std::move(scoreChange));
    } else {
        scoreChange();
        complete();
    }
    return true;
}

// Needs a live record. The cells are emptied straight away, while score and countdown change only
// in the completion, which is why count and points are captured by value.
void PlaySystem::FullBoardClear() {
    ChessData& c = *chess_;
    int points = 0;
    std::vector<PieceData>& cleared = cleared_;
    cleared.clear();
    for (int y = c.Rows() - 1; y >= 0; --y) {
        for (int x = 0; x < c.Cols(); ++x) {
            Piece& cell = c.Cell(x, y);
            if (!cell.has) continue;
            points += ToInt(cell.diceType);
            cell.has = false;
            cleared.emplace_back(x, y, cell.diceType);
        }
    }
    boardClearing_ = true;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTopCover);
    if (world_.dicesEny != nullptr) world_.dicesEny->ShowBoard(c.pieces);
    const int count = static_cast<int>(cleared.size());
    auto complete = [this, count, points] {
        if (!chess_) return;
        chess_->rewardScore = std::max(0, chess_->rewardScore - count);
        GameDispatcher::Instance().Dispatch(GameMsg::RewardScoreChanged, std::any(chess_->rewardScore));
        chess_->score += points;
        LogUtil::LogFormat("棋子合成加分:{0},{1}", points, Now());
        UpdateHighScore();
        // The handle is kept so that Dispose can cancel the wait. The callback clears it first, so
        // a later Dispose does not try to stop a call that has already run.
        gameOverCall_ = DelayCallMgr::Instance()->DelayCall(1.1f, DelayCallMgr::Action::FromLambda([this] {
            gameOverCall_ = {};
            GameOver();
        }));
    };
    if (world_.animSys != nullptr) {
        world_.animSys->GameOver(cleared, std::move(complete));
    } else {
        complete();
    }
}

void PlaySystem::GameOver() {
    GameOverData data;
    // Read before ResetScore, which sets the score to 0; taken later, the game over screen would
    // show 0.
    data.nowScore = chess_ ? chess_->score : 0;
    data.highScore = Port<PlayPort>::Get().HighScore();
    boardClearing_ = false;
    // Counterpart of the ShowTopCover sent by FullBoardClear.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideTopCover);
    RefreshAll();
    ResetScore();
    chess_ = ChessData();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameOverUI, std::any(data));
}

// The stored high score follows every gain, but the record animation plays at most once per game
// and not when the stored value was 0. With 120 stored, reaching 125 stores it and plays; 130
// later only stores. ScoreChanged goes out in either case.
void PlaySystem::UpdateHighScore() {
    if (!chess_) return;
    const int stored = Port<PlayPort>::Get().HighScore();
    if (chess_->score > stored) {
        Port<PlayPort>::Get().SetHighScore(chess_->score);
        if (!chess_->isNewRecord) {
            chess_->isNewRecord = true;
            if (stored != 0 && world_.animSys != nullptr) world_.animSys->NoReward();
        }
    }
    GameDispatcher::Instance().Dispatch(GameMsg::ScoreChanged, std::any(chess_->score));
}

// ---- placing and turning

void PlaySystem::PlacePieces(const std::vector<PieceData>& list) {
    if (!chess_) return;
    ChessData& c = *chess_;
    // The whole list is checked before anything is written, so a refused drop leaves the record as
    // it was and the dice only fly back.
    bool refused = list.empty();
    for (std::size_t i = 0; i < list.size() && !refused; ++i) {
        const PieceData& p = list[i];
        refused = !c.InGrid(p.x, p.y) || c.Cell(p.x, p.y).has;
        // Two dice on one cell would overwrite the first.
        for (std::size_t j = 0; j < i && !refused; ++j) refused = list[j].Equals(p);
    }
    if (refused) {
        PlaySound("diceBack");
        const int count = c.nowPieceCnt();
        const int state = c.nowPieceState;
        if (world_.animSys != nullptr) {
            world_.animSys->DiceBack(count, state, [this] { ShowNow(); });
        } else {
            ShowNow();
        }
        return;
    }

    for (const PieceData& p : list) {
        Piece& cell = c.Cell(p.x, p.y);
        cell.has = true;
        cell.diceType = p.diceType;
        if (world_.dicesEny != nullptr) world_.dicesEny->ShowBoardDice(p.x, p.y, p.diceType);
    }
    // Queued before the forecast below, because LookAhead works from the queue and would otherwise
    // miss the dice just dropped.
    PushGroup(list);

    const int longest = LongestGap(c);
    const int gap = longest < 2 ? 1 : longest;
    const int nextCount = c.nextPrieceCnt();
    // The next set is split only if it fits neither now nor after the pending merges. With a next
    // set of 2, a gap of 1 and a forecast of 1, one die moves up and one stays. The forecast runs
    // only when the first test fails to find room.
    const bool split = gap < nextCount && LookAhead(true) < nextCount;
    if (split) {
        LogUtil::LogFormat("单个骰子:{0},{1},{2}", nextCount, gap, LookAhead(false));
        // Copied before dice leave nextPiece, as the shake animation shows the set as it was.
        oldNext_ = c.nextPiece;
        for (Piece& p : c.nowPiece) p.has = false;
        ShowNow();
        int moved = 0;
        // Takes dice from the last slot backwards into the first free slots, at most gap of them.
        // Nothing new is drawn, so the rest of the set stays as the next one.
        for (std::size_t i = c.nextPiece.size(); i > 0 && moved < gap; --i) {
            Piece& from = c.nextPiece[i - 1];
            if (!from.has) continue;
            auto free = std::find_if(c.nowPiece.begin(), c.nowPiece.end(), [](const Piece& p) { return !p.has; });
            if (free == c.nowPiece.end()) break;
            free->diceType = from.diceType;
            free->has = true;
            from.has = false;
            ++moved;
        }
    } else {
        for (std::size_t i = 0; i < c.nowPiece.size(); ++i) {
            c.nowPiece[i] = i < c.nextPiece.size() ? c.nextPiece[i] : Piece{};
        }
        std::array<DiceType, kMaxWeightedTypes> drawn{};
        // Drawn after the drop is on the grid, so gap and highest type include the new dice,
        // though not the merges still pending.
        const auto drawnCount = static_cast<std::size_t>(DrawSetInto(c, drawn));
        LogUtil::LogFormat("下一个棋子随机数量:{0}", drawnCount);
        for (std::size_t i = 0; i < c.nextPiece.size(); ++i) {
            if (i < drawnCount) {
                c.nextPiece[i].diceType = drawn[i];
                c.nextPiece[i].has = true;
            } else {
                c.nextPiece[i].has = false;
            }
        }
    }
    PlaySound("pushDice01");
    PlaySound("pushDice02");
    // Each placed die is worth one point, whatever its type.
    c.score += static_cast<int>(list.size());
    LogUtil::LogFormat("棋子放置加分:{0},{1}", list.size(), Now());
    c.nowPieceState = 0;

    // Runs after the next set is shown and reads the record at that time, not at the time of the
    // drop.
    auto flyToNow = [this] {
        if (!chess_) return;
        if (world_.animSys != nullptr) {
            world_.animSys->FlyDiceToNowDice(chess_->nowPiece, chess_->nowPieceCnt(), 0, [this] { ShowNow(); });
        } else {
            ShowNow();
        }
    };
    if (split) {
        PlaySound("split");
        if (world_.animSys != nullptr) {
            world_.animSys->PlayNextDiceShake(oldNext_, [this, flyToNow] {
                ShowNext();
                flyToNow();
            });
        } else {
            ShowNext();
            flyToNow();
        }
    } else {
        ShowNext();
        flyToNow();
    }
    UpdateHighScore();
    Save();
}

void PlaySystem::OnControlPanelClick() {
    if (!chess_) return;
    ChessData& c = *chess_;
    // Cycles through 0, 1, 2, 3 and back to 0. The state changes at once, and ShowNow draws it
    // when the turn animation is done.
    c.nowPieceState = (c.nowPieceState + 1) % 4;
    std::vector<engine::Vector3> positions;
    if (world_.dicesEny != nullptr) positions = world_.dicesEny->GetRotatePositions(c.nowPieceCnt(), c.nowPieceState);
    PlaySound("diceRotate");
    if (world_.animSys != nullptr) {
        world_.animSys->RotateDices(positions, [this] { ShowNow(); });
    } else {
        ShowNow();
    }
}

// ---- games, saves and items

bool PlaySystem::HasSavedGame() const { return PrefsUtil::HasKey(PrefsKey_ChessData); }

std::optional<ChessData> PlaySystem::LoadSavedGame() const {
    if (!HasSavedGame()) return std::nullopt;
    const std::string text = PrefsUtil::ReadString(PrefsKey_ChessData);
    std::optional<ChessData> record = ChessData::FromSaveJson(text);
    std::string fault;
    if (!record) {
        fault = "it does not read as a game";
    } else {
        const auto& common = CommonVOStatic::values();
        // The grid size comes from the table, so a game stored under other dimensions is rejected
        // here. An empty fault means the record fits.
        fault = record->CheckShape(common.chess_col, common.chess_row);
    }
    if (!fault.empty()) {
        // A stored game that cannot be played is dropped, so the next start is not refused again.
        LogUtil::LogError(std::string("[PlaySystem]LoadSavedGame: stored game deleted, ").append(fault));
        PrefsUtil::DeleteKey(PrefsKey_ChessData);
        return std::nullopt;
    }
    return record;
}

void PlaySystem::SetChess(ChessData record) {
    chess_ = std::move(record);
    RefreshAll();
}

void PlaySystem::StartSavedOrNewGame() {
    if (std::optional<ChessData> stored = LoadSavedGame()) {
        // A record without a version counts as a different version.
        if (stored->dataVer && *stored->dataVer == CommonVOStatic::values().playDataVer) {
            SetChess(std::move(*stored));
            return;
        }
        LogUtil::LogWarning(std::string("[PlaySystem]StartSavedOrNewGame: stored game of play data ")
                                .append(stored->dataVer.value_or(""))
                                .append(" discarded"));
        PrefsUtil::DeleteKey(PrefsKey_ChessData);
    }
    OnNewGame({});
}

void PlaySystem::OnNewGame(const std::any& arg) {
    specialAnimPlaying_ = false;
    // Runs before the new record is taken over, so a game handed in keeps its own score;
    // afterwards it would be zeroed. It also removes the stored game.
    ResetScore();
    // The pointer form of any_cast gives null for an empty or different argument instead of
    // throwing, which leads to a freshly drawn game.
    if (const auto* given = std::any_cast<ChessData>(&arg)) {
        chess_ = *given;
    } else {
        chess_ = ChessData(CommonVOStatic::values().playDataVer);
        for (auto* set : {&chess_->nowPiece, &chess_->nextPiece}) {
            // Both sets are drawn from the same grid state, since filling nowPiece changes no
            // cell.
            const std::vector<DiceType> drawn = DrawSet(*chess_);
            for (std::size_t i = 0; i < drawn.size() && i < set->size(); ++i) {
                (*set)[i].diceType = drawn[i];
                (*set)[i].has = true;
            }
        }
    }
    RefreshAll();
}

void PlaySystem::ResetScore() {
    if (chess_) {
        chess_->score = 0;
        chess_->rewardScore = CommonVOStatic::values().scoreReward;
    }
    // Before any game was adopted the stored one goes too.
    PrefsUtil::DeleteKey(PrefsKey_ChessData);
}

// Works only once the countdown has reached 0, and using the item restarts it at scoreReward. The
// current set becomes a single die of the requested type; the next set is untouched.
void PlaySystem::OnUseItem(const std::any& arg) {
    if (!chess_ || chess_->rewardScore > 0) return;
    DiceType type{};
    // The type may arrive as DiceType or as int. Any other argument leaves it at zero, which goes
    // through the same check as the rest.
    if (const auto* t = std::any_cast<DiceType>(&arg)) {
        type = *t;
    } else if (const auto* i = std::any_cast<int>(&arg)) {
        type = static_cast<DiceType>(*i);
    }
    if (!IsKnownDiceType(type)) {
        LogUtil::LogError(Format("[PlaySystem]OnUseItem: no dice type {0}", ToInt(type)));
        return;
    }
    ChessData& c = *chess_;
    c.rewardScore = CommonVOStatic::values().scoreReward;
    GameDispatcher::Instance().Dispatch(GameMsg::RewardScoreChanged, std::any(c.rewardScore));
    for (std::size_t i = 0; i < c.nowPiece.size(); ++i) {
        c.nowPiece[i].has = i == 0;
        if (i == 0) c.nowPiece[i].diceType = type;
    }
    ShowNow();
    GameDispatcher::Instance().Dispatch(GameMsg::RewardScoreChanged);
    Save();
}

// Swaps the current set for one die like OnUseItem, but leaves the countdown alone and does not
// save.
void PlaySystem::SetNowDice(DiceType type) {
    if (!chess_ || chess_->nowPiece.empty()) return;
    ChessData& c = *chess_;
    for (std::size_t i = 0; i < c.nowPiece.size(); ++i) {
        c.nowPiece[i].has = i == 0;
        if (i == 0) c.nowPiece[i].diceType = type;
    }
    if (world_.animSys != nullptr) {
        world_.animSys->FlyDiceToNowDice(c.nowPiece, c.nowPieceCnt(), c.nowPieceState, [this] { ShowNow(); });
    } else {
        ShowNow();
    }
}

int PlaySystem::GetScore() const { return chess_ ? chess_->score : 0; }

// Without a game it reports the full countdown, the same value ResetScore gives a live one.
int PlaySystem::GetRewardScore() const { return chess_ ? chess_->rewardScore : CommonVOStatic::values().scoreReward; }

bool PlaySystem::IsRewardReady() const { return chess_ && chess_->rewardScore <= 0; }

// The messages are sent even when there is no game or no board view, so listeners for the score
// are still told.
void PlaySystem::RefreshAll() {
    if (chess_ && world_.dicesEny != nullptr) {
        ShowNext();
        ShowNow();
        world_.dicesEny->ShowBoard(chess_->pieces);
    }
    GameDispatcher::Instance().Dispatch(GameMsg::ScoreChanged);
    GameDispatcher::Instance().Dispatch(GameMsg::RewardScoreChanged);
}

void PlaySystem::Save() {
    if (!chess_) return;
    chess_->WriteSaveJson(saveText_);
    PrefsUtil::WriteString(PrefsKey_ChessData, saveText_);
}

// Reads the record at the time of the call, so a late animation completion shows the current set
// and not the one it started with.
void PlaySystem::ShowNow() {
    if (chess_ && world_.dicesEny != nullptr) {
        world_.dicesEny->ShowNowDice(chess_->nowPiece, chess_->nowPieceCnt(), chess_->nowPieceState);
    }
}

void PlaySystem::ShowNext() {
    if (chess_ && world_.dicesEny != nullptr) world_.dicesEny->ShowNextDice(chess_->nextPiece, chess_->nextPrieceCnt());
}

void PlaySystem::RefreshGiftsVisibility(const std::any&) {
    if (world_.checkboardEny == nullptr) return;
    world_.checkboardEny->SetPayPalCardVisible(Port<PlayPort>::Get().IsGiftsOpen());
}

// Covers both visibility and text, so one call brings the whole card up to date.
void PlaySystem::RefreshPayPal(const std::any& arg) {
    RefreshGiftsVisibility(arg);
    if (world_.checkboardEny == nullptr) return;
    world_.checkboardEny->SetPayPalCardText(Port<PlayPort>::Get().FormatPayPalBalance());
}

void PlaySystem::PlaySound(std::string_view name) const {
    Port<PlayPort>::Get().PlayOnceEffect(name);
}

}  // namespace tovrane
