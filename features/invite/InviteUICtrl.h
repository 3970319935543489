#pragma once
// The older invite window's controller: copy and share of the player's code and link, and the
// way to the referral-code pop-up. It takes part only with the invite switch on; the window
// itself comes with the invite windows, not built yet, so an open is refused with an error line.
#include <any>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class InviteUICtrl : public BaseUICtrl {
public:
    static constexpr const char* kCodeCopied = "copy code succeed!";
    static constexpr const char* kLinkCopied = "copy link succeed!";

    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    bool IsStarted() const { return started_; }

    void CopyInviteCode();
    void CopyInviteLink();
    void ShareInvite();
    void OpenReferralCode();
    void OnInfoUpdated(const std::any& param);

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;

private:
    bool started_ = false;
};

}  // namespace tovrane
