#pragma once
// The live application object and the few operations other code needs of it: start, restart,
// quit and the loading-window messages.
#include <string>

#include "platform/engine/Delegate.h"
#include "services/app/LoadStep.h"

namespace tovrane {

class VXApplication;

class AppFacade {
public:
    static inline VXApplication* application = nullptr;
    // Running total of the delays of queued loading-progress messages; reset when the delayed
    // completion fires.
    static inline float progressDelay = 0;
    // The last start-up step reported.
    static inline LoadStep loadStep = LoadStep::Unstart;

    static void Start(VXApplication* app);
    static void Restart();
    static void Quit();

    static void PostSceneEnter();
    static void HideLoadingUI(bool delay);
    static LoadStep CurrentLoadStep() { return loadStep; }
    static int CurrentLoadStepValue() { return static_cast<int>(loadStep); }
    // AppConfig's scene-shown action, when set.
    static void RunSceneShownHook();

    // Stores the step, then sends its member name and its value as progress.
    static void SetLoadStep(LoadStep step, bool delay);
    static void SetLoadStep(const std::string& name, int progress, bool delay);
    static void SetLoadingStepName(const std::string& name);
    static void SetLoadingUIProgress(int progress, bool delay);
    static void SetLoadingUIProgressComplete(bool delay);
    static void OpenGameLoading();
    // The wait overlay with its wait time and an action run when it closes itself.
    static void OpenGameLoadingWithAction(float waitTime, Delegate<void()> action);
    static void CloseGameLoading();
    static void ShowTips(const std::string& text);
    static void PostChannelNotice(const std::string& text);
};

}  // namespace tovrane
