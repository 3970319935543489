#pragma once
// The trial friends list's controller, with the trial switch on only. The list window belongs to
// the cash-out windows, not built yet: an open is refused with an error line.
#include <any>

#include "features/invite/SwitchedUICtrl.h"

namespace tovrane {

class PayPalTrialFriendsUICtrl : public SwitchedUICtrl {
public:
    PayPalTrialFriendsUICtrl();
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void OnCloseClick() { CloseUI({}); }

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
