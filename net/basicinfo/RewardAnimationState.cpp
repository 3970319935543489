/*
 * Stores the flag before dispatching RefreshBasicInfo, because RefreshAll tests it; every call
 * with false dispatches, even if nothing was playing.
 */
#include "net/basicinfo/RewardAnimationState.h"

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"

namespace tovrane {

void RewardAnimationState::SetRewardAnimationPlaying(bool playing) {
    playing_ = playing;
    if (playing) return;
    LogUtil::Log("[RewardAnimationState]reward animation ended; refreshing the basic info");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RefreshBasicInfo);
}

}  // namespace tovrane
