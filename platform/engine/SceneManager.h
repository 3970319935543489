#pragma once
// The scene list (names by build index), the active scene, and the hooks around loading.
// Scenes hold no content of their own: loading one clears every object not kept across loads.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

enum class StartHookPhase { BeforeSceneLoad, AfterSceneLoad };

struct SceneState {
    struct Hook {
        int id;
        std::string name;
        std::function<void()> fn;
    };
    struct SceneHook {
        int id;
        std::function<void(const Scene&)> fn;
    };
    std::vector<std::string> buildScenes;
    Scene active;
    bool firstLoadDone = false;
    int nextId = 1;
    std::vector<Hook> beforeFirstLoad, afterFirstLoad;
    std::vector<SceneHook> loaded, unloaded;
};

class SceneManager {
public:
    static void SetBuildScenes(std::vector<std::string> names);
    static const std::vector<std::string>& buildScenes();
    static int sceneCountInBuildSettings();

    // Synchronous. Unloads the active scene (destroying every object not kept across loads, firing
    // the unloaded hooks), then makes the named scene active and fires the loaded hooks. The very
    // first load also runs the start hooks: BeforeSceneLoad ones after the scene becomes active and
    // before the loaded hooks, AfterSceneLoad ones last. An unknown scene is logged and refused.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    static const Scene& GetActiveScene();

    // Named start hooks, run in registration order on the first scene load.
    static void RegisterStartHook(StartHookPhase phase, std::string name, std::function<void()> fn);

    static int AddSceneLoaded(std::function<void(const Scene&)> fn);
    static void RemoveSceneLoaded(int id);
    static int AddSceneUnloaded(std::function<void(const Scene&)> fn);
    static void RemoveSceneUnloaded(int id);
};

}  // namespace tovrane::engine
