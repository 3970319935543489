#include "app/Boot.h"

#include <memory>
#include <string>

#include "app/ProjectApplication.h"
#include "channel/core/BaseChannel.h"
#include "channel/core/ChannelInit.h"
#include "framework/launch/AppConst.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/launch/MainLauncher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/native/RuntimePlatform.h"
#include "services/app/AppFacade.h"

namespace tovrane::app {

namespace {
struct Application final : AppPort {
    // The entry hands over to the application object, made here on its first request.
    void Start() override { AppFacade::Start(ProjectApplication::Instance()); }
    bool IsNewInstall() override {
        auto* app = ProjectApplication::Instance();
        return app != nullptr && app->IsNewInstall;
    }
};
}  // namespace

void Boot(const std::string& assetsDir, const std::string& dataDir) {
    engine::Application::SetDataPath(assetsDir);
    engine::Application::SetStreamingAssetsPath(assetsDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(assetsDir);
    engine::SceneManager::SetBuildScenes({std::string(MainLauncher::MainSceneName)});
    channel::RegisterChannelInit();
    // A desktop run has no native side: the app lists the default channel, whose answers are its own.
    if (native::RuntimePlatform::Current() == native::Platform::Desktop)
        AppConst::Channels = {std::make_shared<channel::BaseChannel>()};
    Port<AppPort>::Install<Application>();
    MainLauncher::RegisterStartHooks();
    AppMain::Register();
    engine::SceneManager::LoadScene(0);
}

}  // namespace tovrane::app
