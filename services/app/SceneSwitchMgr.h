#pragma once
// Runs the frame-stepped part of a scene switch on its own object. Two switches started close
// together run independently; each calls its own callback.
#include <any>

#include "framework/singleton/Singleton.h"
#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Routine.h"

namespace tovrane {

using SceneLoadedCallback = Delegate<void(const std::any&)>;

class SceneSwitchMgr : public BaseMonoMgr<SceneSwitchMgr> {
public:
    // One frame, then the callback.
    void SwitchInitialScene(int id, SceneLoadedCallback callback, std::any param);
    // 0.1 s of scaled time, the asset clean-up, then the callback.
    void SwitchScene(int id, SceneLoadedCallback callback, std::any param);

private:
    engine::Routine InitialRoutine(SceneLoadedCallback callback, std::any param);
    engine::Routine SwitchRoutine(SceneLoadedCallback callback, std::any param);
};

// The manager through which the application enters the main scene.
class GameMgr : public Singleton<GameMgr> {
public:
    void InitialMain();
    void EnterMain();
    void Quit();
};

}  // namespace tovrane
