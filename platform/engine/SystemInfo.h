#pragma once
// Facts about the device and the process, as the debug tools report them.
#include <cstdint>
#include <string>

namespace tovrane::engine {

struct SafeArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class SystemInfo {
public:
    static std::string processorType();
    static int processorCount();
    // MHz; 0 when the system does not say.
    static int processorFrequency();
    static std::string graphicsDeviceName();
    static std::string graphicsDeviceType();
    // MB.
    static int systemMemorySize();
    // 0 to 1, or -1 when the device has no battery.
    static float batteryLevel();
    static std::string batteryStatus();
    static SafeArea safeArea();

    // Bytes the process holds from the system, and bytes of it in use.
    static std::int64_t totalReservedMemory();
    static std::int64_t totalAllocatedMemory();
};

}  // namespace tovrane::engine
