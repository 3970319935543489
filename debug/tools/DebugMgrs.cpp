#include "debug/tools/DebugMgrs.h"

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "platform/native/DeviceFacts.h"

namespace tovrane {

void AssistDebugMgr::Init() {
    Singleton<AssistDebugMgr>::Init();
    LogUtil::EnableLog(AppSetting::EnableDebugLog, [](const nlohmann::json& value) { return value.dump(); });
}

std::string DeviceUniqueId::Get() { return native::DeviceFacts::UniqueIdentifier(); }

}  // namespace tovrane
