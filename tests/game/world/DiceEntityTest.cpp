// The dice and the drag input: where a release lands, the turn order of a pair, the pools, and a
// game played with synthetic pointer events through the event system.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/support/WorldFixture.h"

namespace tovrane::test {
namespace {

using engine::Vector3;

// The default board centred on the origin: 6 x 6 units, cells of 1.2.
DiceEntity::DropGrid DefaultGrid() { return {.left = -3, .bottom = -3, .right = 3, .top = 3, .cellWidth = 1.2f, .cellHeight = 1.2f, .cols = 5, .rows = 5}; }

// One drop to try: the position of each die in the order of the now set, the number of quarter
// turns (0 to 3), and the cells expected in that same order.
struct DropCase {
    const char* name;
    std::vector<Vector3> positions;
    int state;
    std::vector<PieceData> cells;  // empty: nothing placed
};

// A cell index is the distance from the left or bottom edge divided by 1.2, rounded down: x =
// -2.95 gives 0.05 / 1.2, column 0, and y = 0.1 gives 3.1 / 1.2, row 2. Left and bottom edges
// belong to the board, right and top do not, since 6 / 1.2 = 5 is past the last index 4. For the
// pair at a cell edge, 4.7999998 / 1.2 rounds down to 3, the first die's column, yet 4 is
// expected, so the second cell has to follow from the first and the turn.
TEST(DropCellsTest, ReleasesLandOnTheCellsUnderTheDice) {
    const std::vector<Piece> now{{true, DiceType::dice_3}, {true, DiceType::dice_5}};
    const std::vector<DropCase> cases{
        {"0.05 right of the left edge is column 0", {{-2.95f, 0.1f, 0}}, 0, {{0, 2, DiceType::dice_3}}},
        {"the lower left corner is cell 0,0", {{-3, -3, 0}}, 0, {{0, 0, DiceType::dice_3}}},
        {"exactly on the right edge is outside", {{3, 0, 0}}, 0, {}},
        {"exactly on the top edge is outside", {{0, 3, 0}}, 0, {}},
        {"a pair side by side", {{-1.8f, -1.8f, 0}, {-0.6f, -1.8f, 0}}, 0, {{1, 1, DiceType::dice_3}, {2, 1, DiceType::dice_5}}},
        {"a pair half off the board places nothing", {{2.4f, 0, 0}, {3.6f, 0, 0}}, 0, {}},
        {"a pair half below the board places nothing", {{0, -2.4f, 0}, {0, -3.6f, 0}}, 1, {}},
        // Just past a cell edge the second die, a hair less than a cell away, would divide into the
        // first one's cell.
        {"a pair at a cell edge names two cells", {{0.6000001f, 0, 0}, {1.7999998f, 0, 0}}, 0,
         {{3, 2, DiceType::dice_3}, {4, 2, DiceType::dice_5}}},
        {"turned once: the first above the second", {{0, 0.7f, 0}, {0, -0.5f, 0}}, 1,
         {{2, 3, DiceType::dice_3}, {2, 2, DiceType::dice_5}}},
        {"turned twice: the first right of the second", {{0.6000001f, 0, 0}, {-0.5999999f, 0, 0}}, 2,
         {{3, 2, DiceType::dice_3}, {2, 2, DiceType::dice_5}}},
        {"turned three times: the first below the second", {{0, -0.5999999f, 0}, {0, 0.6000001f, 0}}, 3,
         {{2, 2, DiceType::dice_3}, {2, 3, DiceType::dice_5}}},
    };
    for (const DropCase& c : cases) {
        const auto cells = DiceEntity::DropCells(DefaultGrid(), c.positions, now, c.state);
        // A wrong count ends the whole test here, because the loop below indexes the expected
        // cells by the size of the result.
        ASSERT_EQ(cells.size(), c.cells.size()) << c.name;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].x, c.cells[i].x) << c.name << " die " << i;
            EXPECT_EQ(cells[i].y, c.cells[i].y) << c.name << " die " << i;
            EXPECT_EQ(cells[i].diceType, c.cells[i].diceType) << c.name << " die " << i;
        }
    }
}

class DiceEntityTest : public WorldFixture {
protected:
    // Reads the renderer without a check, so a now set with more than i dice must be showing.
    Vector3 NowPosition(std::size_t i) { return dice().nowRenderers()[i]->transform().position(); }
    // Where to let go so a die lands on the cell: one die-height below it.
    Vector3 ReleaseFor(int x, int y) { return dice().CellPosition(x, y) - dice().GetLiftOffset(); }
};

