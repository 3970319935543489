/*
 * Owns the application's start: Instance makes the one component under the application root, Init
 * notes a first install, and Enable brings everything up. Enable first readies the channel and the
 * per-frame drivers, then registers managers and modules, starts them through GlobalMgr, and at
 * last enters the game. Screen mode and frame rate come from saved preferences and can be switched
 * later with SetHDMode and SetHFRMode. The frame interval in AppSetting is derived from the
 * engine's target rate, so it is refreshed after each change made here.
 */
#include "app/ProjectApplication.h"

#include <vector>

#include "channel/core/ChannelInit.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/log/LogUtil.h"
#include "framework/message/FramePumps.h"
#include "framework/port/Port.h"
#include "framework/time/DelayInvokeUtil.h"
#include "framework/time/TweenSetup.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/UIDriver.h"
#include "services/app/AppFacade.h"
#include "services/app/GlobalMgr.h"
#include "services/app/SceneSwitchMgr.h"
#include "services/camera/ScreenAdapter.h"
#include "services/config/PrefsUtil.h"
#include "services/version/AppSettingVersion.h"

namespace tovrane::app {

namespace {
// A handle, not a raw pointer, so Get() can tell whether the component is still alive.
engine::Handle<ProjectApplication> instance;

void UpdateFrameInterval() {
    int fps = engine::Application::targetFrameRate();
    // At 60 fps the interval is about 0.0167 s. A rate of 0 or less keeps the previous interval
    // and avoids a division by zero.
    AppSetting::FrameInterval = fps > 0 ? 1.0f / static_cast<float>(fps) : AppSetting::FrameInterval;
}

// What the engine gives as the application's version, and the frame interval of its rate.
void InitAppSetting() {
    AppSetting::AppVersionName = engine::Application::version();
    UpdateFrameInterval();
    AppSetting::SkipVersionUpdate = true;
    AppSetting::HotUpdateAssets = false;
}
}  // namespace

// Returns the live component or creates it on first use. The result is null once the application
// is quitting, so callers have to test it.
ProjectApplication* ProjectApplication::Instance() {
    // The reset hook is registered ahead of the quit test, so it is there even when this call
    // returns null. It clears the static state, and a later start begins without the old instance
    // or quit flag.
    engine::ResetRegistry::AddFor<ProjectApplication>([] {
        IsAppQuit = false;
        AppFacade::application = nullptr;
        AppFacade::progressDelay = 0;
        instance = {};
    });
    if (IsAppQuit || engine::Application::isQuitting()) return nullptr;
    if (ProjectApplication* live = instance.Get()) return live;
    engine::GameObject* root = FrameRoot::CreateRoot(FrameRoot::ApplicationName);
    FrameRoot::applicationRoot = root;
    instance = root->AddComponent<ProjectApplication>();
    return instance.Get();
}

void ProjectApplication::OnDestroy() {
    // Only the current instance clears the handle; an older component destroyed late leaves its
    // successor alone.
    if (instance.Get() == this) instance = {};
}

void ProjectApplication::Init() {
    VXApplication::Init();
    // The key's absence marks a new install, whatever its value. It is written at once, so the
    // flag is true for this run and false on the next start with the same preferences.
    IsNewInstall = !PrefsUtil::HasKey("isNewInstall");
    if (IsNewInstall) PrefsUtil::WriteInt("isNewInstall", 1);
}

void ProjectApplication::Enable() {
    VXApplication::Enable();
    // The channel comes first, before the managers and modules whose ports ask it for values.
    Port<ChannelPort>::Get().Init();
    TweenSetup::Init();
    tween::TweenDriver::Ensure();
    DelayInvokeUtil::Init();
    tween::DelayedInvokeDriver::Ensure();
    FramePumps::Ensure();
    ui::UIDriver::Ensure();
    InitAppSetting();
    if (AppSetting::ApplyEngineSettings) ApplyEngineSettings();

    AppInit::RegisterManagers();
    // The heartbeat is routine traffic: its sends and arrivals stay out of the log.
    WSNetMgr::Instance()->AddNoLogC2S("C2S_heartbeat");
    WSNetMgr::Instance()->AddNoLogS2C("S2C_heartbeat");
    Preloads::RegisterManagers();
    AppInit::RegisterModules();
    // Every seam is filled by now; one a feature forgot is named here rather than failing quietly later.
    PortRegistry::ReportUnfilled();
    Preloads::Run();
    // Managers start only after registration, ports and preload settings are complete; moving this
    // call up would start them against half-filled registries.
    GlobalMgr::Instance()->StartUp();

    AppSettingVersion::CopyVersionInfo();
    channel::ChannelInit::RefreshPlatformInfo();
    if (AppSetting::ApplyEngineSettings) {
        // Calls the Apply form, not SetHDMode, so a default is used without being written into the
        // preferences. This also comes after ApplyEngineSettings, so the HFR choice below
        // overrides the normal rate set there.
        ApplyHDMode(PrefsUtil::ReadBool("Application_isHDMode", true));
        ApplyHFRMode(PrefsUtil::ReadBool("Application_isHFRMode", true));
    }
    LogUtil::Log("[Application]StartUpGameMain");
    // A restart goes straight into the main scene, while a first start takes the initial path.
    if (IsRestart) {
        GameMgr::Instance()->EnterMain();
    } else {
        GameMgr::Instance()->InitialMain();
    }
}

void ProjectApplication::ApplyEngineSettings() {
    engine::Screen::SetSleepTimeout(AppSetting::ScreenSleepTimeout);
    engine::Application::SetRunInBackground(true);
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(AppSetting::NormalFrameRate);
    UpdateFrameInterval();
}

// Saves the choice first, so the next start applies it too, then takes effect at once.
void ProjectApplication::SetHDMode(bool value) {
    PrefsUtil::WriteBool("Application_isHDMode", value);
    ApplyHDMode(value);
}

void ProjectApplication::SetHFRMode(bool value) {
    PrefsUtil::WriteBool("Application_isHFRMode", value);
    ApplyHFRMode(value);
}

void ProjectApplication::ApplyHDMode(bool value) {
    isHDMode_ = value;
    // The screen as it was at start, so switching back and forth does not shrink it further.
    if (!startScreenKept_) {
        startScreen_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
        startScreenKept_ = true;
    }
    float scale = value ? 1.0f : AppSetting::ReducedResolutionScale;
    // The int cast drops fractions to give whole pixels: with a scale of 0.75, a height of 1170
    // gives 877.5 and so 877.
    ScreenAdapter::SetRenderSize({static_cast<float>(static_cast<int>(startScreen_.x * scale)),
                                  static_cast<float>(static_cast<int>(startScreen_.y * scale))});
    // The render size is known to ScreenAdapter right away, but the engine's resolution changes
    // only later, inside the coroutine.
    StartCoroutine(ApplyResolution());
}

// Switches the resolution between frames with the cameras off, and turns them on again one frame
// end later. Cameras that were already off are not collected, so they stay off.
engine::Routine ProjectApplication::ApplyResolution() {
    co_await engine::WaitForEndOfFrame{};
    // Handles are kept because a camera may be destroyed during the wait below; such a camera is
    // skipped when the others are enabled again.
    std::vector<engine::Handle<engine::Camera>> cameras;
    for (engine::Camera* cam : engine::Camera::allCameras()) {
        if (!cam->enabled()) continue;
        cam->SetEnabled(false);
        cameras.emplace_back(cam);
    }
    // Read after the wait, so if the mode is switched twice in one frame, the last size is the one
    // applied.
    engine::Vector2 size = ScreenAdapter::RenderSize();
    engine::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
    co_await engine::WaitForEndOfFrame{};
    for (auto& cam : cameras)
        if (engine::Camera* live = cam.Get()) live->SetEnabled(true);
}

void ProjectApplication::ApplyHFRMode(bool value) {
    engine::Application::SetTargetFrameRate(value ? AppSetting::HighFrameRate : AppSetting::NormalFrameRate);
    engine::QualitySettings::SetVSyncCount(0);
    // Has to follow SetTargetFrameRate, because it reads the rate back from the engine.
    UpdateFrameInterval();
}

}  // namespace tovrane::app
