/*
 * Supplies the board game's scene, model and rating modules and, when asked, starts play without a
 * button press. Set playAtStart before Wire runs, because it is read only there.
 */
#include "app/GameWiring.h"

#include <memory>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/GameMsg.h"
#include "game/item/ChooseItemModel.h"
#include "game/rate/RateModules.h"
#include "game/world/GameScene.h"
#include "game/world/GpWorld.h"
#include "services/app/SceneMgr.h"
#include "services/module/ModuleFactory.h"

namespace tovrane::app {

namespace {
void PlayOnce(const std::any&) {
    // The listener removes itself first, so play starts at most once. If there is no world yet,
    // the function returns and does not try again on a later showing.
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::MainSceneShownLate, CtrlDispatcher::Listener::Bind<&PlayOnce>());
    GpWorld* world = GpWorld::Me();
    if (world == nullptr) return;
    GameDispatcher::Instance().Dispatch(GameMsg::ShowBoard);
    // Tested after ShowBoard has gone out: a board that already holds a game is kept.
    if (!world->playSys().chess()) GameDispatcher::Instance().Dispatch(GameMsg::NewGame);
}
}  // namespace

void GameWiring::Wire() {
    SceneRegister::Supply(SceneNames::Game, [] { return std::make_unique<GameScene>(); });
    ModuleFactory::RegisterModel<ChooseItemModel>(ChooseItemModel::kName);
    RateModules::Register();
    // Late, so the world and its resume decision come first.
    if (playAtStart) {
        CtrlDispatcher::Instance().AddLateListener(CtrlMsg::MainSceneShownLate, CtrlDispatcher::Listener::Bind<&PlayOnce>());
    }
}

}  // namespace tovrane::app
