#pragma once
// The older invite window's controller: copy and share of the player's code and link, and the
// way to the referral-code pop-up. It takes part only with the invite switch on; the window
// itself comes with the invite windows, not built yet, so an open is refused with an error line.
#include <any>

#include "features/invite/SwitchedUICtrl.h"

namespace tovrane {

class InviteUICtrl : public SwitchedUICtrl {
public:
    InviteUICtrl();
    static constexpr const char* kCodeCopied = "copy code succeed!";
    static constexpr const char* kLinkCopied = "copy link succeed!";

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    void CopyInviteCode();
    void CopyInviteLink();
    void ShareInvite();
    void OpenReferralCode();
    void OnInfoUpdated(const std::any& param);

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
