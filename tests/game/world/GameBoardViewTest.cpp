// The board animation on the game's own art with frames stepped by hand: the pacing of the rules,
// the turntable light, the turn queue, the merge, clear and blast sequences, the fly icons, the
// placement and game-over effects, the PayPal counter and what leaving the board stops.
#include <gtest/gtest.h>

#include <functional>

#include "framework/clock/TimeSource.h"
#include "game/play/DiceMergeData.h"
#include "game/world/FlyIconSystem.h"
#include "game/world/GameBoardView.h"
#include "platform/engine/Rendering.h"
#include "tests/game/support/WorldFixture.h"

namespace tovrane::test {
namespace {

using engine::Vector3;

// Waits are noticed only on frame boundaries, so a measured time can run over by up to 0.02 s, and
// the tolerances below leave room for that.
constexpr float kFrame = 0.02f;

// Drives the view by calling it or its messages and then stepping time by hand. StartMerge hands
// the view two callbacks that count into completes_ and scoreChanges_, so a test can tell both
// when each one fired and that it did not fire twice.
class GameBoardViewTest : public WorldFixture {
protected:
    // Calls GameTablesFixture::SetUp directly, because the world is made here with its own two
    // reward rows. A merge into dice_2 pays 0.5 and one into dice_3 pays 0.25, while dice_1,
    // dice_5 and dice_7 have no row, which lets a test choose whether a merge pays by choosing its
    // die.
    void SetUp() override {
        GameTablesFixture::SetUp();
        MakeWorld("", {}, R"({"id":2,"diceType":2,"ppCardValue":0.5},{"id":3,"diceType":3,"ppCardValue":0.25})");
        port_.giftsOpen = true;
    }
    GameBoardView& view() { return world_->animSys(); }
    static float Now() { return TimeSource::ScaledTime(); }

    // Steps frames until `done` holds; the seconds it took, or a negative value past `limit`.
    float TimeUntil(const std::function<bool()>& done, float limit = 8) {
        // The condition is tested before the first step, so one that already holds gives exactly 0
        // and runs no frame.
        const float start = Now();
        while (!done()) {
            // The negative result fails every EXPECT_NEAR and EXPECT_GT it is passed to, so an
            // effect that never ends shows up as a failed check and not as a hang.
            if (Now() - start > limit) return -1;
            Step(kFrame);
        }
        return Now() - start;
    }
    // Runs whole frames until the time is reached. The 1e-4 slack keeps float rounding from adding
    // a frame to an exact multiple: 0.1 s is 5 frames. Other lengths round up, so 0.25 s runs 13
    // frames, or 0.26 s.
    void RunFor(float seconds) {
        const float end = Now() + seconds;
        while (Now() < end - 1e-4f) Step(kFrame);
    }

