/*
 * Provides the single plug-in object, built on first use, and the current UTC time in seconds.
 */
#include "channel/publisher/ZanduSDK.h"

#include "framework/clock/TimeSource.h"

namespace tovrane::channel {

ZanduSDK& ZanduSDK::Instance() {
    static ZanduSDK sdk;
    EnsureClassInit();
    return sdk;
}

std::int64_t ZanduSDK::CurrentUnixSeconds() {
    const std::int64_t ms = TimeSource::UtcNowMillis();
    // Rounds down below zero too: -1 ms gives -1, not 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

}  // namespace tovrane::channel
