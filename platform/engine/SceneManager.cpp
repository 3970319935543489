/*
 * Keeps the scene list, the active scene and the hooks that run around a load. Loading by name
 * finds the index and passes it on to the load by index, which does the work. That one clears the
 * old scene, runs the unloaded hooks, switches the active scene, and then runs the loaded hooks,
 * with the start hooks around them on the first load only.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace {
SceneState& S() {
    static SceneState fallback;
    auto* e = Engine::Current();
    // Chosen anew on each call, so scenes and hooks set while no engine is current go into the
    // fallback state.
    return e ? e->scenes() : fallback;
}

template <class Hooks, class... Args>
void RunAll(const Hooks& hooks, const char* what, Args&... args) {
    // A copy: a hook may add or remove hooks.
    auto copy = hooks;
    // Because of the copy, a hook removed during the pass still runs in it, and one added waits
    // for a later pass.
    for (auto& h : copy) {
        if (!h.fn) continue;
        try {
            h.fn(args...);
        } catch (const std::exception& ex) {
            LogSink::Error(std::string("[SceneManager]a ") + what + " hook threw: " + ex.what());
        }
    }
}
}  // namespace

void SceneManager::SetBuildScenes(std::vector<std::string> names) { S().buildScenes = std::move(names); }

const std::vector<std::string>& SceneManager::buildScenes() { return S().buildScenes; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().buildScenes.size()); }

bool SceneManager::LoadScene(std::string_view name) {
    const auto& list = S().buildScenes;
    // With a name listed twice, the first position wins.
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) {
        LogSink::Error("[SceneManager]Scene '" + std::string(name) +
                       "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    return LoadScene(static_cast<int>(it - list.begin()));
}

bool SceneManager::LoadScene(int buildIndex) {
    Engine* e = Engine::Current();
    if (!e) return false;
    SceneState& s = e->scenes();
    // Checked before anything is destroyed, so a bad index leaves the current scene as it was.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.buildScenes.size())) {
        LogSink::Error("[SceneManager]Scene index " + std::to_string(buildIndex) + " is not in the scene list");
        return false;
    }
    if (s.active.IsValid()) {
        Scene old = s.active;
        e->DestroyAllExceptKept();
        // The active scene has not changed yet, so a hook that calls GetActiveScene still gets the
        // old one.
        RunAll(s.unloaded, "scene-unloaded", old);
    }
    s.active = Scene{s.buildScenes[static_cast<size_t>(buildIndex)], buildIndex};
    const bool first = !s.firstLoadDone;
    // Set before any hook runs, so a hook that itself loads a scene does not set off the start
    // hooks again.
    s.firstLoadDone = true;
    // A copy, so the remaining hooks still receive this scene if one of them loads another and
    // changes s.active.
    Scene loaded = s.active;
    if (first) RunAll(s.beforeFirstLoad, "start");
    RunAll(s.loaded, "scene-loaded", loaded);
    if (first) RunAll(s.afterFirstLoad, "start");
    return true;
}

const Scene& SceneManager::GetActiveScene() { return S().active; }

void SceneManager::RegisterStartHook(StartHookPhase phase, std::string name, std::function<void()> fn) {
    SceneState& s = S();
    // LoadScene runs these lists only while firstLoadDone is unset, so a hook added after the
    // first load is not called by later ones.
    auto& list = phase == StartHookPhase::BeforeSceneLoad ? s.beforeFirstLoad : s.afterFirstLoad;
    list.push_back({s.nextId++, std::move(name), std::move(fn)});
}

int SceneManager::AddSceneLoaded(std::function<void(const Scene&)> fn) {
    SceneState& s = S();
    // Stores the id that the next line returns: with nextId at 5, the hook keeps 5, the caller
    // gets 5 and the counter moves to 6. All hook lists share the counter.
    s.loaded.push_back({s.nextId, std::move(fn)});
    return s.nextId++;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(S().loaded, [id](const auto& h) { return h.id == id; });
}

int SceneManager::AddSceneUnloaded(std::function<void(const Scene&)> fn) {
    SceneState& s = S();
    s.unloaded.push_back({s.nextId, std::move(fn)});
    return s.nextId++;
}

void SceneManager::RemoveSceneUnloaded(int id) {
    // An id that is not in the list removes nothing.
    std::erase_if(S().unloaded, [id](const auto& h) { return h.id == id; });
}

}  // namespace tovrane::engine
