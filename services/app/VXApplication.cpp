/*
 * Turns engine notices into app messages and runs shutdown and in-place restart. The state flags
 * are updated before the matching message is sent, so listeners read the new value. Quit and
 * restart share TearDown; restart first destroys the scene objects that IsSpared does not protect,
 * and finally calls Enable again.
 */
#include "services/app/VXApplication.h"

#include <any>
#include <string_view>

#include "framework/launch/AppConfig.h"
#include "framework/launch/FrameRoot.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenManager.h"
#include "services/app/GlobalMgr.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

void DestroyUnspared(engine::GameObject* obj) {
    // Tested before IsSpared, which also accepts the frame root: the root itself stays, but its
    // children are judged one by one.
    if (obj == FrameRoot::frameRoot.Get()) {
        for (engine::GameObject* child : obj->children()) DestroyUnspared(child);
        return;
    }
    if (VXApplication::IsSpared(obj)) return;
    engine::Object::Destroy(obj);
}
}  // namespace

bool VXApplication::IsSpared(const engine::GameObject* obj) {
    if (!obj) return false;
    // Matched by identity and absent from the names below, so merely being under the frame root
    // does not spare an object.
    if (obj == FrameRoot::frameRoot.Get()) return true;
    static constexpr std::string_view kept[] = {FrameRoot::LauncherName,    FrameRoot::EventSystemName,
                                                FrameRoot::ApplicationName, FrameRoot::EngineSingletonName,
                                                FrameRoot::TweenRootName,   FrameRoot::DelayedInvokeRootName};
    // Walks from the object up through its parents, so a kept name at any level protects
    // everything beneath it.
    for (const engine::GameObject* at = obj; at; at = at->parent())
        for (std::string_view name : kept)
            if (at->name() == name) return true;
    return false;
}

void VXApplication::Init() {
    LogUtil::Log("[Application]Init " + AppConfig::GameName);
    IsAppFocus = true;
}

void VXApplication::Enable() {
    LogUtil::Log("[Application]Enable " + AppConfig::GameName);
    FrameRoot::applicationRoot = gameObject();
    FrameRoot::engineSingletonRoot = FrameRoot::CreateRoot(FrameRoot::EngineSingletonName);
}

void VXApplication::Restart() {
    LogUtil::Log("[Application]Restart");
    // Set before the routine starts, so an overriding Enable, called at its end, can tell a
    // restart from a first start.
    IsRestart = true;
    ++RestartCount;
    StartCoroutine(RestartRoutine());
}

void VXApplication::Quit() { engine::Application::Quit(); }

void VXApplication::OnClickAppHome() {
    AppDispatcher::Instance().Dispatch(AppMsg::AppHomeClicked);
    LogUtil::Log("[Application]OnClickAppHome");
}

void VXApplication::OnClickAppEscape() {
    AppDispatcher::Instance().Dispatch(AppMsg::AppEscapeClicked);
    LogUtil::Log("[Application]OnClickAppEscape");
}

void VXApplication::OnApplicationFocus(bool hasFocus) {
    LogUtil::Log(std::string("[Application]OnApplicationFocus: ") + TrueFalse(hasFocus));
    IsAppFocus = hasFocus;
    if (hasFocus) {
        MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::AppFocusGained, std::any(true));
    } else {
        // Recorded first, so a listener of the message can read it.
        LastFocusFlaseTime = ServerTimeMgr::Instance()->GetServerTime();
        AppDispatcher::Instance().Dispatch(AppMsg::AppFocusLost, std::any(false));
    }
}

void VXApplication::OnApplicationPause(bool paused) {
    LogUtil::Log(std::string("[Application]OnApplicationPause: ") + TrueFalse(paused));
    IsAppPause = paused;
    if (paused) {
        AppDispatcher::Instance().Dispatch(AppMsg::AppPause, std::any(true));
    } else {
        // The payload carries the pause state, so resuming sends false, while regained focus sends
        // true.
        MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::AppResumed, std::any(false));
    }
}

void VXApplication::OnApplicationQuit() {
    LogUtil::Log("[Application]OnApplicationQuit");
    IsAppQuit = true;
    // Sent before TearDown, while modules and managers are still there for the listeners to use.
    AppDispatcher::Instance().Dispatch(AppMsg::AppQuit);
    TearDown();
}

void VXApplication::TearDown() {
    // Modules go first so that they can still reach the managers while being disposed.
    ModuleMgr::Instance()->DisposeAllModule();
    GlobalMgr::Instance()->DisposeAll();
    GlobalMgr::Instance()->Dispose();
}

// Works in three stages split by frame ends: scene objects are destroyed, then modules, managers
// and the singleton root go, then Enable builds a new root. Tweens are killed first so that none
// goes on driving an object about to be destroyed.
engine::Routine VXApplication::RestartRoutine() {
    tween::TweenManager::Instance().KillAll(false);
    if (auto* eng = engine::Engine::Current())
        for (engine::GameObject* root : eng->roots()) DestroyUnspared(root);
    co_await engine::WaitForEndOfFrame{};
    TearDown();
    // The first pass spared this root by name, which kept it in place until the managers were torn
    // down.
    if (auto* singletons = FrameRoot::engineSingletonRoot.Get()) engine::Object::Destroy(singletons);
    FrameRoot::engineSingletonRoot = {};
    // Keeps the old singleton root's destruction and the creation of its namesake in Enable in
    // separate frames.
    co_await engine::WaitForEndOfFrame{};
    Enable();
}

}  // namespace tovrane
