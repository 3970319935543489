#pragma once
// The game world: one scene object "[GpWorld]" holding the play rules, the board animation and the
// three board views, and driving their per-frame work. It is made once, when the main scene has
// been shown, and stays; it is moved on screen for the board and far away for the main screen.
#include <any>
#include <memory>

#include "framework/object/WorldConst.h"
#include "game/play/PlaySystem.h"
#include "game/world/FlyIconSystem.h"
#include "game/world/GameBoardView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

class DynamicAssetLoader;
class BoardSceneView;
class DiceEntity;
class BombEffectView;
class GpWorld;

// Creates the board views, once.
class EntitySystem {
public:
    void Init(GpWorld& world) { world_ = &world; }
    void InitSecond();
    void Dispose() {}

private:
    GpWorld* world_ = nullptr;
};

class GpWorld : public engine::Component {
public:
    static constexpr engine::Vector3 ShownPosition = WorldConst::WorldRootPosition;
    static constexpr engine::Vector3 HiddenPosition{-1000, -1000, 0};
    static constexpr const char* AnimLayer = "Anim";

    GpWorld();
    ~GpWorld() override;

    // The current world; none before the first Create or once it is gone.
    static GpWorld* Me() { return me_.Get(); }
    // Makes "[GpWorld]" at the shown position, initialises it and announces it; the extra camera
    // draws the layer "Anim" above the board, and both cameras raycast 2-D colliders.
    static GpWorld* Create();
    void Init();
    void Dispose();

    DynamicAssetLoader& loader() { return *loader_; }
    engine::Transform* root() const { return Own(rootObj_); }
    engine::Transform* enyRoot() const { return Own(enyRoot_); }
    engine::Transform* dicesRoot() const { return Own(dicesRoot_); }
    void SetDicesRoot(engine::Transform* t) { dicesRoot_ = t ? t->gameObject() : nullptr; }

    EntitySystem& entitySys() { return entitySys_; }
    PlaySystem& playSys() { return playSys_; }
    GameBoardView& animSys() { return animSys_; }
    FlyIconSystem& flyIconSys() { return flyIconSys_; }
    // The board animation the rules and the drag input use: the world's own unless a test's
    // stand-in was put in its place.
    IGameBoardView& boardView() const { return *boardView_; }
    void UseBoardView(IGameBoardView* view);
    BoardSceneView* checkboardEny() const { return checkboardEny_.get(); }
    DiceEntity* dicesEny() const { return dicesEny_.get(); }
    BombEffectView* bombEny() const { return bombEny_.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend class EntitySystem;
    static engine::Transform* Own(const engine::Handle<engine::GameObject>& h) {
        engine::GameObject* o = h.Get();
        return o ? &o->transform() : nullptr;
    }
    static void SetUpCameras();
    void Teardown();
    void OnShowBoard(const std::any&);
    void OnHideBoard(const std::any&);

    static inline engine::Handle<GpWorld> me_;

    std::shared_ptr<DynamicAssetLoader> loader_;
    engine::Handle<engine::GameObject> rootObj_;
    engine::Handle<engine::GameObject> enyRoot_;
    engine::Handle<engine::GameObject> dicesRoot_;
    engine::Vector3 hiddenPosition_;
    EntitySystem entitySys_;
    PlaySystem playSys_;
    GameBoardView animSys_;
    FlyIconSystem flyIconSys_;
    IGameBoardView* boardView_ = &animSys_;
    std::unique_ptr<BoardSceneView> checkboardEny_;
    std::unique_ptr<DiceEntity> dicesEny_;
    std::unique_ptr<BombEffectView> bombEny_;
    bool listening_ = false;
    bool disposed_ = false;
};

// CreateChild of the transform utility: a new empty object under `parent`, keeping its local place.
engine::Transform* CreateChild(engine::Transform* parent, const std::string& name);

}  // namespace tovrane
