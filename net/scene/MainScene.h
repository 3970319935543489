#pragma once
// Scene 0: the start-up chain from an empty screen to the main screen. Each step is started by
// the completion message of the one before and reported to the loading window as a LoadStep:
// version update, assets, permanent assets, connect and log in, preferences, configuration
// tables, preload, then the main screen. Each step first stops listening for the message that
// started it, so every step runs once per entry.
#include <any>
#include <memory>

#include "services/app/BaseScene.h"
#include "services/app/ScenePreload.h"

namespace tovrane {

class MainScene : public BaseScene {
public:
    static constexpr int kSceneId = SceneNames::Main;
    static constexpr int kAssetGroupId = 0;
    // The offline fallback's wait after the connect step.
    static constexpr float kWeakNetworkDelay = 6.0f;
    static constexpr int kTimedEventMaxMs = 120000;

    ~MainScene() override;

    int SceneId() const override { return kSceneId; }
    int AssetGroupId() const override { return kAssetGroupId; }
    AssetLoader* GetAssetLoader() override;
    void Dispose() override;

    // Handed to the pipeline with the group; empty.
    ScenePreload::Assets extraPreloads;

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnSwitchSceneComplete(const std::any& param) override;

private:
    void StartUpAppProcess();
    void InitAssets();
    void OnAssetsInitEnd(const std::any& param);
    void OnPermanentAssetsInitEnd(const std::any& param);
    void OnLoginSuccess(const std::any& param);
    void OnPreferencesReady(const std::any& param);
    void OnClientConfigParseEnd(const std::any& param);
    void OnPreloadComplete();
    void OnLoadingComplete(const std::any& param);
    void ShowScene();
    void HideSplashScreen();
    void AttemptWeakNetworkMode();
    void RemoveAllListeners();
    void RemoveTimers();
    static bool IsNewInstall();

    std::unique_ptr<AssetLoader> loader_;
    // Callbacks handed outside hold it weakly, so a disposed scene is not called back.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tovrane
