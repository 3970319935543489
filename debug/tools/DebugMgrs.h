#pragma once
// The debug managers the start-up registers. The assistant is the debug switchboard: the log
// switch, a device report, and the console and overlay when the settings ask for them.
#include <string>

#include "framework/singleton/Singleton.h"
#include "platform/engine/Object.h"

namespace tovrane {

namespace debug {
class DebuggerConsoleMB;
}
class AssistAppProfilerMB;

class AssistDebugMgr : public Singleton<AssistDebugMgr> {
public:
    void Init() override;
    void Dispose() override;

    static void LogDeviceInfo();
    void CreateConsole();
    void CreateProfiler();
    // Switches the tool on or off; a missing one is made, and starts on whatever was asked.
    void EnabledDebuggerConsole(bool on);
    void EnabledAssistAppProfiler(bool on);

    debug::DebuggerConsoleMB* Console() const { return console_.Get(); }
    AssistAppProfilerMB* Profiler() const { return profiler_.Get(); }

private:
    engine::Handle<debug::DebuggerConsoleMB> console_;
    engine::Handle<AssistAppProfilerMB> profiler_;
};

class GMMgr : public Singleton<GMMgr> {};
class TestMgr : public Singleton<TestMgr> {};
class TestMgr_Logic : public Singleton<TestMgr_Logic> {};

// The engine's unique device identifier text.
struct DeviceUniqueId {
    static std::string Get();
};

// Thread and device facts. The thread that first touches the class is taken as the main thread.
struct DeviceInfoUtil {
    static bool IsMainThread();
    static std::string DeviceUniqueId();
    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceType();
};

}  // namespace tovrane
