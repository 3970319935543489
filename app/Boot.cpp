#include "app/Boot.h"

#include <string>

#include "framework/launch/MainLauncher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace tovrane::app {

void Boot(const std::string& assetsDir, const std::string& dataDir) {
    engine::Application::SetDataPath(assetsDir);
    engine::Application::SetStreamingAssetsPath(assetsDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(assetsDir);
    engine::SceneManager::SetBuildScenes({std::string(MainLauncher::MainSceneName)});
    MainLauncher::RegisterStartHooks();
    AppMain::Register();
    engine::SceneManager::LoadScene(0);
}

}  // namespace tovrane::app
