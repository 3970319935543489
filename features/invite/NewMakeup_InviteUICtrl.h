#pragma once
// The invite-rewards window's controller: the inviter code it submits, the server's answer and the
// gifts switch. The window itself comes with the invite windows, not built yet: an open that
// passes the functions switch is refused with an error line.
#include <any>
#include <string>

#include "features/invite/InvitedRequest.h"
#include "framework/message/JsonProto.h"
#include "services/module/BaseUICtrl.h"

namespace tovrane {

class NewMakeup_InviteModel;

class NewMakeup_InviteUICtrl : public BaseUICtrl {
public:
    static constexpr const char* kBlacklistedLog = "黑名单，无法得到首次邀请奖励";

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // A code of exactly 7 characters goes out as typed; any other shows the correct-code tip.
    void SubmitInviterCode(const std::string& code);
    void OnS2C_invited(const BaseS2CJsonProto& answer);
    void OnGiftsSwitchChanged(const std::any& param);

    NewMakeup_InviteModel* model() const { return model_; }

protected:
    void OnInit() override;
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;

private:
    NewMakeup_InviteModel* model_ = nullptr;
    InvitedRequest request_;
};

}  // namespace tovrane
