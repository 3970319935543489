#pragma once
// A logical scene of the one engine scene: an id, a preload group, its own asset loader, and the
// notices the scene manager gives it.
#include <any>

#include "services/asset/AssetLoader.h"

namespace tovrane {

class SceneMgr;

class BaseScene {
public:
    virtual ~BaseScene() = default;
    virtual int SceneId() const = 0;
    virtual int AssetGroupId() const = 0;
    virtual AssetLoader* GetAssetLoader() = 0;
    virtual void Dispose() = 0;

    // The loading window first, then the scene's own entry.
    void Enter();
    // The switch routine's end: the scene-entered message, then the scene's completion.
    void OnSceneLoaded(const std::any& param);
    void HideLoadingUI(bool delay);

protected:
    friend class SceneMgr;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnSwitchSceneComplete(const std::any& param) = 0;
};

// The scene ids; the main scene is also the first one.
struct SceneNames {
    static constexpr int Main = 0;
    static constexpr int Lobby = 1;
    static constexpr int Game = 2;
};

// A scene whose own behaviour is not built yet: it owns its loader and otherwise does nothing.
class PlainScene : public BaseScene {
public:
    PlainScene(int id, int group) : id_(id), group_(group) {}
    int SceneId() const override { return id_; }
    int AssetGroupId() const override { return group_; }
    AssetLoader* GetAssetLoader() override { return &loader_; }
    void Dispose() override { loader_.Release(); }

protected:
    void OnEnter() override {}
    void OnExit() override {}
    void OnSwitchSceneComplete(const std::any&) override {}

private:
    int id_;
    int group_;
    AssetLoader loader_;
};

}  // namespace tovrane
