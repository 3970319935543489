// The board on screen: its geometry with the default sizes, its log lines, and a board that lacks
// its art or a node.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/support/WorldFixture.h"

namespace tovrane::test {
namespace {

using engine::Vector3;

float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

class BoardSceneViewTest : public WorldFixture {};

// The first index is the column and moves x, the second is the row and moves y. With five cells of
// 1.2 the middle one, index 2, sits at 0, so index 0 gives (0 - 2) * 1.2 = -2.4 and index 4 gives
// 2.4.
TEST_F(BoardSceneViewTest, CellOffsetsRunAcrossTheGridInStepsOfOneCell) {
    const auto& offsets = scene().GetCellOffsets();
    ASSERT_EQ(offsets.size(), 5u);
    const float expected[5] = {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f};
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(offsets[i].size(), 5u);
        for (std::size_t j = 0; j < 5; ++j) {
            EXPECT_NEAR(offsets[i][j].x, expected[i], 1e-5f) << i << "," << j;
            EXPECT_NEAR(offsets[i][j].y, expected[j], 1e-5f) << i << "," << j;
            EXPECT_EQ(offsets[i][j].z, 0.0f);
        }
    }
}

// The background is 6 x 6, so each edge lies 3 from its centre. With the centre at (100, 100.9)
// that gives left 97, bottom 97.9, right 103 and top 103.9, the order in which the log line lists
// them.
TEST_F(BoardSceneViewTest, BoundsLieThreeUnitsRoundTheBoardBackground) {
    const Vector3 centre = scene().PositionOf(BoardSceneView::Node::DiceBg);
    EXPECT_NEAR(scene().left, centre.x - 3, 1e-4f);
    EXPECT_NEAR(scene().right, centre.x + 3, 1e-4f);
    EXPECT_NEAR(scene().bottom, centre.y - 3, 1e-4f);
    EXPECT_NEAR(scene().top, centre.y + 3, 1e-4f);
    EXPECT_TRUE(LogContains("得到边界:97,97.9,103,103.9,中心点:(100.00, 100.90, 0.00)"));
}

TEST_F(BoardSceneViewTest, NowSlotsAndNextPositionsSurroundTheirNodes) {
    const Vector3 now = scene().GetNowPosition();
    const auto& slots = scene().GetNowSlots();
    // The slots run clockwise from the left: left, top, right, bottom. Opposite slots are two
    // indexes apart and 2 * 0.6 = 1.2 from each other, one cell, so a turning pair keeps the
    // spacing it will have on the board.
    const Vector3 expected[4] = {now + Vector3{-0.6f, 0, 0}, now + Vector3{0, 0.6f, 0}, now + Vector3{0.6f, 0, 0},
                                 now + Vector3{0, -0.6f, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(slots[static_cast<std::size_t>(i)], expected[i]), 1e-4f) << "slot " << i;
    const Vector3 next = scene().GetNextPosition();
    EXPECT_LT(Distance(scene().GetNextPositions()[0], next + Vector3{-0.35f, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(scene().GetNextPositions()[1], next + Vector3{0.35f, 0, 0}), 1e-4f);
}

TEST_F(BoardSceneViewTest, TheTurntableSitsMidwayBetweenTheBoardAndTheScreenBottom) {
    engine::Camera* camera = CameraMgr::Instance()->mainCamera();
    // Viewport (0, 0) is the lower left corner of the screen and (1, 1) the upper right, so only
    // the y of each point matters here.
    const float screenBottom = camera->ViewportToWorldPoint({0, 0, 0}).y;
    const float screenTop = camera->ViewportToWorldPoint({1, 1, 1}).y;
    // The background is 6 high: its lower edge 0.1 inside is 2.9 below its centre.
    const float lowerEdge = scene().PositionOf(BoardSceneView::Node::DiceBg).y - 2.9f;
    EXPECT_NEAR(scene().PositionOf(BoardSceneView::Node::TurntableRoot).y, (screenBottom + lowerEdge) / 2, 1e-4f);
    // The lower edge plus 5.8 is the upper edge, also 0.1 inside the background (2.9 above its
    // centre). The bar's anchor is therefore halfway between that edge and a point 1.48 below the
    // top of the screen.
    EXPECT_NEAR(scene().GetScoreBarAnchor().y, (screenTop - 1.48f + 5.8f + lowerEdge) / 2, 1e-4f);
    EXPECT_TRUE(LogContains("得到场景MaxY:"));
    EXPECT_TRUE(LogContains("得到进度条位置:"));
    // The no-space banner waits hidden; the dice of the grid hang under the board background.
    EXPECT_FALSE(scene().NodeObject(BoardSceneView::Node::BackBg)->activeSelf());
    EXPECT_EQ(world_->dicesRoot()->gameObject(), scene().NodeObject(BoardSceneView::Node::DiceBg));
}

// EditArt runs after the art is copied and before the world is created, so this text replaces the
// board the world loads. It keeps bg/drice_bg with its 6 x 6 size and drops everything else, the
// turntable included.
class BoardLackingNodesTest : public WorldFixture {
    void EditArt() override {
        WriteAsset("Prefab/checkerboard.prefab", R"({"name":"checkerboard","children":[
            {"name":"bg","children":[{"name":"drice_bg","components":[{"type":"SpriteRenderer","sprite":"x","size":[6,6]}]}]}]})");
    }
};

TEST_F(BoardLackingNodesTest, ABoardLackingANodeNamesItAndSkipsWhatNeedsIt) {
    EXPECT_TRUE(LogContains("[BoardSceneView]Missing node: Prefab/checkerboard/TurntableRoot/empty"));
    // A node that is present must not be reported, or the log would no longer point at what the
    // art lacks.
    EXPECT_FALSE(LogContains("[BoardSceneView]Missing node: Prefab/checkerboard/bg/drice_bg"));
    // Without the drag handle the dice still show.
    Play({"....."}, {DiceType::dice_2});
    EXPECT_EQ(dice().nowRenderers().size(), 1u);
}

// Only the test's own copy is deleted; the packaged prefab stays for the other tests.
class MissingBoardTest : public WorldFixture {
    void EditArt() override { std::filesystem::remove(assetsDir() / "Prefab/checkerboard.prefab"); }
};

TEST_F(MissingBoardTest, AMissingBoardIsOneErrorLineAndTheDiceStillPlay) {
    EXPECT_TRUE(LogContains("[BoardSceneView]Missing board: Prefab/checkerboard"));
    // With no board at all every node would be absent too, so the node messages must stay silent
    // and leave the one line that names the cause.
    EXPECT_FALSE(LogContains("[BoardSceneView]Missing node"));
    Play({"....."}, {DiceType::dice_2});
    EXPECT_EQ(dice().nowRenderers().size(), 1u);
}

}  // namespace
}  // namespace tovrane::test
