// The game world and its manager: shown and hidden, the resume decision at start, the pump of the
// plain board driver, the bomb pool, the choose-item textures and the game scene's loading step.
#include <gtest/gtest.h>

#include "framework/launch/AppSetting.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "game/item/ChooseItemModel.h"
#include "game/world/GameScene.h"
#include "game/world/GpMgr.h"
#include "services/config/PrefsUtil.h"
#include "tests/game/support/WorldFixture.h"

namespace tovrane::test {
namespace {

using engine::Vector3;

// Checks where the world stands and which board messages go out. sent_ keeps those messages in the
// order they were dispatched, so a test can compare whole sequences.
class GpWorldTest : public WorldFixture {
protected:
    // Starts listening for the three board messages. They arrive in sent_ as they are dispatched,
    // and the returned vector is just empty. Call it before the action under test, since earlier
    // messages are not caught.
    std::vector<GameMsgId> Record() {
        for (auto id : {GameMsg::ShowBoard, GameMsg::HideBoard, GameMsg::NewGame}) {
            GameDispatcher::Instance().AddListener(id, GameDispatcher::Listener::FromLambda([this, id](const std::any&) { sent_.push_back(id); }));
        }
        return {};
    }
    // Writes a save under the key PlaySystem reads, with the given data version. The top row is 1,
    // 2 and three gaps, so a resumed game can be recognised by the 2 on cell (1, 0).
    void StoreGame(const char* version) {
        ChessData c = PlayFixture::Grid({"12..."});
        c.dataVer = version;
        PrefsUtil::WriteString(PlaySystem::PrefsKey_ChessData, c.ToSaveJson());
    }
    // Shown and hidden differ in place: the root stands at (100, 100, 0) when shown and at (-1000,
    // -1000, 0) when hidden.
    Vector3 WorldAt() const { return world_->root()->position(); }
    std::vector<GameMsgId> sent_;
};

TEST_F(GpWorldTest, TheWorldIsMadeWithItsRootsAndViewsAtTheShownPosition) {
    EXPECT_EQ(GpWorld::Me(), world_);
    EXPECT_EQ(world_->gameObject()->name(), "[GpWorld]");
    EXPECT_EQ(WorldAt(), (Vector3{100, 100, 0}));
    EXPECT_EQ(world_->enyRoot()->gameObject()->name(), "[enyRoot]");
    EXPECT_EQ(scene().entityType, EntityType::CheckerBoard);
    EXPECT_EQ(dice().entityType, EntityType::dices);
    EXPECT_EQ(world_->bombEny()->entityType, EntityType::SkeletalAnim);
    engine::Camera* other = CameraMgr::Instance()->otherCamera();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->cullingMask, engine::LayerMask::GetMask("Anim"));
    // The second camera draws only the Anim layer and has the higher depth, so what it draws lies
    // over the main camera's picture.
    EXPECT_EQ(other->depth, CameraMgr::Instance()->mainCamera()->depth + 5);
    EXPECT_NE(other->GetComponent<engine::Physics2DRaycaster>(), nullptr);
    EXPECT_NE(CameraMgr::Instance()->mainCamera()->GetComponent<engine::Physics2DRaycaster>(), nullptr);
}

TEST_F(GpWorldTest, ShowAndHideMoveTheWorld) {
    // The world starts out shown, so hiding comes first. Otherwise the check after ShowBoard would
    // pass without the message doing anything.
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    EXPECT_EQ(WorldAt(), (Vector3{-1000, -1000, 0}));
    GameDispatcher::Instance().Dispatch(GameMsg::ShowBoard);
    EXPECT_EQ(WorldAt(), (Vector3{100, 100, 0}));
}

TEST_F(GpWorldTest, AStoredGameOfTheCurrentVersionIsResumedAndShown) {
    Record();
    StoreGame("20201116");
    // Hidden first, so that the shown position below can only come from OnGameStart. This message
    // is recorded too, which is why the expected list begins with HideBoard.
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
    GpMgr::Instance()->OnGameStart({});
    EXPECT_EQ(WorldAt(), (Vector3{100, 100, 0}));
    ASSERT_TRUE(play().chess());
    EXPECT_EQ(play().chess()->Cell(1, 0).diceType, DiceType::dice_2);
    EXPECT_NE(dice().BoardRenderer(1, 0), nullptr);
    EXPECT_EQ(sent_, (std::vector<GameMsgId>{GameMsg::HideBoard, GameMsg::ShowBoard}));
    // The start reuses the world that is already there and does not make a second one.
    EXPECT_EQ(GpWorld::Me(), world_);
}

TEST_F(GpWorldTest, WithoutAGameOfTheCurrentVersionTheBoardWaitsHidden) {
    Record();
    StoreGame("20200101");
    GpMgr::Instance()->OnGameStart({});
    EXPECT_EQ(WorldAt(), (Vector3{-1000, -1000, 0}));
    EXPECT_FALSE(play().chess());
    // First a save with another version, then no save at all. Each start answers with one
    // HideBoard, hence two in the list.
    PrefsUtil::DeleteKey(PlaySystem::PrefsKey_ChessData);
    GpMgr::Instance()->OnGameStart({});
    EXPECT_EQ(sent_, (std::vector<GameMsgId>{GameMsg::HideBoard, GameMsg::HideBoard}));
}

TEST_F(GpWorldTest, TheMainSceneShownLateMessageStartsTheManager) {
    Record();
    GpMgr::Instance()->Init();
    // No game is stored here, so the start the message triggers shows itself as a single
    // HideBoard.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShownLate);
    EXPECT_EQ(sent_, (std::vector<GameMsgId>{GameMsg::HideBoard}));
    GpMgr::Instance()->DisposeBefore();
    EXPECT_EQ(GpWorld::Me(), nullptr);
    // DisposeBefore has taken the world down, so the fixture's pointer is cleared to keep it from
    // being used afterwards.
    world_ = nullptr;
}

TEST_F(GpWorldTest, ThePlainDriverPumpsAResolveStepEveryHalfSecond) {
    Play({"11...", ".....", ".....", ".....", "....."}, {DiceType::dice_1});
    Drag(scene().GetNowPosition(), dice().CellPosition(2, 0) - dice().GetLiftOffset());
    ASSERT_TRUE(play().chess()->Cell(2, 0).has);
    // The dropped die is queued as a piece to examine. Without an entry here the pump would have
    // nothing to resolve.
    ASSERT_FALSE(play().chess()->piecedatas.empty());
    // The step examines the dropped die and merges the row into a 2 on its cell.
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(play().chess()->Cell(2, 0).diceType, DiceType::dice_2);
    EXPECT_FALSE(play().chess()->Cell(0, 0).has);
    EXPECT_EQ(dice().BoardRenderer(0, 0), nullptr);
}

TEST_F(GpWorldTest, AFullBoardEndsTheGame) {
    std::vector<UICtrlMsgId> ui;
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenGameOverUI, UICtrlDispatcher::Listener::FromLambda([&ui](const std::any&) {
        ui.push_back(UICtrlMsg::OpenGameOverUI);
    }));
    // The filled cells alternate, so no equal dice touch. The only gap is (4, 4), with a 2 above
    // it and a 2 to its left, so the 3 dropped there merges with nothing and leaves the board
    // full.
    Play({"12121", "21212", "12121", "21212", "1212."}, {DiceType::dice_3});
    Drag(scene().GetNowPosition(), dice().CellPosition(4, 4) - dice().GetLiftOffset());
    // The no-space banner (2.2 s) and the first flight to the score bar come first.
    for (int i = 0; i < 80; ++i) Step(0.1f);
    EXPECT_EQ(ui, (std::vector<UICtrlMsgId>{UICtrlMsg::OpenGameOverUI}));
}

