#pragma once
// Scene 1: preloads its asset group behind the loading window and hides the window when the bar
// is complete.
#include <any>
#include <memory>

#include "services/app/BaseScene.h"
#include "services/app/ScenePreload.h"

namespace tovrane {

class LobbyScene : public BaseScene {
public:
    static constexpr int kSceneId = SceneNames::Lobby;
    static constexpr int kAssetGroupId = 1;
    static constexpr const char* kStepName = "加载大厅";

    int SceneId() const override { return kSceneId; }
    int AssetGroupId() const override { return kAssetGroupId; }
    AssetLoader* GetAssetLoader() override;
    void Dispose() override;

    // Handed to the pipeline with the group; empty.
    ScenePreload::Assets extraPreloads;

    // Loaded / total as a whole percentage (truncated); 0 for an empty total.
    static int ProgressPercent(int loaded, int total);

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnSwitchSceneComplete(const std::any& param) override;

private:
    void OnProgressComplete(const std::any& param);

    std::unique_ptr<AssetLoader> loader_;
};

}  // namespace tovrane
