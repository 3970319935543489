#pragma once
// The shipped game tables for a benchmark on a fresh engine: read from the assets folder (the
// repository's, or TOVRANE_ASSETS), the rules' info lines switched off.
#include <cstdlib>

#include "framework/launch/AppConst.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/AesUtil.h"
#include "game/table/GameTables.h"
#include "net/config/ConfigTableRegistry.h"
#include "platform/engine/Application.h"
#include "services/table/ConfigMgr.h"

namespace tovrane {

inline void LoadGameTables() {
    const char* assets = std::getenv("TOVRANE_ASSETS");
    engine::Application::SetResourcesRoot(assets && *assets ? assets : "assets");
    AesUtil::Key = AppConst::AesKey();
    AesUtil::Iv = AppConst::AesIv();
    AppSetting::ConfigVersion = AppSetting::BuildStamp = AppSetting::RemoteConfigName = "20210720145226";
    AppSetting::LocalConfigName = "W20210720145226";
    GameTables::Supply();
    ConfigTableRegistry::RegisterAll();
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseClientConfigs();
    // The rules' info lines are for players' logs, not for the loop measured here.
    LogUtil::EnableLog(false, nullptr);
}

}  // namespace tovrane
