/*
 * Drives the lobby from entry to hidden loading window. OnEnter listens for the progress-complete
 * message and resets the load step. When the switch routine reports back, the asset group is
 * preloaded through the scene's own loader, which is created on first request. The preload's
 * callbacks feed the loading bar, and the complete message leads to OnProgressComplete.
 */
#include "services/app/LobbyScene.h"

#include <memory>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "services/app/AppFacade.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
}  // namespace

AssetLoader* LobbyScene::GetAssetLoader() {
    if (!loader_) loader_ = std::make_unique<AssetLoader>();
    return loader_.get();
}

void LobbyScene::Dispose() {
    // SceneMgr's Dispose does not call OnExit, so a scene disposed while current still has its
    // listener registered here.
    AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIProgressComplete,
                                             AppListener::Bind<&LobbyScene::OnProgressComplete>(this));
    // Release works from the loader's list of recorded paths, so it has to run before the loader
    // is destroyed.
    if (loader_) loader_->Release();
    loader_.reset();
}

int LobbyScene::ProgressPercent(int loaded, int total) {
    if (total <= 0) return 0;
    // Widened before multiplying, since loaded * 100 leaves the int range above 21,474,836. For 2
    // of 3 this gives 200 / 3 = 66.
    return static_cast<int>(static_cast<long long>(loaded) * 100 / total);
}

void LobbyScene::OnEnter() {
    // Registered on entry, before the switch routine can start the preload, because a group with
    // nothing to load may complete inside the PreLoad call.
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgressComplete,
                                          AppListener::Bind<&LobbyScene::OnProgressComplete>(this));
    AppFacade::SetLoadStep(kStepName, 0, AppSetting::DelayLoadingProgress);
}

void LobbyScene::OnSwitchSceneComplete(const std::any& /*param*/) {
    ScenePreload::PreLoad(
        kAssetGroupId, GetAssetLoader(), extraPreloads,
        [](int loaded, int total) {
            AppFacade::SetLoadingUIProgress(ProgressPercent(loaded, total), AppSetting::DelayLoadingProgress);
        },
        [] { AppFacade::SetLoadingUIProgressComplete(AppSetting::DelayLoadingProgress); });
}

void LobbyScene::OnProgressComplete(const std::any& /*param*/) {
    LogUtil::Log("[LobbyScene]ShowScene");
    HideLoadingUI(false);
}

void LobbyScene::OnExit() {
    AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIProgressComplete,
                                             AppListener::Bind<&LobbyScene::OnProgressComplete>(this));
    ScenePreload::ReleasePreLoad(kAssetGroupId);
}

}  // namespace tovrane
