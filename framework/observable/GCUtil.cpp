#include "framework/observable/GCUtil.h"

#include <string>

#include "framework/log/LogUtil.h"
#include "platform/engine/GarbageCollector.h"

namespace tovrane {

namespace {

// The listener stays for the life of the process; the static makes its registration happen once.
void ListenOnce() {
    static const bool registered = [] {
        engine::GarbageCollector::AddModeChanged(
            [](engine::GCMode mode) { LogUtil::Log(std::string("[GCUtil]GCModeChanged: ") + engine::GCModeName(mode)); });
        return true;
    }();
    (void)registered;
}

}  // namespace

bool GCUtil::IsIncremental() {
    ListenOnce();
    return engine::GarbageCollector::isIncremental();
}

std::uint64_t GCUtil::GetIncrementalTimeSlice() {
    ListenOnce();
    return engine::GarbageCollector::incrementalTimeSliceNanoseconds();
}

}  // namespace tovrane
