#include "debug/tools/DebugMgrs.h"

#include <bit>
#include <thread>

#include "debug/console/DebuggerConsoleMB.h"
#include "debug/tools/AssistAppProfilerMB.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SystemInfo.h"
#include "platform/native/DeviceFacts.h"

namespace tovrane {

void AssistDebugMgr::Init() {
    Singleton<AssistDebugMgr>::Init();
    LogUtil::EnableLog(AppSetting::EnableDebugLog, [](const nlohmann::json& value) { return value.dump(); });
    LogDeviceInfo();
    if (AppSetting::EnableDebugTools && AppSetting::ShowConsoleAtStart) CreateConsole();
    if (AppSetting::EnableDebugTools && AppSetting::ShowProfilerAtStart) CreateProfiler();
}

void AssistDebugMgr::Dispose() {
    console_ = nullptr;
    profiler_ = nullptr;
    Singleton<AssistDebugMgr>::Dispose();
}

void AssistDebugMgr::LogDeviceInfo() {
    using engine::SystemInfo;
    const auto area = SystemInfo::safeArea();
    const std::string safeArea = Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", area.x, area.y,
                                        area.width, area.height);
    std::string text = "[AssistDebugMgr]DeviceInfo\n";
    text += Format("CPU硬件:{0}\n", SystemInfo::processorType());
    text += Format("CPU核心数量:{0}\n", SystemInfo::processorCount());
    text += Format("CPU频率:{0}MHz\n", SystemInfo::processorFrequency());
    text += Format("GPU硬件:{0}\n", DeviceInfoUtil::GraphicsDeviceName());
    text += Format("GPU渲染模式:{0}\n", DeviceInfoUtil::GraphicsDeviceType());
    text += Format("屏幕分辨率:{0}x{1}\n", engine::Screen::width(), engine::Screen::height());
    text += Format("屏幕分辨率安全区域:{0}\n", safeArea);
    text += Format("系统内存:{0}MB\n", SystemInfo::systemMemorySize());
    text += Format("是否是小端字节序:{0}\n", std::endian::native == std::endian::little ? "True" : "False");
    text += Format("电池电量:{0}\n", SystemInfo::batteryLevel());
    text += Format("电池状态:{0}", SystemInfo::batteryStatus());
    LogUtil::Log(text);
}

void AssistDebugMgr::CreateConsole() {
    if (console_.Get()) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
    auto* obj = engine::GameObject::Create("AssistConsole");
    console_ = obj->AddComponent<debug::DebuggerConsoleMB>();
}

void AssistDebugMgr::CreateProfiler() {
    if (profiler_.Get()) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
    auto* obj = engine::GameObject::Create("AssistAppProfiler");
    obj->SetLayer(engine::LayerMask::NameToLayer("UI"));
    profiler_ = obj->AddComponent<AssistAppProfilerMB>();
}

void AssistDebugMgr::EnabledDebuggerConsole(bool on) {
    if (auto* console = console_.Get()) console->SetEnabled(on);
    else CreateConsole();
}

void AssistDebugMgr::EnabledAssistAppProfiler(bool on) {
    if (auto* profiler = profiler_.Get()) profiler->SetEnabled(on);
    else CreateProfiler();
}

std::string DeviceUniqueId::Get() { return native::DeviceFacts::UniqueIdentifier(); }

namespace {
std::thread::id MainThread() {
    static const std::thread::id first = std::this_thread::get_id();
    return first;
}
// Touched at start-up, on the thread that runs it.
[[maybe_unused]] const std::thread::id kTouched = MainThread();
}  // namespace

bool DeviceInfoUtil::IsMainThread() { return std::this_thread::get_id() == MainThread(); }
std::string DeviceInfoUtil::DeviceUniqueId() { return native::DeviceFacts::UniqueIdentifier(); }
std::string DeviceInfoUtil::GraphicsDeviceName() { return engine::SystemInfo::graphicsDeviceName(); }
std::string DeviceInfoUtil::GraphicsDeviceType() { return engine::SystemInfo::graphicsDeviceType(); }

}  // namespace tovrane
