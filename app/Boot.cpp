#include "app/Boot.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ProjectApplication.h"
#include "channel/core/BaseChannel.h"
#include "channel/core/AndroidChannel.h"
#include "channel/core/ChannelInit.h"
#include "channel/publisher/HalvenorChannel.h"
#include "framework/launch/AppConst.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/launch/MainLauncher.h"
#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/native/RuntimePlatform.h"
#include "platform/native/SimulatedAndroidApp.h"
#include "platform/native/SimulatedPublisherSdk.h"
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
// The publisher's channel on the desktop: the phone and the publisher SDK are simulated for the
// whole process (kept to its end, as the native side would be).
void InstallPublisherPhone() {
    native::RuntimePlatform::Set(native::Platform::Android);
    static auto* phone = new native::SimulatedAndroidApp(channel::AndroidChannel::kEnginePlayerClass,
                                                         std::string(AppConst::NativeTag), true);
    static auto* sdk = new native::SimulatedPublisherSdk();
    (void)phone;
    (void)sdk;
    AppConst::Channels = {std::make_shared<channel::HalvenorChannel>()};
}

std::vector<std::shared_ptr<IAppChannel>> DesktopChannels(const std::string& dataDir, std::string sdkList) {
    if (sdkList.empty()) {
        // The launcher reads the settings again later; here only the channel is wanted.
        Settings::Load(dataDir);
        sdkList = Settings::Get("CHANNEL", "base");
    }
    if (sdkList == "halvenor") {
        InstallPublisherPhone();
        return AppConst::Channels;
    }
    if (sdkList != "base") LogUtil::LogError("[Boot]CHANNEL is neither base nor halvenor; the default channel runs");
    return {std::make_shared<channel::BaseChannel>()};
}
}  // namespace

void Boot(const std::string& assetsDir, const std::string& dataDir, const std::string& sdkList) {
    engine::Application::SetDataPath(assetsDir);
    engine::Application::SetStreamingAssetsPath(assetsDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(assetsDir);
    engine::SceneManager::SetBuildScenes({std::string(MainLauncher::MainSceneName)});
    channel::RegisterChannelInit();
    // A desktop run has no native side: the app lists the default channel, whose answers are its own.
    if (native::RuntimePlatform::Current() == native::Platform::Desktop)
        AppConst::Channels = DesktopChannels(dataDir, sdkList);
    Port<AppPort>::Install<Application>();
    MainLauncher::RegisterStartHooks();
    AppMain::Register();
    engine::SceneManager::LoadScene(0);
}

}  // namespace tovrane::app