TEST_F(DiceEntityTest, APairTakesTheSlotsOfItsTurnInOrder) {
    // Turn s puts the first die on slot s and the second on slot (s + 2) % 4. Turn 1 gives slots 1
    // and 3, top and bottom, which is the "first above the second" that DropCells expects for
    // state 1.
    const int order[4][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}};
    const auto& slots = scene().GetNowSlots();
    for (int state = 0; state < 4; ++state) {
        const auto positions = dice().GetRotatePositions(2, state);
        ASSERT_EQ(positions.size(), 2u);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(positions[static_cast<std::size_t>(i)], slots[static_cast<std::size_t>(order[state][i])]) << state;
    }
    // A single die has no partner to turn around, so it stays at the centre whatever the state.
    EXPECT_EQ(dice().GetRotatePositions(1, 3)[0], scene().GetNowPosition());
}

TEST_F(DiceEntityTest, ADraggedDieRidesOneDieHeightAboveThePointerAndLandsOnTheCell) {
    Play({".....", ".....", ".....", ".....", "....."}, {DiceType::dice_3});
    const Vector3 start = scene().GetNowPosition();
    // ReleaseFor subtracts the lift that the drag adds, so a pointer at this spot holds the die
    // right over cell (1, 3).
    const Vector3 target = ReleaseFor(1, 3);
    events_->PointerDown(ScreenOf(start));
    events_->PointerMove(ScreenOf(target));
    EXPECT_TRUE(dice().IsDragging());
    // The dragged die follows a pointer that went through screen coordinates, so the tolerance is
    // wider than the 1e-4 used once it lies on its cell.
    EXPECT_LT(Vector3::Distance(NowPosition(0), target + dice().GetLiftOffset()), 0.02f);
    EXPECT_TRUE(LogContains("骰子开始拖拽!"));
    events_->PointerUp(ScreenOf(target));
    EXPECT_FALSE(dice().IsDragging());
    // No frame is stepped after the release, so the die must be in the grid by the time PointerUp
    // returns.
    ASSERT_TRUE(play().chess()->Cell(1, 3).has);
    EXPECT_EQ(play().chess()->Cell(1, 3).diceType, DiceType::dice_3);
    ASSERT_NE(dice().BoardRenderer(1, 3), nullptr);
    EXPECT_LT(Vector3::Distance(dice().BoardRenderer(1, 3)->transform().position(), dice().CellPosition(1, 3)), 1e-4f);
    EXPECT_NE(std::find(port_.sounds.begin(), port_.sounds.end(), "nowDiceMove"), port_.sounds.end());
}

TEST_F(DiceEntityTest, ReleasedOffTheBoardOrOnADieTheSetFliesBack) {
    Play({".....", ".....", "..4..", ".....", "....."}, {DiceType::dice_3});
    Drag(scene().GetNowPosition(), ReleaseFor(2, 2));
    // The 4 is still there, so the dragged 3 neither replaced it nor merged into it on release.
    EXPECT_EQ(play().chess()->Cell(2, 2).diceType, DiceType::dice_4);
    // The way back takes 0.06 s.
    Step(0.1f);
    EXPECT_LT(Vector3::Distance(NowPosition(0), scene().GetNowPosition()), 1e-4f);
    // The x alone puts this release outside, half a unit past the right edge.
    Drag(scene().GetNowPosition(), Vector3{scene().right + 0.5f, scene().bottom, 0});
    Step(0.1f);
    EXPECT_LT(Vector3::Distance(NowPosition(0), scene().GetNowPosition()), 1e-4f);
    // One sound for each refused release: the occupied cell and the drop outside.
    EXPECT_EQ(std::count(port_.sounds.begin(), port_.sounds.end(), "diceBack"), 2);
}

TEST_F(DiceEntityTest, AClickOnTheTurntableTurnsAPairAQuarterTurn) {
    Play({"....."}, {DiceType::dice_3, DiceType::dice_5});
    const auto& slots = scene().GetNowSlots();
    Click(scene().GetNowPosition());
    // The state changes with the click itself, before any frame is stepped; the dice take their
    // new slots only when the turn has played out.
    EXPECT_EQ(play().chess()->nowPieceState, 1);
    // The turn takes 0.2 s.
    for (int i = 0; i < 3; ++i) Step(0.1f);
    // From turn 0 to turn 1 the first die goes from the left slot to the top and the second from
    // the right to the bottom. The comparison is exact, so the turn must end on the slots
    // themselves and not merely near them.
    EXPECT_EQ(NowPosition(0), slots[1]);
    EXPECT_EQ(NowPosition(1), slots[3]);
}

