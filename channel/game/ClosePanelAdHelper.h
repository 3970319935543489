#pragma once
// An interstitial when a panel closes, outside the pacing rules: none for a VIP subscriber, and
// once, after an interstitial, the VIP offer when the shop says it is due.
#include "channel/game/ChannelMgr.h"
#include "framework/port/Port.h"

namespace tovrane {

// The shop's forced subscription offer; until the shop fills it the offer is never due.
struct VipOfferPort {
    TOVRANE_PORT(VipOfferPort, optional);
    virtual bool IsForcedOfferDue() { return false; }
};

class ClosePanelAdHelper {
public:
    static bool IsAdFree();
    static void ShowClosePanelInterstitialAd(ChannelMgr::ResultCallback callback);
};

}  // namespace tovrane
