/*
 * Implements the start-up setters that announce a window closing, and the resets of the flags and
 * pop-up switches.
 */
#include "net/startup/StartupState.h"

#include "framework/launch/AppConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/startup/StartupPopupSwitches.h"

namespace tovrane {

void StartupPopupSwitches::Reset() {
    checkInPopupEnabled = true;
    offlinePopupEnabled = true;
    vipPopupEnabled = true;
    referralPopupEnabled = true;
    rafflePopupEnabled = true;
}

// The flag is stored before the dispatch, so listeners already read the new value. There is no
// check for a change: setting false twice announces twice.
void StartupState::SetUpdateWindowOpen(bool value) {
    isUpdateWindowOpen = value;
    if (value) return;
    LogUtil::Log("我关闭了更新界面");
    if (!AppConfig::IsWeakNetworkEnabled) CtrlDispatcher::Instance().Dispatch(CtrlMsg::UpdateUIClosed);
}

void StartupState::SetRewardAnimationShown(bool value) {
    isRewardAnimationShown = value;
    if (value) return;
    LogUtil::Log("我停止了动画界面");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::StartAnimationStopped);
}

// Writes the fields directly instead of using the setters, so a reset sends no messages. The
// pop-up switches have their own Reset.
void StartupState::Reset() {
    isBroadcastEnabled = true;
    rewardAnimationMask = true;
    isNewDay = false;
    isUpdateWindowOpen = false;
    isRewardAnimationShown = false;
}

}  // namespace tovrane
