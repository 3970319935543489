#pragma once
// The invite area's feature switches, the build's by default; tests turn them on.
#include "framework/launch/SwitchConfig.h"

namespace tovrane {

struct InviteSwitches {
    static inline bool invite = SwitchConfig::EnableInvite;
    static inline bool payPalTrial = SwitchConfig::EnablePayPalTrial;
};

}  // namespace tovrane
