#pragma once
// The trial friends list's controller, with the trial switch on only. The list window belongs to
// the cash-out windows, not built yet: an open is refused with an error line.
#include <any>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class PayPalTrialFriendsUICtrl : public BaseUICtrl {
public:
    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void OnCloseClick() { CloseUI({}); }
    bool IsStarted() const { return started_; }

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;

private:
    bool started_ = false;
};

}  // namespace tovrane
