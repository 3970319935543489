#pragma once
// The one plug-in object callers use: made on first request and kept for the process; each request
// makes sure the receiver exists first.
#include <cstdint>

#include "channel/publisher/ZanduAndroid.h"

namespace tovrane::channel {

class ZanduSDK : public ZanduAndroid {
public:
    static ZanduSDK& Instance();
    // Whole seconds since 1970-01-01 00:00 UTC.
    static std::int64_t CurrentUnixSeconds();

private:
    ZanduSDK() = default;
};

}  // namespace tovrane::channel
