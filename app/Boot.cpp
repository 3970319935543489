#include "app/Boot.h"

#include <string>

#include "channel/core/ChannelInit.h"
#include "framework/launch/ChannelHooks.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/FramePumps.h"
#include "framework/time/DelayInvokeUtil.h"
#include "framework/time/TweenSetup.h"
#include "net/config/ConfigTableRegistry.h"
#include "net/protocol/ProtoRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/UIDriver.h"
#include "services/table/ConfigMgr.h"

namespace tovrane::app {

namespace {
// What the entry hands over to until the application object takes the start-up over: the
// singleton root, the platform and channel roots, the per-frame drivers of the queues, the tween
// libraries and the UI toolkit, and the configuration tables with the local ones parsed.
void StartApplication() {
    FrameRoot::engineSingletonRoot = FrameRoot::CreateRoot(FrameRoot::EngineSingletonName);
    if (ChannelHooks::Init) ChannelHooks::Init();
    TweenSetup::Init();
    tween::TweenDriver::Ensure();
    DelayInvokeUtil::Init();
    tween::DelayedInvokeDriver::Ensure();
    FramePumps::Ensure();
    ui::UIDriver::Ensure();
    // The tables and the message names first, then the managers' start, which parses the local
    // tables.
    ConfigTableRegistry::RegisterAll();
    ProtoRegistry::RegisterAll();
    ConfigMgr::Instance()->Init();
}
}  // namespace

void Boot(const std::string& assetsDir, const std::string& dataDir) {
    engine::Application::SetDataPath(assetsDir);
    engine::Application::SetStreamingAssetsPath(assetsDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(assetsDir);
    engine::SceneManager::SetBuildScenes({std::string(MainLauncher::MainSceneName)});
    channel::RegisterChannelInit();
    AppStartHook::Start = &StartApplication;
    MainLauncher::RegisterStartHooks();
    AppMain::Register();
    engine::SceneManager::LoadScene(0);
}

}  // namespace tovrane::app
