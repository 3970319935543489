/*
 * Runs the board scene's loading from entry to exit. OnEnter starts listening for the
 * loading-complete message and names the loading step; OnSwitchSceneComplete then preloads the
 * asset group, feeding its progress to the loading bar. When the group is in, the assets are kept
 * by path and the bar is told to finish; the loading-complete message then hides the overlay.
 * OnExit drops the listener, the group and the kept assets, but leaves the shared loader to
 * Dispose.
 */
#include "game/world/GameScene.h"

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "services/app/AppFacade.h"
#include "services/app/LobbyScene.h"
#include "services/app/ScenePreload.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
}  // namespace

AssetLoader* GameScene::GetAssetLoader() {
    if (!loader_) loader_ = std::make_unique<AssetLoader>();
    return loader_.get();
}

void GameScene::Dispose() {
    Listen(false);
    if (loader_) loader_->Dispose();
    loader_.reset();
}

void GameScene::Listen(bool on) {
    auto& app = AppDispatcher::Instance();
    const auto listener = AppListener::Bind<&GameScene::OnLoadingComplete>(this);
    // Removing first means a repeated Listen(true) still leaves one registration, and
    // Listen(false) is this same removal alone.
    app.RemoveListener(AppMsg::LoadingComplete, listener);
    if (on) app.AddListener(AppMsg::LoadingComplete, listener);
}

void GameScene::OnEnter() {
    Listen(true);
    AppFacade::SetLoadStep(kStepName, 0, AppSetting::DelayLoadingProgress);
}

void GameScene::OnSwitchSceneComplete(const std::any&) {
    ScenePreload::PreLoad(
        kAssetGroupId, GetAssetLoader(), {},
        [](int loaded, int total) {
            AppFacade::SetLoadingUIProgress(LobbyScene::ProgressPercent(loaded, total), AppSetting::DelayLoadingProgress);
        },
        [this] {
            for (const std::string& path : GetAssetLoader()->loadedPaths()) {
                preloaded_[path] = ResMgr::Instance()->GetCachedAssetObject(path);
            }
            // Reported after the loop, so preloaded_ is already filled when the bar is told to
            // finish.
            AppFacade::SetLoadingUIProgressComplete(AppSetting::DelayLoadingProgress);
        });
}

void GameScene::OnLoadingComplete(const std::any&) {
    LogUtil::Log("[GameScene]ShowScene");
    HideLoadingUI(false);
}

void GameScene::OnExit() {
    Listen(false);
    ScenePreload::ReleasePreLoad(kAssetGroupId);
    preloaded_.clear();
}

}  // namespace tovrane