// The handler is called directly and the drag flag set by hand, so the flag is all that differs
// between the two clicks. The second click shows that the same event does turn the pair once the
// drag is over.
TEST_F(DiceEntityTest, AClickDuringADragDoesNotTurn) {
    Play({"....."}, {DiceType::dice_3, DiceType::dice_5});
    engine::PointerEventData e;
    dice().SetDragging(true);
    dice().OnPanelClick(e);
    EXPECT_EQ(play().chess()->nowPieceState, 0);
    dice().SetDragging(false);
    dice().OnPanelClick(e);
    EXPECT_EQ(play().chess()->nowPieceState, 1);
}

// The same event is sent each time and accepted at the end, so the refusals come from the view's
// state and not from where the pointer is.
TEST_F(DiceEntityTest, ABeginDragWhileTurningOrDuringABusySpecialMergeIsRefused) {
    HeldBoardView held;
    held.Init(play());
    world_->UseBoardView(&held);
    // The first string is row y = 0, the bottom of the board, so the 1 lies in the lower left
    // corner and a clearer let go at (3, 0) shares its row.
    Play({"1....", ".....", ".....", ".....", "....."}, {DiceType::dice_H});
    engine::PointerEventData e;
    e.position = ScreenOf(scene().GetNowPosition());
    held.rotating = true;
    dice().OnBeginDrag(e);
    EXPECT_FALSE(dice().IsDragging());
    held.rotating = false;

    // A row clearer resolves as a special merge.
    Drag(scene().GetNowPosition(), ReleaseFor(3, 0));
    // The frames give the resolve step time to start the special merge, which the next line
    // requires before the busy checks mean anything.
    for (int i = 0; i < 3; ++i) Step(0.5f);
    ASSERT_TRUE(play().specialAnimPlaying());
    held.busy = true;
    dice().OnBeginDrag(e);
    EXPECT_FALSE(dice().IsDragging());
    // The view is idle again, and the drag is now accepted: a special merge refuses it only while
    // the view is busy too.
    held.busy = false;
    dice().OnBeginDrag(e);
    EXPECT_TRUE(dice().IsDragging());
    // The world holds a plain pointer to a local object, so it has to let go before held is
    // destroyed at the end of the test, ahead of the world's own disposal in TearDown.
    world_->UseBoardView(nullptr);
}

// Four full rows and one of four dice make 24, the wildcard included. If ShowBoard made new
// renderers instead of returning the old ones to the pool, the size would grow with each call.
TEST_F(DiceEntityTest, TheSameGridShownTwiceReusesThePooledRenderers) {
    Play({"12345", "67B12", "34567", "12345", "6712."}, {DiceType::dice_3});
    const std::size_t sprites = dice().PoolSize(PieceType::chessPiece);
    EXPECT_EQ(sprites, 24u);
    dice().ShowBoard(play().chess()->pieces);
    dice().ShowBoard(play().chess()->pieces);
    EXPECT_EQ(dice().PoolSize(PieceType::chessPiece), sprites);
    // The pool size alone would not show a cell left without its renderer, so the cells that have
    // one are counted as well.
    int shown = 0;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) shown += dice().BoardRenderer(x, y) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(shown, 24);
}

TEST_F(DiceEntityTest, ClearersShowAsIdleSkeletonsFromTheirOwnPools) {
    Play({"HV...", "V...."}, {DiceType::dice_V});
    // The grid has one H and two V; the V in the now set comes from the same pool as those on the
    // board, which makes three.
    EXPECT_EQ(dice().LeftRightPoolSize(), 1u);
    EXPECT_EQ(dice().UpDownPoolSize(), 3u);
    auto* skeleton = dice().BoardRenderer(0, 0)->GetComponent<anim::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // Track 0 has no entry until an animation is set, so this is checked before the name and loop
    // flag are read through it.
    ASSERT_NE(skeleton->AnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->animation().name, "stanby");
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->loop);
}

TEST_F(DiceEntityTest, AMissingDiceImageIsOneErrorLineAndAPlaceholderNamedAfterIt) {
    // The file is removed before a 6 is first shown. Loaded templates stay cached, so a 6 shown
    // earlier would make the removal go unnoticed.
    std::filesystem::remove(assetsDir() / "Atlas/dice/dice_6_2x.prefab");
    Play({"66..."}, {DiceType::dice_3});
    EXPECT_TRUE(LogContains("[DiceEntity]Missing dice image: Atlas/dice/dice_6_2x"));
    // The cast gives null for any other kind of renderer, such as a clearer's skeleton, hence the
    // check before the sprite is read.
    auto* sprite = dynamic_cast<engine::SpriteRenderer*>(dice().BoardRenderer(0, 0));
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->name, "Atlas/dice/dice_6_2x");
}

