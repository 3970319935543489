/*
 * Builds the game world, ties its lifetime to one scene object and passes frame updates on to the
 * parts. Create makes the object, and Init wires the systems in an order that lets the rules
 * receive pointers to views built after them. The show and hide messages just move the root
 * object, and everything parented under it follows. Teardown is the shared end of both Dispose and
 * OnDestroy, guarded by disposed_.
 */
#include "game/world/GpWorld.h"

#include "framework/input/RaycastUtil.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/GameMsg.h"
#include "framework/object/HierarchyUtil.h"
#include "game/world/BoardSceneView.h"
#include "game/world/DiceEntity.h"
#include "game/world/PlainBoardDriver.h"
#include "game/world/BombEffectView.h"
#include "platform/engine/LayerMask.h"
#include "services/asset/DynamicAssetLoader.h"
#include "services/camera/CameraMgr.h"
#include "services/camera/ScreenAdapter.h"

namespace tovrane {

namespace {
using Listener = GameDispatcher::Listener;
}  // namespace

engine::Transform* CreateChild(engine::Transform* parent, const std::string& name) {
    // With a null parent the new object simply stays at the top of the scene.
    auto* obj = engine::GameObject::Create(name);
    if (parent != nullptr) HierarchyUtil::SetParent(obj, parent, false);
    return &obj->transform();
}

void EntitySystem::InitSecond() {
    // The board view stands for all three here: they are made together, so once it exists a second
    // call changes nothing.
    if (world_ == nullptr || world_->checkboardEny_) return;
    world_->checkboardEny_ = std::make_unique<BoardSceneView>(*world_);
    world_->dicesEny_ = std::make_unique<DiceEntity>(*world_);
    world_->bombEny_ = std::make_unique<BombEffectView>(*world_);
}

GpWorld::GpWorld() : loader_(std::make_shared<DynamicAssetLoader>()), hiddenPosition_(HiddenPosition) {}

GpWorld::~GpWorld() = default;

GpWorld* GpWorld::Create() {
    auto* obj = engine::GameObject::Create("[GpWorld]");
    obj->transform().SetPosition(ShownPosition);
    auto* world = obj->AddComponent<GpWorld>();
    world->Init();
    // Set after Init, so Me() does not yet return this world while Init runs, but does when
    // WorldCreated goes out.
    me_ = world;
    GameDispatcher::Instance().Dispatch(GameMsg::WorldCreated);
    SetUpCameras();
    return world;
}

void GpWorld::SetUpCameras() {
    if (!CameraMgr::HasInstance()) return;
    CameraMgr* cameras = CameraMgr::Instance();
    engine::Camera* main = cameras->mainCamera();
    engine::Camera* other = cameras->CreateOtherCamera(ShownPosition, engine::Vector3::zero(), true, ScreenAdapter::OrthoSize());
    if (other != nullptr) {
        other->cullingMask = engine::LayerMask::GetMask(AnimLayer);
        // Clearing depth alone keeps what lower cameras drew, so this layer lands on top of it.
        // The depth is main plus 5: a main camera at 0 gives 5, and so does having no main camera.
        other->clearFlags = engine::CameraClearFlags::Depth;
        other->depth = (main != nullptr ? main->depth : 0) + 5;
        RaycastUtil::GetOrAdd2DRaycaster(other);
    }
    if (main != nullptr) RaycastUtil::GetOrAdd2DRaycaster(main);
}

void GpWorld::Init() {
    rootObj_ = gameObject();
    enyRoot_ = CreateChild(root(), "[enyRoot]")->gameObject();
    dicesRoot_ = CreateChild(root(), "[dicesRoot]")->gameObject();
    entitySys_.Init(*this);
    // The views do not exist yet, so the rules start with an empty PlayWorld. They get the real
    // pointers after InitSecond has built the views, and their own InitSecond must follow that.
    playSys_.Init(PlayWorld{});
    animSys_.Init(*this);
    flyIconSys_.Init(*this);
    entitySys_.InitSecond();
    playSys_.Init(PlayWorld{dicesEny_.get(), checkboardEny_.get(), &animSys_});
    playSys_.InitSecond();
    if (!listening_) {
        listening_ = true;
        GameDispatcher::Instance().AddListener(GameMsg::ShowBoard, Listener::Bind<&GpWorld::OnShowBoard>(this));
        GameDispatcher::Instance().AddListener(GameMsg::HideBoard, Listener::Bind<&GpWorld::OnHideBoard>(this));
    }
}

void GpWorld::UseBoardView(IGameBoardView* view) {
    // Null puts the world's own animation back. The rules hold their own pointer to the view, so
    // they are handed the full set again.
    boardView_ = view != nullptr ? view : &animSys_;
    playSys_.Init(PlayWorld{dicesEny_.get(), checkboardEny_.get(), boardView_});
}

void GpWorld::Update() {
    if (disposed_) return;
    if (checkboardEny_ && !checkboardEny_->disposed) checkboardEny_->Update();
    if (dicesEny_ && !dicesEny_->disposed) dicesEny_->Update();
    if (boardView_ == &animSys_) {
        animSys_.OnUpdate();
    } else if (auto* stand = dynamic_cast<PlainBoardDriver*>(boardView_)) {
        stand->Update();
    }
}

void GpWorld::Dispose() {
    if (disposed_) return;
    // Teardown runs before the object is destroyed and sets disposed_, so the OnDestroy that
    // follows does not repeat it.
    Teardown();
    if (engine::GameObject* obj = gameObject(); obj != nullptr && obj->IsAlive()) engine::Object::Destroy(obj);
}

void GpWorld::Teardown() {
    // Set before anything is released, so Update and a nested Dispose return early from here on.
    disposed_ = true;
    if (listening_) {
        listening_ = false;
        GameDispatcher::Instance().RemoveListener(GameMsg::ShowBoard, Listener::Bind<&GpWorld::OnShowBoard>(this));
        GameDispatcher::Instance().RemoveListener(GameMsg::HideBoard, Listener::Bind<&GpWorld::OnHideBoard>(this));
    }
    entitySys_.Dispose();
    playSys_.Dispose();
    animSys_.Dispose();
    flyIconSys_.Dispose();
    // The views hold pooled objects that go with delays of their own.
    if (dicesEny_) dicesEny_->Dispose();
    if (bombEny_) bombEny_->Dispose();
    if (checkboardEny_) checkboardEny_->Dispose();
    // A newer world may already be current; its handle must survive the end of this one.
    if (me_.Get() == this) me_.Reset();
}

void GpWorld::OnDestroy() {
    if (!disposed_) Teardown();
}

void GpWorld::OnShowBoard(const std::any&) {
    if (engine::Transform* t = root()) {
        t->SetPosition(ShownPosition);
        animSys_.RestorePPCardText();
    }
}

void GpWorld::OnHideBoard(const std::any&) {
    // The object is moved away, not deactivated, so Update keeps running while the board is
    // hidden.
    if (engine::Transform* t = root()) t->SetPosition(hiddenPosition_);
}

}  // namespace tovrane
