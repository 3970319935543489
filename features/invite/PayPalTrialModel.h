#pragma once
// The payment-account trial's shared state: the configuration copied when the main scene shows,
// the player's progress written by the trial window's controller, and the rules read from both.
// Keeps no saved data.
#include <cstdint>
#include <any>
#include <optional>
#include <vector>

#include "features/invite/PayPalTrialRecords.h"
#include "services/module/BaseModel.h"

namespace tovrane {

class PayPalTrialModel : public BaseModel {
public:
    static constexpr const char* kName = "PayPalTrialModel";

    bool isGot = false;
    double firstRedeemUsd = 0;
    std::int32_t requireFriendsCount = 0;
    std::int32_t requireOnlineSeconds = 0;
    std::int32_t validOnlineTime = 0;
    std::int32_t onlineDoneTime = 0;
    std::int32_t todayAdCount = 0;
    std::int32_t nextAdTime = 0;
    std::int32_t adsCooldownTime = 0;
    std::int32_t adsDailyLimit = 0;
    float adsReduceTime = 0;
    std::int32_t adsCoolingThresholdSeconds = 0;
    std::optional<std::vector<PayPalTrialFriend>> friends;

    // Hours to whole seconds, truncated toward zero.
    static std::int32_t HoursToSeconds(double hours);

    void OnGameStart(const std::any& param);
    // Copies a configuration into the fields.
    void Apply(const PayPalTrialConf& conf);

    bool IsTrialOpen() const;
    std::int32_t OnlineDoneCount() const;
    std::int32_t OnlineTargetCount() const { return 1; }
    std::int32_t FriendCount() const;
    bool CanRedeem() const;
    bool IsOnlineNearlyDone() const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace tovrane
