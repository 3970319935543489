/*
 * Sends a typed code and, once the server accepts it, runs a chain of callbacks: the
 * congratulation, the diamond count-up, then the closing of both windows. An empty code or an
 * answer with an error ends at the error page and leaves the pop-up open.
 */
#include "features/invite/ReferralCodeUICtrl.h"

#include "channel/game/ChannelMgr.h"
#include "features/invite/InviteSwitches.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/common/CommonHelper.h"
#include "net/usersession/PlayerInviteInfo.h"

namespace tovrane {

ReferralCodeUICtrl::ReferralCodeUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenReferralCodeUI,
                      .closeMsgId = UICtrlMsg::CloseReferralCodeUI,
                      .featureSwitch = &InviteSwitches::invite}) {}

void ReferralCodeUICtrl::CloseUI(const std::any& /*data*/) {
    // Only a pop-up that was open reports, and once: a second report would move the start-up
    // flow past its next pop-up.
    if (HeldWindow::Close(window)) CtrlDispatcher::Instance().Dispatch(CtrlMsg::PopupClosed);
}

void ReferralCodeUICtrl::SubmitReferralCode(const std::string& code) {
    if (code.empty()) {
        if (ReferralCodeUI* held = Held()) held->ShowReferralError(ReferralCodeUI::kErrorPage);
    } else {
        request_.Send(code);
    }
    // Logged for an empty code too, so the event counts clicks and not requests.
    ChannelMgr::Instance()->LogEvent("invite_ui_invite_link_input_btn_click");
}

void ReferralCodeUICtrl::OnS2C_invited(const BaseS2CJsonProto& answer) {
    // Comes ahead of the error test so that request_ hears of refused answers as well.
    request_.Answered();
    if (answer.err && !answer.err->empty()) {
        // The server's text is not shown: the error page says it.
        if (ReferralCodeUI* held = Held()) held->ShowReferralError(ReferralCodeUI::kErrorPage);
        return;
    }
    // The amount is fixed here and captured by value, so the congratulation and the later count-up
    // use the same number. The cast drops a fraction.
    const auto diamonds = static_cast<std::int32_t>(PlayerInviteInfo::Instance()->GetInvitedCredit());
    CommonHelper::Instance()->ShowInterstitialCongratulateView(kCongratulationKey, diamonds, kCongratulationText,
                                                               [this, diamonds] { OnCongratulationDone(diamonds); });
    ChannelMgr::Instance()->LogEvent("invite_ui_invite_link_input_success");
}

void ReferralCodeUICtrl::OnCongratulationDone(std::int32_t diamonds) {
    // The current balance is the end of the count-up, so it is taken to include the reward: 120
    // now with 50 paid counts from 70 to 120.
    const auto now = static_cast<std::int32_t>(CommonHelper::Instance()->Diamonds());
    CommonHelper::Instance()->ShowRewardTransition(RewardType::diamond, now - diamonds, now, [this] {
        // Both closes wait for the count-up's callback, so the PopupClosed report from CloseUI
        // also comes after it.
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulationUI);
        CloseUI({});
    });
}

void ReferralCodeUICtrl::Listen(Subscriptions& on) {
    on.To<&ReferralCodeUICtrl::OnOpenRequest>(*ctrlDispatcher, CtrlMsg::OpenReferralCode, this);
    on.To<&ReferralCodeUICtrl::OnS2C_invited>(*wsNetDispatcher, "S2C_invited", this);
    request_.Listen(on);
}

}  // namespace tovrane
