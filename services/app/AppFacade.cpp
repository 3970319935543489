/*
 * Turns calls from anywhere in the program into application messages, and forwards start, restart
 * and quit to the one stored application. Loading steps go through SetLoadStep to a text message
 * and a progress message. Delayed progress messages share the running total progressDelay, which
 * spaces them out in call order, and the delayed completion closes the sequence by setting it back
 * to 0.
 */
#include "services/app/AppFacade.h"

#include <any>
#include <utility>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/DelayCallMgr.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "services/app/VXApplication.h"

namespace tovrane {

namespace {
// The payload's type is part of each message's contract: a receiver must cast the any to exactly
// what was put in, such as std::string for texts and int for progress.
void Post(AppMsgId id, std::any param = {}) { AppDispatcher::Instance().Dispatch(id, param); }

// Each delayed message is its own action, so the one-shot timer keeps every one of them.
void PostAfter(float delay, AppMsgId id, std::any param, bool resetTotal) {
    TimerUtil::ScaledSimpleTimer()->AddTimer(delay, Delegate<void()>::FromLambda([id, param, resetTotal] {
        // The reset comes before the message, so a handler that queues new delayed progress starts
        // from 0.
        if (resetTotal) AppFacade::progressDelay = 0;
        Post(id, param);
    }));
}
}  // namespace

void AppFacade::Start(VXApplication* app) {
    // Stored before Init, so code run by Init and Enable can already reach the application; a null
    // argument clears it.
    application = app;
    if (!app) return;
    app->Init();
    app->Enable();
}

void AppFacade::Restart() {
    if (application) application->Restart();
}

void AppFacade::Quit() {
    if (application) application->Quit();
}

void AppFacade::PostSceneEnter() { Post(AppMsg::ShowLoadingUI); }

void AppFacade::HideLoadingUI(bool delay) {
    if (!delay) {
        Post(AppMsg::HideLoadingUI);
        return;
    }
    // A fixed delay, independent of the progressDelay total.
    TimerUtil::ScaledSimpleTimer()->AddTimer(0.5f, Delegate<void()>::FromLambda([] { Post(AppMsg::HideLoadingUI); }));
}

void AppFacade::RunSceneShownHook() {
    if (AppConfig::SceneShownHook) AppConfig::SceneShownHook();
}

void AppFacade::SetLoadStep(LoadStep step, bool delay) {
    loadStep = step;
    // For example, AssetsInit sends the text "AssetsInit" and progress 20.
    SetLoadStep(std::string(LoadStepName(step)), static_cast<int>(step), delay);
}

void AppFacade::SetLoadStep(const std::string& name, int progress, bool delay) {
    // The one trace of the start-up road in a log: the loading window shows no step names.
    LogUtil::LogFormat("[AppFacade]LoadStep {0} {1}", name, progress);
    // The text goes out at once even when delay is set; only the progress waits.
    Post(AppMsg::SetLoadingUIText, std::any(name));
    SetLoadingUIProgress(progress, delay);
}

void AppFacade::SetLoadingStepName(const std::string& name) { Post(AppMsg::SetLoadingUIText, std::any(name)); }

void AppFacade::SetLoadingUIProgress(int progress, bool delay) {
    if (!delay) {
        Post(AppMsg::SetLoadingUIProgress, std::any(progress));
        return;
    }
    // Each timer counts from its own call, so the growing total keeps the order: with a step delay
    // of d, three calls in a row fire after d, 2d and 3d.
    progressDelay += AppSetting::ProgressStepDelay;
    PostAfter(progressDelay, AppMsg::SetLoadingUIProgress, std::any(progress), false);
}

void AppFacade::SetLoadingUIProgressComplete(bool delay) {
    if (!delay) {
        Post(AppMsg::SetLoadingUIProgressComplete, std::any(100));
        return;
    }
    // Adds to the steps already queued, so completion comes after them: following two steps of d,
    // with a completion delay of c, it fires after c + 4d.
    progressDelay += AppSetting::ProgressCompleteDelay + 2 * AppSetting::ProgressStepDelay;
    PostAfter(progressDelay, AppMsg::SetLoadingUIProgressComplete, std::any(100), true);
}

void AppFacade::OpenGameLoading() { Post(AppMsg::ShowGameLoading); }
void AppFacade::OpenGameLoadingWithAction(float waitTime, Delegate<void()> action) {
    Post(AppMsg::ShowGameLoadingTimed, std::any(DelayActionInfo(waitTime, std::move(action))));
}
void AppFacade::CloseGameLoading() { Post(AppMsg::HideGameLoading); }
void AppFacade::ShowTips(const std::string& text) { Post(AppMsg::ShowTips, std::any(text)); }
void AppFacade::PostChannelNotice(const std::string& text) { Post(AppMsg::ShowToast, std::any(text)); }

}  // namespace tovrane
