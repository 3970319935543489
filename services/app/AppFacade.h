#pragma once
// The live application object and the few operations other code needs of it: start, restart,
// quit and the loading-window messages.
#include <string>

namespace tovrane {

class VXApplication;

class AppFacade {
public:
    static inline VXApplication* application = nullptr;
    // Running total of the delays of queued loading-progress messages; reset when the delayed
    // completion fires.
    static inline float progressDelay = 0;

    static void Start(VXApplication* app);
    static void Restart();
    static void Quit();

    static void PostSceneEnter();
    static void HideLoadingUI(bool delay);
    static void SetLoadStep(const std::string& name, int progress, bool delay);
    static void SetLoadingStepName(const std::string& name);
    static void SetLoadingUIProgress(int progress, bool delay);
    static void SetLoadingUIProgressComplete(bool delay);
    static void OpenGameLoading();
    static void CloseGameLoading();
    static void ShowTips(const std::string& text);
    static void PostChannelNotice(const std::string& text);
};

}  // namespace tovrane
