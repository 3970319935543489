#pragma once
// The collector's state, and a "[GCUtil]GCModeChanged: " line for every mode change from the first
// use of this class on.
#include <cstdint>

namespace tovrane {

class GCUtil {
public:
    static bool IsIncremental();
    // Nanoseconds.
    static std::uint64_t GetIncrementalTimeSlice();
};

}  // namespace tovrane
