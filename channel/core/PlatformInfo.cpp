/*
 * Answers platform questions from static state: the network answer is passed on from the current
 * channel, byte order comes from the compiler, and the two update-server addresses stay empty
 * until something sets them.
 */
#include "channel/core/PlatformInfo.h"

#include <bit>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/log/LogUtil.h"

namespace tovrane::channel {

bool PlatformInfo::IsNetworkAvailable() {
    BaseChannel* current = Channel::Current();
    if (current == nullptr) {
        LogUtil::LogWarning("[PlatformInfo]IsNetworkAvailable before the channel started: false");
        return false;
    }
    return current->IsNetworkAvailable();
}

void PlatformInfo::Init() {
    assetServerRoot_.reset();
    assetServerRootSecond_.reset();
}

// std::endian::native is a compile-time constant, so this costs nothing at run time.
bool PlatformInfo::IsLittleEndian() { return std::endian::native == std::endian::little; }

}  // namespace tovrane::channel
