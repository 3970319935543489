/*
 * Builds ids from a cycling counter and a clock text of one-second resolution, so ids made within
 * the same second differ by the counter alone.
 */
#include "framework/time/UniqueIdUtil.h"

#include "framework/time/ServerTimeMgr.h"

namespace tovrane {

std::string UniqueIdUtil::NewId() {
    counter_ = counter_ == 1000 ? 0 : counter_ + 1;
    return std::to_string(counter_) + "_" + ServerTimeMgr::GetNow().ToString("yyyyMMddHHmmss");
}

std::string UniqueIdUtil::NewId(const std::string& prefix) { return prefix + NewId(); }

}  // namespace tovrane
