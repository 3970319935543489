#pragma once
// Short ids from a shared counter and the local time.
#include <cstdint>
#include <string>

namespace tovrane {

class UniqueIdUtil {
public:
    // Counter (1..1000, then 0 again), "_", the local now as "yyyyMMddHHmmss"; the prefix goes in front.
    static std::string NewId();
    static std::string NewId(const std::string& prefix);

private:
    static inline std::int32_t counter_ = 0;
};

}  // namespace tovrane