class WideBoardTest : public DiceEntityTest {
    // Calls the grandparent's SetUp and skips WorldFixture's, which would first build a world on
    // the default 5 x 5 settings. The world is thus made once, with the wide board already in the
    // Common table.
    void SetUp() override {
        GameTablesFixture::SetUp();
        MakeWorld(R"({"id":1,"staticKey":"chess_col","staticValue":"6"},{"id":2,"staticKey":"chess_row","staticValue":"7"})");
    }
};

TEST_F(WideBoardTest, TheRendererTableIsSizedFromTheCommonTable) {
    ASSERT_EQ(CommonVOStatic::values().chess_col, 6);
    ASSERT_EQ(CommonVOStatic::values().chess_row, 7);
    // The only die is at (5, 6), the far corner of a 6 x 7 board. Both indexes lie beyond a 5 x 5
    // table, so a renderer table of fixed default size could not hold it.
    Play({"......", "......", "......", "......", "......", "......", ".....1"}, {DiceType::dice_3});
    ASSERT_NE(dice().BoardRenderer(5, 6), nullptr);
    EXPECT_LT(Vector3::Distance(dice().BoardRenderer(5, 6)->transform().position(), dice().CellPosition(5, 6)), 1e-4f);
    EXPECT_FALSE(LogContains("[DiceEntity]ShowBoardDice"));
}

}  // namespace
}  // namespace tovrane::test

namespace tovrane::test {
namespace {

class MissingSkeletonTest : public WorldFixture {
    void EditArt() override { std::filesystem::remove(assetsDir() / "Skeleton/upDown.prefab"); }
};

TEST_F(MissingSkeletonTest, AMissingClearerSkeletonIsOneErrorLineAndALabelledStandIn) {
    Play({"V....", "V...."}, {DiceType::dice_3});
    EXPECT_TRUE(LogContains("[DiceEntity]Missing skeleton: Skeleton/upDown"));
    engine::Renderer* r = dice().BoardRenderer(0, 0);
    ASSERT_NE(r, nullptr);
    auto* label = r->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->sprite->name, "Skeleton/upDown");
    EXPECT_EQ(dice().UpDownPoolSize(), 2u);
}

class DiceEntityHelpersTest : public WorldFixture {};

TEST_F(DiceEntityHelpersTest, AnimationDiceComeFromTheirPoolsOnTheAnimLayer) {
    Play({"....."}, {DiceType::dice_3}, {DiceType::dice_1, DiceType::dice_2});
    const int anim = engine::LayerMask::NameToLayer("Anim");
    // The big animation die uses the _2x image and is placed on a cell, while the small one below
    // takes only a type and uses the plain image.
    engine::SpriteRenderer* big = dice().GetAnimDice(2, 3, DiceType::dice_4);
    EXPECT_EQ(big->gameObject()->layer(), anim);
    EXPECT_EQ(big->sortingOrder, 0);
    EXPECT_EQ(big->sprite->name, "Sprite/dice/dice_4_2x");
    EXPECT_EQ(big->transform().position(), dice().CellPosition(2, 3));
    engine::SpriteRenderer* small = dice().GetSmallAnimDice(DiceType::dice_4);
    EXPECT_EQ(small->sprite->name, "Sprite/dice/dice_4");
    EXPECT_TRUE(LogContains("得到加载的图片:Sprite/dice/dice_4"));
    // The top of a cell is a full 1.2 above its centre, not half of that: for (2, 3) it is where
    // the centre of (2, 4) lies.
    EXPECT_EQ(dice().GetCellTop(2, 3), (dice().CellPosition(2, 3) + engine::Vector3{0, 1.2f, 0}));
    // The next set stands at the two next positions.
    ASSERT_EQ(dice().nextRenderers().size(), 2u);
    EXPECT_EQ(dice().nextRenderers()[0]->transform().position(), scene().GetNextPositions()[0]);
    EXPECT_EQ(dice().nextRenderers()[1]->transform().position(), scene().GetNextPositions()[1]);
    // A cell without a die gets one made for the board animation.
    EXPECT_EQ(dice().BoardRenderer(0, 0), nullptr);
    // The first call makes the die and stores it for the cell. The second must return that same
    // renderer, or the board would end up with two dice on one cell.
    EXPECT_NE(dice().GetBoardDice(0, 0, DiceType::dice_2), nullptr);
    EXPECT_EQ(dice().GetBoardDice(0, 0, DiceType::dice_2), dice().BoardRenderer(0, 0));
}

}  // namespace
}  // namespace tovrane::test
