#pragma once
// The referral-code pop-up: the code input, confirm, close, and the diamonds a code brings.
// Top layer, modal (a click on the mask does not close it), with the open animation.
#include <any>
#include <string>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/C501_invite.h"

namespace tovrane {

class ReferralCodeUICtrl;

class ReferralCodeUI : public UIWindow<ReferralCodeUI, C501_invite::com_referralCodePop, ReferralCodeUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{
        .name = "ReferralCodeUI", .layer = UILayer::Top, .isOpenAnim = true, .isMask = true};
    static constexpr int kErrorPage = 1;

    using UIWindow::UIWindow;

    // The error page stays until the pop-up closes.
    void ShowReferralError(int page);
    std::string GetInputCode() const;
    // "+ " and the diamonds of a code, in the default number format.
    static std::string RewardText();

protected:
    void OnOpenBefore(const std::any& data) override;
    void OnOpen(const std::any& data) override;

private:
    void OnClickConfirm(ui::EventContext& context);
    void OnClickClose(ui::EventContext& context);
};

}  // namespace tovrane
