#pragma once
// The payment-account trial's configuration as the login sends it, and one invited friend.
#include <cstdint>
#include <string>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

// `paypal_trial` of the login configuration.
struct PayPalTrialConf {
    std::int32_t ads_cooldown_time = 0;
    std::int32_t ads_daily_limit = 0;
    float ads_cooling_time_threshold = 0;
    float ads_reduce_time = 0;
    std::int32_t first_redeem_usd = 0;
    std::int32_t require_friends_count = 0;
    float require_online_time = 0;
};
TOVRANE_JSON_DECLARE(PayPalTrialConf)

// One invited friend with the friend's counted online time.
struct PayPalTrialFriend {
    std::string uid;
    std::string icon;
    std::string nick;
    std::string note;
    std::int32_t validOnlineTime = 0;
};

}  // namespace tovrane
