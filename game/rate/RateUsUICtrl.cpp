/*
 * Decides when the rating windows open and what their buttons do. A rated star sends an open
 * message for one of the two follow-up windows and closes the star window; those windows pass
 * their action to LoginServices by call name. Each controller hands its base the open and close
 * messages and the switch that governs it.
 */
#include "game/rate/RateUsUICtrl.h"

#include <string>

#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/login/LoginServices.h"

namespace tovrane {

namespace {
// Star indices start at 0, so this is the last of RateUsUI::kStars.
constexpr int kFifthStar = 4;
}  // namespace

RateUsUICtrl::RateUsUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenRateUsUI, .closeMsgId = UICtrlMsg::CloseRateUsUI,
                      .featureSwitch = &SwitchConfig::EnableRateUs}) {}

void RateUsUICtrl::OpenUI(const std::any& data) {
    if (openedThisRun_) return;
    HeldWindowCtrl::OpenUI(data);
    // Set only once a window is really held, so an open that yields none does not use up the run's
    // single showing.
    if (window) openedThisRun_ = true;
}

void RateUsUICtrl::OnStarRated(int index) {
    LogUtil::Log("您评价了  " + std::to_string(index) + "  星");
    if (index < 0) return;
    // The follow-up is requested before this window closes. Index 4 opens FullRateUI, while 0 to 3
    // open FeedBackUI.
    UICtrlDispatcher::Instance().Dispatch(index == kFifthStar ? UICtrlMsg::OpenFullRateUI : UICtrlMsg::OpenFeedBackUI);
    CloseUI({});
}

FullRateUICtrl::FullRateUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenFullRateUI, .closeMsgId = UICtrlMsg::CloseFullRateUI,
                      .featureSwitch = &SwitchConfig::EnableRateUs}) {}

void FullRateUICtrl::RateNow() { LoginServices::Call("openAppInStore", {}); }

// Feedback has its own switch, apart from the EnableRateUs switch the other two share.
FeedBackUICtrl::FeedBackUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenFeedBackUI, .closeMsgId = UICtrlMsg::CloseFeedBackUI,
                      .featureSwitch = &SwitchConfig::EnableFeedBack}) {}

void FeedBackUICtrl::SendFeedback() { LoginServices::Call("feedback", {}); }

}  // namespace tovrane
