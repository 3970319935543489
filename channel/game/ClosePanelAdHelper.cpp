/*
 * Answers VIPs at once and sends other players to the channel manager, wrapping the callback when
 * the VIP offer is due.
 */
#include "channel/game/ClosePanelAdHelper.h"

#include <utility>

#include "channel/core/VIPItem.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/prefs/PreferencesMgr.h"

namespace tovrane {

bool ClosePanelAdHelper::IsAdFree() { return channel::VIPItem::IsVIP(); }

void ClosePanelAdHelper::ShowClosePanelInterstitialAd(ChannelMgr::ResultCallback callback) {
    if (IsAdFree()) {
        // True lets the caller go on, though no ad was shown.
        if (callback) callback(true);
        return;
    }
    if (PreferencesMgr::Instance()->vipUIOpen() == 0 && Port<VipOfferPort>::Get().IsForcedOfferDue()) {
        // The caller hears the result before the offer opens. A failed ad leaves the count at 0,
        // so a later close can still bring the offer.
        callback = ChannelMgr::ResultCallback::FromLambda([inner = std::move(callback)](bool shown) {
            if (inner) inner(shown);
            if (!shown) return;
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenVIPUI);
            auto* prefs = PreferencesMgr::Instance();
            prefs->vipUIOpen(prefs->vipUIOpen() + 1);
        });
    }
    ChannelMgr::Instance()->TryShowInterstitial(AdPlacementKey::InterstitialClose, std::move(callback));
}

}  // namespace tovrane
