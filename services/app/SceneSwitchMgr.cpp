/*
 * Delays the scene-loaded callback with coroutines: one frame for the initial scene, a pause and
 * an asset clean-up for later ones. GameMgr's entry points reach these routines through SceneMgr,
 * which has already made the scene current.
 */
#include "services/app/SceneSwitchMgr.h"

#include "framework/log/LogUtil.h"
#include "services/app/AppFacade.h"
#include "services/app/SceneMgr.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

void SceneSwitchMgr::SwitchInitialScene(int, SceneLoadedCallback callback, std::any param) {
    StartCoroutine(InitialRoutine(callback, std::move(param)));
}

void SceneSwitchMgr::SwitchScene(int, SceneLoadedCallback callback, std::any param) {
    StartCoroutine(SwitchRoutine(callback, std::move(param)));
}

engine::Routine SceneSwitchMgr::InitialRoutine(SceneLoadedCallback callback, std::any param) {
    co_await engine::NextFrame{};
    if (callback) callback(param);
}

// The parameters are taken by value, so the coroutine frame keeps them alive across its
// suspensions.
engine::Routine SceneSwitchMgr::SwitchRoutine(SceneLoadedCallback callback, std::any param) {
    co_await engine::WaitForSeconds{0.1f};
    auto* res = ResMgr::Instance();
    res->UnloadAll();
    res->ClearDynamicAssets();
    co_await engine::WaitForOperation{res->UnloadUnusedAssets(true)};
    // Called last because scenes start preloading from it; an earlier call would put that preload
    // ahead of the clean-up.
    if (callback) callback(param);
}

void GameMgr::InitialMain() {
    LogUtil::Log("[GameMgr]InitialMain");
    SceneMgr::Instance()->InitialMain();
}

void GameMgr::EnterMain() {
    LogUtil::Log("[GameMgr]EnterMain");
    SceneMgr::Instance()->SwitchScene(SceneNames::Main);
}

void GameMgr::Quit() {
    LogUtil::Log("[GameMgr]Quit");
    AppFacade::Quit();
}

}  // namespace tovrane