TEST_F(GpWorldTest, ThreeBombSkeletonsAskedForAtOnceAreThreePooledOnes) {
    BombEffectView& bombs = *world_->bombEny();
    // Nothing is switched off between the three calls, so each skeleton handed out still counts as
    // in use and the pool has to grow.
    anim::SkeletonAnimation* a = bombs.GetBombSkeleton();
    anim::SkeletonAnimation* b = bombs.GetBombSkeleton();
    anim::SkeletonAnimation* c = bombs.GetBombSkeleton();
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_EQ(bombs.PoolSize(), 3u);
    ASSERT_NE(a->skeletonData(), nullptr);
    EXPECT_NE(a->skeletonData()->FindAnimation("animation"), nullptr);
    // Being inactive is what marks a skeleton as free. The next request gets this very one back
    // and the pool stays at three.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(bombs.GetBombSkeleton(), b);
    EXPECT_EQ(bombs.PoolSize(), 3u);
}

TEST_F(GpWorldTest, TheChooseItemTextureOfADieIsLoadedOnce) {
    ChooseItemModel model;
    const auto first = model.GetDiceTexture(DiceType::dice_B);
    const auto second = model.GetDiceTexture(DiceType::dice_B);
    ASSERT_TRUE(first);
    // Equal results mean the second request got the entry the first one made, not another load.
    EXPECT_EQ(first, second);
    ASSERT_TRUE(first->sprite);
    EXPECT_EQ(first->sprite->name, "Sprite/dice/dice_B_2x");
    EXPECT_FLOAT_EQ(first->size.x, 120.0f);
}

// Makes the scene's own steps callable from a test, which then has to run them in the order of a
// scene switch: enter, switch complete, exit, dispose.
struct OpenGameScene : GameScene {
    using GameScene::OnEnter;
    using GameScene::OnExit;
    using GameScene::OnSwitchSceneComplete;
};

TEST_F(GpWorldTest, TheGameSceneTakesTheOverlayToAHundredAndShowsItself) {
    // The flag is static and shared with other tests, so its value is kept here and put back at
    // the end. With the delay off, the progress completes within the three short steps below.
    const bool delayed = AppSetting::DelayLoadingProgress;
    AppSetting::DelayLoadingProgress = false;
    std::vector<std::string> steps;
    std::vector<int> completes;
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIText, AppDispatcher::Listener::FromLambda([&](const std::any& a) {
        if (const auto* s = std::any_cast<std::string>(&a)) steps.push_back(*s);
    }));
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgressComplete, AppDispatcher::Listener::FromLambda([&](const std::any& a) {
        if (const auto* p = std::any_cast<int>(&a)) completes.push_back(*p);
    }));
    {
        OpenGameScene scene;
        EXPECT_EQ(scene.SceneId(), 2);
        EXPECT_EQ(scene.AssetGroupId(), 2);
        scene.OnEnter();
        scene.OnSwitchSceneComplete({});
        for (int i = 0; i < 3; ++i) Step(0.1f);
        EXPECT_EQ(completes, std::vector<int>{100});
        EXPECT_TRUE(LogContains("[GameScene]ShowScene"));
        scene.OnExit();
        scene.Dispose();
    }
    // Checked after the exit, so leaving the scene must not set a second loading text.
    EXPECT_EQ(steps, std::vector<std::string>{"加载玩法"});
    AppSetting::DelayLoadingProgress = delayed;
}

}  // namespace
}  // namespace tovrane::test
