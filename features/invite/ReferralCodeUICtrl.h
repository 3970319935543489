#pragma once
// The referral-code pop-up's controller, with the invite switch on only. A player types the code
// of the player who invited them; a success pays the diamonds of the login configuration through
// the congratulation and the diamond count-up, then closes. Each close of the pop-up is reported
// to the start-up flow once (CtrlMsg::PopupClosed), whichever way it closed.
#include <any>
#include <string>

#include "features/invite/InvitedRequest.h"
#include "features/invite/ReferralCodeUI.h"
#include "framework/message/JsonProto.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class ReferralCodeUICtrl : public HeldWindowCtrl<ReferralCodeUI> {
public:
    static constexpr const char* kCongratulationKey = "congratulation_diamond";
    static constexpr const char* kCongratulationText = "You've got {0} Diamonds";

    ReferralCodeUICtrl();

    void CloseUI(const std::any& data) override;

    // An empty code shows the error page and sends nothing; any other goes out as typed.
    void SubmitReferralCode(const std::string& code);
    void OnS2C_invited(const BaseS2CJsonProto& answer);
    void OnOpenRequest(const std::any& param) { OpenUI(param); }

protected:
    void Listen(Subscriptions& on) override;

private:
    void OnCongratulationDone(std::int32_t diamonds);

    InvitedRequest request_;
};

}  // namespace tovrane
