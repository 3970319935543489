#pragma once
// The app configuration's list of SDK objects holds these: platform-OS objects, channels and core
// analytics SDKs, told apart by the bootstrap.
#include "framework/launch/AppConst.h"

namespace tovrane::channel {

using ISDK = IAppChannel;

}  // namespace tovrane::channel
