/*
 * Owns the registered scenes and moves the current pointer between them. A switch looks the scene
 * up, lets SetCurrent exit the old scene and enter the new one, then hands SceneSwitchMgr a
 * callback to OnSceneLoaded. That later callback announces the scene and runs its
 * OnSwitchSceneComplete. SceneRegister fills the manager, so makers have to be supplied before
 * RegisterAll runs.
 */
#include "services/app/SceneMgr.h"

#include <string>
#include <utility>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/text/Format.h"
#include "services/app/AppFacade.h"
#include "services/app/LobbyScene.h"
#include "services/app/SceneSwitchMgr.h"
#include "services/ui/UIMgr.h"

namespace tovrane {

void BaseScene::Enter() {
    AppFacade::PostSceneEnter();
    OnEnter();
}

void BaseScene::OnSceneLoaded(const std::any& param) {
    // The message goes out before the scene's own hook, so listeners hear of the entry before the
    // scene begins work such as preloading.
    AppDispatcher::Instance().Dispatch(AppMsg::SceneEnter, std::any(SceneId()));
    OnSwitchSceneComplete(param);
}

void BaseScene::HideLoadingUI(bool delay) { AppFacade::HideLoadingUI(delay); }

void SceneMgr::AddScene(std::unique_ptr<BaseScene> scene) {
    if (!scene) return;
    int id = scene->SceneId();
    // try_emplace leaves its argument alone when the id is taken, so a duplicate scene is
    // destroyed when this method returns.
    scenes_.try_emplace(id, std::move(scene));
}

BaseScene* SceneMgr::GetScene(int id) const {
    auto it = scenes_.find(id);
    return it == scenes_.end() ? nullptr : it->second.get();
}

BaseScene* SceneMgr::Find(int id) const {
    BaseScene* scene = GetScene(id);
    if (!scene) LogUtil::LogError("[SceneMgr]No Have This Scene: " + std::to_string(id));
    return scene;
}

// Returns false without touching the current scene when the target is null or already current.
// Both callers then stop, so no switch routine is started.
bool SceneMgr::SetCurrent(BaseScene* scene) {
    if (!scene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
        return false;
    }
    if (scene == current_) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
        return false;
    }
    if (current_) current_->OnExit();
    // Set between the two hooks: OnExit still sees the old scene as current, and Enter already
    // sees the new one.
    current_ = scene;
    scene->Enter();
    return true;
}

void SceneMgr::InitialMain(const std::any& param) {
    if (scenes_.empty()) return;
    LogUtil::Log(Format("[SceneMgr]Start To Init Main Scene {0} Idx", FirstSceneId));
    BaseScene* scene = Find(FirstSceneId);
    if (!SetCurrent(scene)) return;
    SceneSwitchMgr::Instance()->SwitchInitialScene(
        FirstSceneId, SceneLoadedCallback::Bind<&BaseScene::OnSceneLoaded>(scene), param);
}

void SceneMgr::SwitchScene(int id, const std::any& param) {
    LogUtil::Log(Format("[SceneMgr]Switch Scene To {0} Idx", id));
    BaseScene* scene = Find(id);
    // For an unknown id Find returns null, so the failure is logged twice and the open UI stays as
    // it was.
    if (!SetCurrent(scene)) return;
    if (UIMgr::HasInstance()) UIMgr::Instance()->SwitchSceneCloseAllUI();
    SceneSwitchMgr::Instance()->SwitchScene(id, SceneLoadedCallback::Bind<&BaseScene::OnSceneLoaded>(scene),
                                            param);
}

void SceneMgr::Dispose() {
    Singleton<SceneMgr>::Dispose();
    for (auto& [id, scene] : scenes_) scene->Dispose();
    scenes_.clear();
    // A plain pointer into scenes_, which would dangle once the map has destroyed its scenes.
    current_ = nullptr;
}

namespace {
// A function-local static is built on first use, so Supply works even when called during static
// initialisation.
std::map<int, SceneRegister::Maker>& Supplies() {
    static std::map<int, SceneRegister::Maker> supplies;
    return supplies;
}

std::unique_ptr<BaseScene> MakeScene(int id, std::unique_ptr<BaseScene> fallback) {
    auto it = Supplies().find(id);
    if (it == Supplies().end()) return fallback;
    auto scene = it->second();
    // AddScene files a scene under the id it reports, not the one asked for. A scene supplied for
    // the lobby but reporting the main id would take the main scene's place, as the lobby is added
    // first. A maker that returns null also ends in the error and the fallback.
    if (scene && scene->SceneId() == id) return scene;
    LogUtil::LogErrorFormat("[SceneMgr]Supplied Scene Has Another Id: {0}", id);
    return fallback;
}
}  // namespace

void SceneRegister::Supply(int id, Maker maker) {
    // A later maker for the same id replaces the earlier one, unlike AddScene; an empty maker
    // changes nothing.
    if (maker) Supplies()[id] = std::move(maker);
}

void SceneRegister::ClearSupplies() { Supplies().clear(); }

void SceneRegister::RegisterAll() {
    auto* mgr = SceneMgr::Instance();
    mgr->AddScene(MakeScene(SceneNames::Game, std::make_unique<PlainScene>(SceneNames::Game, 2)));
    mgr->AddScene(MakeScene(SceneNames::Lobby, std::make_unique<LobbyScene>()));
    mgr->AddScene(MakeScene(SceneNames::Main, std::make_unique<PlainScene>(SceneNames::Main, 0)));
}

}  // namespace tovrane
