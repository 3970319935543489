/*
 * Answers the start-up flow's questions from the common helper, the stored preferences and the
 * server clock.
 */
#include "net/startup/StartupPort.h"

#include <cstdint>

#include "framework/time/ServerTimeMgr.h"
#include "net/common/CommonHelper.h"
#include "net/prefs/PreferencesMgr.h"

namespace tovrane {

void StartupPort::InitCommonHelper() { CommonHelper::Instance()->Init(); }

bool StartupPort::IsVip() { return CommonHelper::Instance()->IsVip(); }

bool StartupPort::IsLongOffline() {
    auto* prefs = PreferencesMgr::Instance();
    std::int64_t stamp = prefs->offline_timestamp();
    // With a stamp of 1000, a server time of 1300 is still false and 1301 is true.
    return stamp > 0 && ServerTimeMgr::Instance()->GetServerTime() - stamp > 300;
}

bool StartupPort::IsGiftsOpen() { return CommonHelper::Instance()->IsGiftsOpen(); }

}  // namespace tovrane