    // The target is the centre cell (2, 2), so callers place the merging and bombed pieces on the
    // cells next to it. The constructor gets 0 here, while the line clears below pass 1.
    static DiceMergeData Merge(DiceType type, std::vector<PieceData> merged, std::vector<PieceData> bombs = {}) {
        DiceMergeData d(0);
        d.target = PieceData{2, 2, type};
        d.mergePieces = std::move(merged);
        d.bombPieces = std::move(bombs);
        return d;
    }
    // Starts a merge on an empty board; counts the completions and score changes it makes.
    void StartMerge(const DiceMergeData& data) {
        Play({"....."}, {DiceType::dice_1});
        view().PlayMergeAnim(data, [this] { ++completes_; }, [this] { ++scoreChanges_; });
    }
    // Goes up when the pieces have met, which for a line clear is inside the call itself. The
    // score change follows later in both kinds of step.
    int completes_ = 0;
    int scoreChanges_ = 0;
};

// Dropping a third 1 beside the pair gives the rules something to merge. The test then holds the
// two gates shut in turn, first busy and then idleUntil, and the pair must survive each wait.
TEST_F(GameBoardViewTest, ThePumpResolvesOnlyWhenNotBusyAndHalfASecondAfterTheLastEffect) {
    Play({"11...", ".....", ".....", ".....", "....."}, {DiceType::dice_1});
    view().busy = true;
    // The drag ends below the cell by the lift offset, so that the lifted die, and not the
    // pointer, arrives on cell (2, 0).
    Drag(scene().GetNowPosition(), dice().CellPosition(2, 0) - dice().GetLiftOffset());
    ASSERT_TRUE(play().chess()->Cell(2, 0).has);
    RunFor(2);
    EXPECT_TRUE(play().chess()->Cell(0, 0).has) << "no step while busy";
    view().busy = false;
    // Set before another frame runs, so no step can slip in between busy clearing and the new
    // wait. The checks fall at 0.4 s and 0.6 s, on either side of the half second.
    view().idleUntil = Now() + 0.5f;
    RunFor(0.4f);
    EXPECT_TRUE(play().chess()->Cell(0, 0).has) << "no step before idleUntil";
    RunFor(0.2f);
    EXPECT_FALSE(play().chess()->Cell(0, 0).has);
    EXPECT_TRUE(view().busy) << "the merge it started is playing";
}

TEST_F(GameBoardViewTest, NothingIsPumpedWhileTheBoardIsNotRunning) {
    Play({"11...", ".....", ".....", ".....", "....."}, {DiceType::dice_1});
    Drag(scene().GetNowPosition(), dice().CellPosition(2, 0) - dice().GetLiftOffset());
    // The drop is already on the board, so a step is due. The 2 s that follow are far longer than
    // the usual half-second wait, which leaves the hidden board as the reason nothing merges.
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    RunFor(2);
    EXPECT_TRUE(play().chess()->Cell(0, 0).has);
}

TEST_F(GameBoardViewTest, TheTurntableLightSweepsHalfATurnEveryFiveSecondsFromFiveSecondsAfterInit) {
    Play({"....."}, {DiceType::dice_1});
    engine::GameObject* light = scene().NodeObject(BoardSceneView::Node::TurntableLight);
    ASSERT_NE(light, nullptr);
    // Maps the 0 to 360 reading to a signed angle, so a clockwise quarter turn reads as -90 and
    // not 270.
    const auto roll = [light] {
        float z = light->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    EXPECT_NEAR(view().arrowNextTime - Now(), 5, 0.05f);
    RunFor(4.9f);
    EXPECT_NEAR(roll(), 0, 1e-3f);
    // 0.1 s finishes the wait and 0.5 s reaches the middle of the sweep. The extra frame allows
    // for a start noticed one frame late. At half a turn a second a frame is 3.6 degrees, which
    // the tolerance of 5 covers.
    RunFor(0.1f + 0.5f + kFrame);
    EXPECT_NEAR(roll(), -90, 5);
    RunFor(0.6f);
    // Half a turn may read as 180 or -180, so only the size is compared.
    EXPECT_NEAR(std::abs(roll()), 180, 1);
    const float next = view().arrowNextTime;
    RunFor(next - Now() + 0.5f + kFrame);
    EXPECT_NEAR(roll(), -90, 5) << "the next sweep starts again from 0";
}

TEST_F(GameBoardViewTest, TurnsRunInRequestOrderAndFewerThanTwoVisibleDiceCompleteAtOnce) {
    Play({"....."}, {DiceType::dice_3, DiceType::dice_5});
    std::vector<int> order;
    const auto positions = dice().GetRotatePositions(2, 1);
    view().RotateDices(positions, [&order] { order.push_back(1); });
    view().RotateDices(dice().GetRotatePositions(2, 2), [&order] { order.push_back(2); });
    EXPECT_TRUE(view().IsRotating());
    // The first turn is already running and is not counted, so the queue holds just the second.
    EXPECT_EQ(view().rotateQueueSize(), 1u);
    // One turn fits in 0.25 s, so each wait lets exactly one callback through and shows that the
    // turns do not overlap.
    RunFor(0.25f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    RunFor(0.25f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(view().IsRotating());

    dice().ShowNowDice({Piece{true, DiceType::dice_3}}, 1, 0);
    int single = 0;
    view().RotateDices(dice().GetRotatePositions(1, 0), [&single] { ++single; });
    // No frame has run since the request: with a single die the callback fires before RotateDices
    // returns.
    EXPECT_EQ(single, 1);
    EXPECT_FALSE(view().IsRotating());

    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    int dropped = 0;
    // A request made while the board is hidden is dropped together with its callback, so a caller
    // cannot count on being told of the end.
    view().RotateDices(positions, [&dropped] { ++dropped; });
    RunFor(0.5f);
    EXPECT_EQ(dropped, 0);
}

TEST_F(GameBoardViewTest, ALineClearBoomsAtHalfSpeedAndItsSpritesBlowUpAfterOnePointFourFiveSeconds) {
    Play({"....."}, {DiceType::dice_1});
    DiceMergeData d(1);
    d.target = PieceData{2, 0, DiceType::dice_H};
    d.mergePieces = {PieceData{0, 0, DiceType::dice_2}, PieceData{1, 0, DiceType::dice_3}};
    view().PlayMergeAnim(d, [this] { ++completes_; }, [this] { ++scoreChanges_; });
    EXPECT_EQ(completes_, 1) << "complete runs at once";
    EXPECT_TRUE(view().busy);
    EXPECT_EQ(port_.sounds.back(), "bomb");
    // The packaged "boom" lasts 0.6 s, so 1.2 s at time scale 0.5.
    EXPECT_NEAR(TimeUntil([this] { return scoreChanges_ == 1; }), 1.2f, 0.06f);
    EXPECT_FALSE(view().busy);
    // Busy is already clear here, yet the rules still wait: idleUntil keeps the next step back for
    // another half second.
    EXPECT_NEAR(view().idleUntil - Now(), 0.5f, 0.03f);
    // Counted from the score change at 1.2 s, so the blasts come at 1.2 + 0.25 = 1.45 s. There are
    // two, as many as the merged pieces.
    EXPECT_NEAR(TimeUntil([this] { return view().effectSkeletonCount() == 2; }), 0.25f, 0.06f);
}

TEST_F(GameBoardViewTest, AMergeBelowSevenMovesDropsTheNewDieAndWobblesItAtAChainsEnd) {
    StartMerge(Merge(DiceType::dice_1, {PieceData{1, 2, DiceType::dice_1}, PieceData{3, 2, DiceType::dice_1}}));
    // Each TimeUntil starts where the last one stopped. The three waits here add up: pieces meet
    // at 0.15 s, the score changes at about 1.0 s, and busy clears at about 1.1 s.
    EXPECT_NEAR(TimeUntil([this] { return completes_ == 1; }), 0.15f, 0.03f);
    // The new die falls 0.2 s after the moves start and lands 0.25 s later; the first flight to
    // the score bar lands 0.4 s after that, the wobble ends 0.5 s after the landing.
    EXPECT_NEAR(TimeUntil([this] { return scoreChanges_ == 1; }), 0.2f + 0.25f + 0.4f, 0.07f);
    // Unlike a line clear, a merge changes the score before it frees the rules, because the wobble
    // is still playing.
    EXPECT_TRUE(view().busy);
    EXPECT_NEAR(TimeUntil([this] { return !view().busy; }), 0.1f, 0.07f);
    EXPECT_NE(std::find(port_.sounds.begin(), port_.sounds.end(), "merge"), port_.sounds.end());
    // Finished tweens and sprites must leave the view's lists, or a later stop would act on
    // effects that are over.
    EXPECT_EQ(view().mergeTweenCount(), 0u);
    EXPECT_EQ(view().effectSpriteCount(), 0u);
}

TEST_F(GameBoardViewTest, SevensShakeSwellAndBlowUpThenTheBoardShakesBeforeTheRulesGoOn) {
    StartMerge(Merge(DiceType::dice_7, {PieceData{1, 2, DiceType::dice_7}, PieceData{3, 2, DiceType::dice_7}},
                     {PieceData{2, 1, DiceType::dice_4}, PieceData{2, 3, DiceType::dice_5}}));
    // 0.15 s wait, 0.3 s moves, three 0.4 s swells.
    EXPECT_NEAR(TimeUntil([this] { return scoreChanges_ == 1; }), 0.15f + 0.3f + 1.2f, 0.08f);
    // The count follows the two bomb pieces, not the two merged ones.
    EXPECT_EQ(view().effectSkeletonCount(), 2u) << "one blast per surrounding die";
    engine::GameObject* bg = scene().NodeObject(BoardSceneView::Node::DiceBg);
    // Read at the blast, while the board is still at rest, because the shake starts 0.2 s later.
    // Running 0.3 s then lands 0.1 s into it.
    const Vector3 home = bg->transform().localPosition();
    RunFor(0.3f);
    EXPECT_NE(bg->transform().localPosition(), home) << "the board shakes";
    EXPECT_TRUE(view().busy);
    // The wait of 0.2 s and the shake of 1.3 s are both counted from the blast, and 0.3 s of that
    // has already run, which leaves 1.2 s.
    EXPECT_NEAR(TimeUntil([this] { return !view().busy; }), 0.2f + 1.3f - 0.3f, 0.08f);
    EXPECT_EQ(view().mergeTweenCount(), 0u);
}

TEST_F(GameBoardViewTest, AMergeThatPaysFliesTheAmountAndCreditsItThroughTheBalanceFrontOnce) {
    StartMerge(Merge(DiceType::dice_2, {PieceData{1, 2, DiceType::dice_2}, PieceData{3, 2, DiceType::dice_2}}));
    // Long enough for the merge, the icon's flight and the roll of the counter, so a second credit
    // would have shown up by now.
    RunFor(4);
    ASSERT_EQ(port_.credits.size(), 1u);
    EXPECT_DOUBLE_EQ(port_.credits[0].dollars, 0.5);
    EXPECT_EQ(port_.credits[0].field, "ppCardValue");
    ASSERT_NE(port_.credits[0].row, nullptr);
    EXPECT_EQ(world_->flyIconSys().TextPoolSize(), 1u);
    EXPECT_EQ(world_->flyIconSys().IconPoolSize(FlyIconType::ppCard), 1u);
    auto* text = scene().NodeObject(BoardSceneView::Node::PPCardText)->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "$0.50");
}

// Each half removes one condition and keeps the other: first a paying die with gifts off, then
// gifts on with a die that has no row. Both merges feed the same credit list, so one check at the
// end covers them.
TEST_F(GameBoardViewTest, WithGiftsOffOrNoRewardRowNothingIsCredited) {
    port_.giftsOpen = false;
    StartMerge(Merge(DiceType::dice_2, {PieceData{1, 2, DiceType::dice_2}}));
    RunFor(4);
    port_.giftsOpen = true;
    view().PlayMergeAnim(Merge(DiceType::dice_5, {PieceData{1, 2, DiceType::dice_5}}), {}, {});
    RunFor(4);
    EXPECT_TRUE(port_.credits.empty());
    EXPECT_EQ(world_->flyIconSys().IconPoolSize(FlyIconType::ppCard), 0u);
}

// Leaving the board during a merge: the rules merged already, so the score change and the credit
// the stop cancels still run, once each, and nothing more shows.
TEST_F(GameBoardViewTest, LeavingDuringAMergeReleasesBusyAndRunsItsScoreChangeAndCreditOnce) {
    StartMerge(Merge(DiceType::dice_3, {PieceData{1, 2, DiceType::dice_3}, PieceData{3, 2, DiceType::dice_3}}));
    // Falls after the pieces meet at 0.15 s and before the new die lands at 0.6 s, so the score
    // change and the credit are both still owed.
    RunFor(0.3f);
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    EXPECT_FALSE(view().busy);
    EXPECT_EQ(scoreChanges_, 1);
    ASSERT_EQ(port_.credits.size(), 1u);
    EXPECT_DOUBLE_EQ(port_.credits[0].dollars, 0.25);
    EXPECT_EQ(view().effectSpriteCount(), 0u);
    EXPECT_EQ(view().mergeTweenCount(), 0u);
    // Gives any delayed callback that outlived the stop time to fire, which would raise a count to
    // 2.
    RunFor(4);
    EXPECT_EQ(scoreChanges_, 1);
    EXPECT_EQ(port_.credits.size(), 1u);
    EXPECT_EQ(world_->flyIconSys().IconPoolSize(FlyIconType::ppCard), 0u);
}

TEST_F(GameBoardViewTest, LeavingAfterTheIconFlewStillCreditsOnlyOnce) {
    StartMerge(Merge(DiceType::dice_3, {PieceData{1, 2, DiceType::dice_3}}));
    // Lies between the landing at 0.6 s and the score change at about 1.0 s. The icon is on its
    // way by then, and the credit must come either from its arrival or from the stop, not from
    // both.
    RunFor(0.7f);
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    RunFor(4);
    EXPECT_EQ(scoreChanges_, 1);
    EXPECT_EQ(port_.credits.size(), 1u);
}

TEST_F(GameBoardViewTest, LeavingDuringTheBoardShakeStopsIt) {
    StartMerge(Merge(DiceType::dice_7, {PieceData{1, 2, DiceType::dice_7}}, {PieceData{2, 1, DiceType::dice_4}}));
    // The blast comes at 1.65 s and the shake 0.2 s later, so this stops 0.3 s into a shake of 1.3
    // s.
    RunFor(0.15f + 0.3f + 1.2f + 0.2f + 0.3f);
    ASSERT_TRUE(view().busy);
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    EXPECT_FALSE(view().busy);
    EXPECT_EQ(view().mergeTweenCount(), 0u);
    EXPECT_EQ(view().effectSkeletonCount(), 0u);
    // The score changed at the blast already, so the stop must not run it again.
    EXPECT_EQ(scoreChanges_, 1);
}

TEST_F(GameBoardViewTest, AStepWithNothingToPlayNeverLeavesBusySet) {
    // Sevens with no merge pieces: nothing moves, so nothing would report the sprites met.
    StartMerge(Merge(DiceType::dice_7, {}));
    // Above 0 demands two things: busy was set when the wait began, which would otherwise give 0,
    // and it cleared within the limit, which would otherwise give -1.
    EXPECT_GT(TimeUntil([this] { return !view().busy; }), 0);
    EXPECT_EQ(scoreChanges_, 1);

    // A clear whose skeleton lacks its animation ends at once.
    view().boomAnimName = "missing";
    DiceMergeData clear(1);
    clear.target = PieceData{0, 0, DiceType::dice_V};
    int changed = 0;
    view().PlayMergeAnim(clear, {}, [&changed] { ++changed; });
    // No frame runs between the call and this check, so the step ended inside PlayMergeAnim. The
    // empty complete callback must be tolerated as well.
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(view().busy);

    int landed = 0;
    // With no sprites, or only empty pieces as in the placement below, no flight can land to
    // report the end, so the callback has to run at once or its caller would wait forever.
    view().FlyDices({}, [&landed] { ++landed; }, 0.1f);
    EXPECT_EQ(landed, 1);
    int placed = 0;
    view().FlyDiceToNowDice({Piece{}, Piece{}}, 0, 0, [&placed] { ++placed; });
    EXPECT_EQ(placed, 1);
}

TEST_F(GameBoardViewTest, FlightsToTheScoreBarCompleteWhenTheFirstLands) {
    Play({"....."}, {DiceType::dice_1});
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    for (int x = 0; x < 4; ++x) sprites.emplace_back(dice().GetAnimDice(x, 0, DiceType::dice_2));
    int landed = 0;
    view().FlyDices(sprites, [&landed] { ++landed; }, 0.1f);
    EXPECT_NEAR(TimeUntil([&landed] { return landed == 1; }), 0.4f, 0.05f);
    // Accepts either end of the row, so the check does not depend on which sprite lands first.
    EXPECT_TRUE(sprites.back()->gameObject()->activeSelf() || sprites.front()->gameObject()->activeSelf())
        << "the others still fly";
    RunFor(0.5f);
    // Four sprites land but the callback runs for the first one only.
    EXPECT_EQ(landed, 1);
    // The sprites are switched off, not destroyed, so the handles can still be read here.
    for (const auto& s : sprites) EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(GameBoardViewTest, PlacementAndSnapBackCompleteAtTheirLastDie) {
    Play({"....."}, {DiceType::dice_3, DiceType::dice_5});
    int placed = 0;
    view().FlyDiceToNowDice({Piece{true, DiceType::dice_3}, Piece{true, DiceType::dice_5}}, 2, 0, [&placed] { ++placed; });
    EXPECT_EQ(view().flySpriteCount(), 2u);
    // The callback waits for the second die, 0.1 s past the 0.5 s, and both sprites have left the
    // list by then.
    EXPECT_NEAR(TimeUntil([&placed] { return placed == 1; }), 0.5f + 0.1f, 0.05f);
    EXPECT_EQ(view().flySpriteCount(), 0u);

    dice().ShowNowDice({Piece{true, DiceType::dice_3}, Piece{true, DiceType::dice_5}}, 2, 0);
    int back = 0;
    view().DiceBack(2, 0, [&back] { ++back; });
    EXPECT_NEAR(TimeUntil([&back] { return back == 1; }), 0.06f, 0.03f);
    // Time for the other die to settle, which must not call back again.
    RunFor(0.2f);
    EXPECT_EQ(back, 1);
}

TEST_F(GameBoardViewTest, GameOverShowsTheBannerThenFreesTheRulesWhenTheFirstDieLands) {
    Play({"....."}, {DiceType::dice_1});
    int done = 0;
    view().GameOver({PieceData{0, 0, DiceType::dice_1}, PieceData{1, 0, DiceType::dice_2}}, [&done] { ++done; });
    EXPECT_TRUE(view().busy);
    EXPECT_TRUE(scene().NodeObject(BoardSceneView::Node::BackBg)->activeSelf());
    // The banner takes 2.2 s and the first die lands 0.4 s later. The second die does not hold up
    // the callback or the release of busy.
    EXPECT_NEAR(TimeUntil([&done] { return done == 1; }), 2.2f + 0.4f, 0.08f);
    EXPECT_FALSE(view().busy);
    EXPECT_FALSE(scene().NodeObject(BoardSceneView::Node::BackBg)->activeSelf());
    EXPECT_EQ(port_.sounds.front(), "gameover");
}

TEST_F(GameBoardViewTest, PayPalIconsCompleteOnceAfterTheLastLands) {
    Play({"....."}, {DiceType::dice_1});
    int one = 0, five = 0;
    world_->flyIconSys().FlyPPCardIcon(Vector3{100, 100, 0}, [&one] { ++one; }, 1);
    EXPECT_NEAR(TimeUntil([&one] { return one == 1; }), 1.4f, 0.06f);
    // Four gaps of 0.1 s between five icons put the last landing at 1.4 + 0.4 = 1.8 s.
    world_->flyIconSys().FlyPPCardIcon(Vector3{100, 100, 0}, [&five] { ++five; }, 5);
    // Each of the five 0.1 s waits resumes on a frame boundary, so a frame each may be added.
    EXPECT_NEAR(TimeUntil([&five] { return five == 1; }), 1.8f, 5 * kFrame + 0.03f);
    RunFor(1);
    EXPECT_EQ(five, 1);
    // Six icons flew in all, but the pool holds five, since the one from the first flight was free
    // again.
    EXPECT_EQ(world_->flyIconSys().IconPoolSize(FlyIconType::ppCard), 5u) << "the first icon is reused";
}

TEST_F(GameBoardViewTest, ASecondPayPalWinJumpsTheFirstRollToItsTargetAndRollsOnToTheSum) {
    Play({"....."}, {DiceType::dice_1});
    port_.cash = 1;
    engine::GameObject* node = scene().NodeObject(BoardSceneView::Node::PPCardText);
    auto* text = node->GetComponent<engine::TextMesh>();
    // Position and layer are kept from before the roll, so the end can be checked against them:
    // the node has to come back exactly as it was.
    const Vector3 home = node->transform().position();
    const int layer = node->layer();
    std::vector<std::string> ends;
    // The text is copied as the callback runs, so ends shows what the counter read at that moment
    // and not its final value.
    view().PPCardValueChange(0.5, [&] { ends.push_back(text->text); }, 0);
    EXPECT_EQ(text->text, "$1.00");
    RunFor(0.1f);
    view().PPCardValueChange(0.25, [&] { ends.push_back(text->text); }, 0);
    // The first callback runs inside the second call, with the counter already at its target of
    // 1.00 + 0.50. The second roll goes on from there to 1.75, so neither win is lost.
    EXPECT_EQ(ends, (std::vector<std::string>{"$1.50"}));
    EXPECT_EQ(text->text, "$1.50");
    RunFor(1);
    EXPECT_EQ(ends, (std::vector<std::string>{"$1.50", "$1.75"}));
    EXPECT_EQ(node->transform().position(), home);
    EXPECT_EQ(node->layer(), layer);
    EXPECT_EQ(node->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(text->sortingOrder, 30);
}

TEST_F(GameBoardViewTest, TheAmountTextRisesAndFadesOverTwoSeconds) {
    Play({"....."}, {DiceType::dice_1});
    world_->flyIconSys().FlyScore(Vector3{100, 100, 0}, 0.5);
    engine::TextMesh* text = world_->flyIconSys().GetScoreText();
    text->gameObject()->SetActive(false);  // the pool hands out a second one; the first still rises
    ASSERT_EQ(world_->flyIconSys().TextPoolSize(), 2u);
    RunFor(1);
    auto* first = scene().NodeObject(BoardSceneView::Node::IconRoot)->GetComponentInChildren<engine::TextMesh>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "+$0.50");
    // The text started at y 100. Halfway through its two seconds it has risen 1.2 and its alpha is
    // down to a half.
    EXPECT_NEAR(first->transform().position().y, 101.2f, 0.05f);
    EXPECT_NEAR(first->color.a, 0.5f, 0.03f);
    RunFor(1.05f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(GameBoardViewTest, ANewRecordShowsAPraiseWordAndACelebrationThatGoesAtItsEnd) {
    Play({"....."}, {DiceType::dice_1});
    // Despite its name, this is the call that shows the celebration.
    view().NoReward();
    EXPECT_EQ(port_.sounds.back(), "newReward");
    engine::GameObject* fonts = scene().NodeObject(BoardSceneView::Node::Fonts);
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->children().size(), 1u);
    engine::GameObject* party = engine::GameObject::Find("congratulations(Clone)");
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->transform().position(), scene().PositionOf(BoardSceneView::Node::DiceBg));
    // The packaged celebration lasts 1.5 s; the word 0.3 s + 1 s.
    RunFor(1.6f);
    EXPECT_EQ(engine::GameObject::Find("congratulations(Clone)"), nullptr);
    EXPECT_TRUE(fonts->children().empty()) << "the praise word is destroyed at its end";
}

}  // namespace
}  // namespace tovrane::test
