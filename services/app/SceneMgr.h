#pragma once
// The registered scenes by id and the current one. Entering a scene makes it current at once;
// SceneSwitchMgr's routine then tells it that the switch is complete.
#include <any>
#include <functional>
#include <map>
#include <memory>

#include "framework/singleton/Singleton.h"
#include "services/app/BaseScene.h"

namespace tovrane {

class SceneMgr : public Singleton<SceneMgr> {
public:
    static constexpr int FirstSceneId = SceneNames::Main;

    // The first registration of an id wins.
    void AddScene(std::unique_ptr<BaseScene> scene);
    void InitialMain(const std::any& param = {});
    void SwitchScene(int id, const std::any& param = {});

    BaseScene* CurrentScene() const { return current_; }
    int CurrentSceneId() const { return current_ ? current_->SceneId() : -1; }
    bool IsCurrentScene(int id) const { return current_ && current_->SceneId() == id; }
    AssetLoader* CurrentAssetLoader() const { return current_ ? current_->GetAssetLoader() : nullptr; }
    BaseScene* GetScene(int id) const;

    void Dispose() override;

private:
    BaseScene* Find(int id) const;
    bool SetCurrent(BaseScene* scene);

    std::map<int, std::unique_ptr<BaseScene>> scenes_;
    BaseScene* current_ = nullptr;
};

// Creates the three scenes and adds them, game, lobby, then main. A scene whose class lives in a
// higher library is supplied by it at start-up, before RegisterAll; an id nobody supplied is a
// PlainScene (the lobby is built here).
struct SceneRegister {
    using Maker = std::function<std::unique_ptr<BaseScene>()>;

    static void Supply(int id, Maker maker);
    static void ClearSupplies();
    static void RegisterAll();
};

}  // namespace tovrane
