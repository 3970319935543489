#include "framework/launch/MainLauncher.h"

#include <string>

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppConfigSetup.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/BuildStamp.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/launch/LauncherComponents.h"
#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/SceneManager.h"

namespace tovrane {

namespace {
bool OnMainScene() { return engine::SceneManager::GetActiveScene().name == MainLauncher::MainSceneName; }
}  // namespace

void MainLauncher::RegisterStartHooks() {
    engine::SceneManager::RegisterStartHook(engine::StartHookPhase::BeforeSceneLoad, "MainLauncher.SceneMain",
                                            &MainLauncher::SceneMain);
    engine::SceneManager::RegisterStartHook(engine::StartHookPhase::AfterSceneLoad, "MainLauncher.SceneLoadAfter",
                                            &MainLauncher::SceneLoadAfter);
}

void MainLauncher::SceneMain() {
    if (!isAutoLaunch || !OnMainScene()) return;
    LogUtil::Log("<color=green>[MainLauncher]SceneMain</color>");
    Main();
}

void MainLauncher::SceneLoadAfter() {
    if (!isAutoLaunch || !OnMainScene()) return;
    LogUtil::Log("<color=green>[MainLauncher]SceneLoadAfter</color>");
}

void MainLauncher::Main() {
    if (isLaunched) return;
    LogUtil::Log("<color=green>[MainLauncher]Main</color>");
    const std::string& engineVersion = engine::Application::engineVersion();
    if (engineVersion.rfind("2019.2", 0) != 0)
        LogUtil::LogWarningFormat("[MainLauncher]Engine Version Not Match: {0}", engineVersion);
    isLaunched = true;
    AppSetting::StartTime = TimeSource::UtcNowMillis();
    // The build constants read their deployment values (keys, addresses) from the data folder's settings.
    Settings::Load(engine::Application::persistentDataPath());
    Port<ChannelPort>::Get().PreInit();

    auto* frame = engine::GameObject::Create(std::string(FrameRoot::FrameRootName));
    FrameRoot::frameRoot = frame;
    frame->AddComponent<VexlorFrame>();
    engine::Object::DontDestroyOnLoad(frame);

    auto* launcherObj = FrameRoot::CreateRoot(FrameRoot::LauncherName);
    FrameRoot::launcherRoot = launcherObj;
    auto* launcher = launcherObj->AddComponent<EngineLauncher>();
    launcher->Init([] { engine::EntryRegistry::Invoke(EntryType, EntryMethod); });
}

void AppMain::Register() {
    engine::EntryRegistry::Register(std::string(MainLauncher::EntryType), std::string(MainLauncher::EntryMethod),
                                    &AppMain::Main);
}

void AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time: {0}", TimeSource::UnscaledTime());
    AppConfigSetup::Apply();
    BuildStamp::Apply();
    Port<AppPort>::Get().Start();
}

}  // namespace tovrane
