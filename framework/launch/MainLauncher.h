#pragma once
// The app half of the launch: the first scene's start hooks and the launch itself.
#include <string_view>

namespace tovrane {

class MainLauncher {
public:
    static inline bool isAutoLaunch = true;
    static inline bool isLaunched = false;
    static constexpr std::string_view MainSceneName = "0_Main";

    // The name the app's entry is found by at run time.
    static constexpr std::string_view EntryType = "ProjectApp.Main.AppMain";
    static constexpr std::string_view EntryMethod = "Main";

    // Registers SceneMain and SceneLoadAfter as the engine's first-scene start hooks.
    static void RegisterStartHooks();

    static void SceneMain();
    static void SceneLoadAfter();
    static void Main();
};

// The app's entry, called by name through the engine's entry registry.
class AppMain {
public:
    static void Main();
    static void Register();
};

}  // namespace tovrane
