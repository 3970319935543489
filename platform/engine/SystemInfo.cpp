/*
 * Answers device queries from /proc/cpuinfo, sysconf and the glibc allocator, with fixed answers
 * for graphics and battery. Nothing is cached: a processor text query reads the file again, and
 * the memory figures are those of the moment of the call.
 */
#include "platform/engine/SystemInfo.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/engine/Application.h"

namespace tovrane::engine {

namespace {
// The value after "key" and ":" on the first line of /proc/cpuinfo that starts with key.
std::string CpuInfo(std::string_view key) {
    // A file that cannot be opened fails the first getline, so the result is empty, as for a
    // missing key.
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        auto start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}
}  // namespace

std::string SystemInfo::processorType() { return CpuInfo("model name"); }

// The library may return 0 when the count is unknown, and that is passed on.
int SystemInfo::processorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

int SystemInfo::processorFrequency() {
    try {
        // Empty or non-numeric text makes stod throw, which becomes 0 below. A fraction is cut
        // off: 2400.9 gives 2400.
        return static_cast<int>(std::stod(CpuInfo("cpu MHz")));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string SystemInfo::graphicsDeviceName() { return "Software Renderer"; }
std::string SystemInfo::graphicsDeviceType() { return "Null"; }

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying so the byte count fits. 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(static_cast<std::int64_t>(pages) * size / (1024 * 1024));
}

float SystemInfo::batteryLevel() { return -1; }
std::string SystemInfo::batteryStatus() { return "Unknown"; }

SafeArea SystemInfo::safeArea() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

std::int64_t SystemInfo::totalReservedMemory() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

std::int64_t SystemInfo::totalAllocatedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks leaves out blocks the allocator mapped separately, so hblkhd is added here as well.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

}  // namespace tovrane::engine
