#pragma once
// Scene 2, the board's scene: preloads its asset group behind the loading overlay ("加载玩法"),
// keeps what arrived by path, and hides the overlay once the bar is complete.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "services/app/BaseScene.h"
#include "services/asset/AssetObjects.h"

namespace tovrane {

class GameScene : public BaseScene {
public:
    static constexpr int kSceneId = SceneNames::Game;
    static constexpr int kAssetGroupId = 2;
    static constexpr const char* kStepName = "加载玩法";

    int SceneId() const override { return kSceneId; }
    int AssetGroupId() const override { return kAssetGroupId; }
    // One loader shared by every instance, made on first use.
    AssetLoader* GetAssetLoader() override;
    // Disposes the shared loader and forgets it.
    void Dispose() override;

    const std::map<std::string, Asset>& preloaded() const { return preloaded_; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnSwitchSceneComplete(const std::any& param) override;

private:
    void OnLoadingComplete(const std::any& param);
    void Listen(bool on);

    static inline std::unique_ptr<AssetLoader> loader_;
    std::map<std::string, Asset> preloaded_;
};

}  // namespace tovrane
