#pragma once
// Whether the reward animation window is playing. Balance texts that would jump ahead of the flying
// rewards wait while it is set; clearing it tells them to catch up (RefreshBasicInfo).
namespace tovrane {

struct RewardAnimationState {
    static bool isRewardAnimationPlaying() { return playing_; }
    static void SetRewardAnimationPlaying(bool playing);

private:
    static inline bool playing_ = false;
};

}  // namespace tovrane
