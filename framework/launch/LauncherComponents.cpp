/*
 * Brings up the launcher's scene objects and then hands control to the entry callback. Init sets
 * up logging and the optional log viewer, records the launcher as the current instance, creates
 * the event system object, parses the build information and finally runs the callback. Each
 * component keeps a static handle to its current instance and gives it up when destroyed.
 */
#include "framework/launch/LauncherComponents.h"

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppInfo.h"
#include "framework/launch/FrameRoot.h"
#include "framework/log/LogObject.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Resources.h"

namespace tovrane {

void VexlorFrame::Awake() { instance_ = engine::Handle<VexlorFrame>(this); }

void VexlorFrame::OnDestroy() {
    // Clears the handle only if it still points here, so destroying an older copy does not drop a
    // newer one.
    if (instance_.Get() == this) instance_.Reset();
}

void EngineEventSystem::Awake() {
    instance_ = engine::Handle<EngineEventSystem>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    // The template names the event object; the engine's event system takes the pointer input
    // itself, so it is the one component the object needs.
    if (!engine::Resources::Exists(TemplatePath))
        LogUtil::LogWarningFormat("[EngineEventSystem]Template Missing: {0}", TemplatePath);
    auto* obj = engine::GameObject::Create("EngineEventSystem", gameObject());
    eventObj = obj;
    eventSystem = obj->AddComponent<engine::EventSystem>();
    LogUtil::Log("[EngineEventSystem]Init");
}

void EngineEventSystem::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void EngineLauncher::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void EngineLauncher::InitAssistSetting() {
    // Logging is configured before anything else, as the steps after it write log lines.
    LogUtil::EnableLog(LauncherSetting::EnableLog, [](const nlohmann::json& j) { return j.dump(); });
    if (!LauncherSetting::UseLogViewer) return;
    auto* viewerObj = engine::GameObject::Create(LogViewer::ObjectName, gameObject());
    auto* viewer = viewerObj->AddComponent<LogViewer>();
    // With logging off the viewer still exists but is inactive.
    viewerObj->SetActive(LauncherSetting::EnableLog);
    viewer->circleCount = LauncherSetting::LogViewerCircleCount;
    logViewer = engine::Handle<LogViewer>(viewer);
    LogUtil::Log("[EngineLauncher]Init LogViewer");
}

void EngineLauncher::Init(std::function<void()> callback) {
    InitAssistSetting();
    LogUtil::LogFormat("[EngineLauncher]Init Time:{0}", TimeSource::UnscaledTime());
    // Set before the callback runs, so the entry can already find the launcher.
    instance_ = engine::Handle<EngineLauncher>(this);
    callback_ = std::move(callback);
    LaunchEventSystem();
    AppInfoLoader::ParseAppInfo();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", TimeSource::UnscaledTime());
    // Cleared before the call so it can run only once, even if the entry re-enters.
    auto pending = std::move(callback_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    callback_ = nullptr;
    if (pending) pending();
}

void EngineLauncher::LaunchEventSystem() {
    auto* obj = engine::GameObject::Create(std::string(FrameRoot::EventSystemName));
    obj->AddComponent<EngineEventSystem>();
    // Without a frame instance the object simply stays at top level.
    if (auto* frame = VexlorFrame::Instance()) obj->SetParent(frame->gameObject(), false);
    LogUtil::Log("[EngineLauncher]Launcher EngineEventSystem");
}

}  // namespace tovrane
