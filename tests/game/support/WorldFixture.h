#pragma once
// A game world on the game's own art: the tables loaded from a test document, the board, dice and
// skeleton files copied from the packaged assets into the test's own folder, the cameras made, and
// the world created. Frames are stepped by hand.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/GameMsg.h"
#include "game/play/PlayPort.h"
#include "game/world/BoardSceneView.h"
#include "game/world/DiceEntity.h"
#include "game/world/BombEffectView.h"
#include "game/world/GpWorld.h"
#include "game/world/PlainBoardDriver.h"
#include "platform/engine/EventSystem.h"
#include "services/camera/CameraMgr.h"
#include "services/ui/reward/UIEffectUtil.h"
#include "tests/game/support/PlayFixture.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {

// Stands in for the board animation: reports busy or turning as the test says; effects end at once.
class HeldBoardView : public PlainBoardDriver {
public:
    bool IsBusy() const override { return busy; }
    bool IsRotating() const override { return rotating; }
    bool busy = false;
    bool rotating = false;
};

class WorldFixture : public GameTablesFixture {
protected:
    void SetUp() override {
        GameTablesFixture::SetUp();
        MakeWorld("", [this] { EditArt(); });
    }
    // Changes the copied art before the first world loads it (loaded templates stay cached).
    virtual void EditArt() {}
    void TearDown() override {
        if (GpWorld* w = GpWorld::Me()) w->Dispose();
        GameTablesFixture::TearDown();
    }

    // The Common rows (after the defaults) and DiceMerageReward rows for a fresh world; `editArt`
    // changes the copied art first.
    void MakeWorld(std::string_view commonRows, const std::function<void()>& editArt = {}, std::string_view rewardRows = "") {
        if (GpWorld* w = GpWorld::Me()) w->Dispose();
        std::string json = R"({"Common":[)";
        json.append(commonRows).append(R"(],"Dice":[)").append(AllTypesDiceRows()).append(R"(],"DiceMerageReward":[)");
        json.append(rewardRows).append("]}");
        LoadClient(json);
        CopyArt();
        if (editArt) editArt();
        UIEffectUtil::RegisterAssetComponents();
        Port<PlayPort>::StandIn(port_);
        CameraMgr::Instance()->Init();
        events_ = engine::GameObject::Create("[EventSystem]")->AddComponent<engine::EventSystem>();
        world_ = GpWorld::Create();
    }

    // The packaged art the world loads, in the test's own resources folder.
    void CopyArt() const {
        namespace fs = std::filesystem;
        for (const char* folder : {"Prefab", "Atlas", "Sprite/dice", "Sprite/board", "Sprite/skeleton", "Sprite/fonts", "Sprite/fly", "Skeleton"}) {
            fs::create_directories(assetsDir() / folder);
            fs::copy(SourceAssetsDir() / folder, assetsDir() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

    BoardSceneView& scene() { return *world_->checkboardEny(); }
    DiceEntity& dice() { return *world_->dicesEny(); }
    PlaySystem& play() { return world_->playSys(); }

    // A game on this grid (rows as PlayFixture::Grid), now and next sets as given.
    void Play(const std::vector<std::string>& rows, std::vector<DiceType> now, std::vector<DiceType> next = {DiceType::dice_1}) {
        ChessData c = PlayFixture::Grid(rows);
        PlayFixture::SetNow(c, std::move(now));
        PlayFixture::SetNext(c, std::move(next));
        GameDispatcher::Instance().Dispatch(GameMsg::ShowBoard);
        play().SetChess(std::move(c));
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = CameraMgr::Instance()->mainCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A press on `from`, moves to `to` in steps, a release there: a drag as the mouse gives it.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        events_->PointerDown(ScreenOf(from));
        for (int i = 1; i <= 4; ++i) events_->PointerMove(ScreenOf(from + (to - from) * (static_cast<float>(i) / 4)));
        events_->PointerUp(ScreenOf(to));
    }
    void Click(engine::Vector3 at) {
        events_->PointerDown(ScreenOf(at));
        events_->PointerUp(ScreenOf(at));
    }

    struct QuietPlayPort final : PlayPort {
        struct Credit {
            double dollars;
            const BaseVO* row;
            std::string field;
        };
        void PlayOnceEffect(std::string_view name) override { sounds.emplace_back(name); }
        void PlayParallelEffect(std::string_view name) override { sounds.emplace_back(name); }
        bool IsGiftsOpen() override { return giftsOpen ? *giftsOpen : PlayPort::IsGiftsOpen(); }
        double PayPalCash() override { return cash; }
        void ChangePayPalCash(double dollars, const BaseVO* row, std::string_view field) override {
            credits.push_back({dollars, row, std::string(field)});
        }
        std::vector<std::string> sounds;
        std::optional<bool> giftsOpen;
        double cash = 0;
        std::vector<Credit> credits;
    };
    QuietPlayPort port_;
    GpWorld* world_ = nullptr;
    engine::EventSystem* events_ = nullptr;
};

}  // namespace tovrane::test
