#pragma once
// The payloads of the raffle's five request and answer pairs. The pool's prizes and ticket packs
// come with the login configuration and are read by the raffle itself.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

// The extra-info request goes out without a payload; the record exists for the registry only.
struct C2S_common_raffle_extra_info_data {};
TOVRANE_JSON_DECLARE(C2S_common_raffle_extra_info_data)

struct C2S_common_raffle_history_data {};
TOVRANE_JSON_DECLARE(C2S_common_raffle_history_data)

struct C2S_common_raffle_pool_buy_ticket_data {
    // Index into the configuration's ticket packs.
    std::int32_t price_type = 0;
};
TOVRANE_JSON_DECLARE(C2S_common_raffle_pool_buy_ticket_data)

struct C2S_common_raffle_pool_free_ticket_data {
    // True for a ticket earned with a rewarded video, false for the daily free one.
    bool ad = false;
};
TOVRANE_JSON_DECLARE(C2S_common_raffle_pool_free_ticket_data)

struct C2S_get_common_raffle_reward_data {};
TOVRANE_JSON_DECLARE(C2S_get_common_raffle_reward_data)

// The current chances of the three shown prizes.
struct Probability {
    float reward1 = 0;
    float reward2 = 0;
    float reward3 = 0;
};
TOVRANE_JSON_DECLARE(Probability)

// The player's state in the current pool. `reveal_time` 0: no draw is scheduled yet.
struct S2C_common_raffle_extra_info_data {
    std::int32_t ticket = 0;
    std::int32_t rank = 0;
    double progress = 0;
    std::int32_t is_free = 0;
    std::int64_t reveal_time = 0;
    std::int64_t now = 0;
    std::int32_t last_reward = 0;
    std::int32_t credit = 0;
    std::int32_t USDs = 0;
    std::int32_t reward_type = 0;
    Probability probability;
    std::int32_t last_ad_buy_time = 0;
    std::int32_t ad_lefts = 0;
    std::int32_t cur_buy_cnt0 = 0;
    std::int32_t cur_buy_cnt1 = 0;
    std::int32_t cur_buy_cnt2 = 0;
};
TOVRANE_JSON_DECLARE(S2C_common_raffle_extra_info_data)

// One past draw and its winner.
struct HistoryInfo {
    std::int32_t NO = 0;
    std::string name;
    std::string icon;
    std::string country;
    std::int32_t revealed_time = 0;
    std::int32_t ticket = 0;
    std::int32_t price = 0;
};
TOVRANE_JSON_DECLARE(HistoryInfo)

// Past draws, the latest last.
struct S2C_common_raffle_history_data {
    std::vector<HistoryInfo> history;
};
TOVRANE_JSON_DECLARE(S2C_common_raffle_history_data)

struct S2C_common_raffle_pool_buy_ticket_data {};
TOVRANE_JSON_DECLARE(S2C_common_raffle_pool_buy_ticket_data)

struct S2C_common_raffle_pool_free_ticket_data {};
TOVRANE_JSON_DECLARE(S2C_common_raffle_pool_free_ticket_data)

struct S2C_get_common_raffle_reward_data {};
TOVRANE_JSON_DECLARE(S2C_get_common_raffle_reward_data)

}  // namespace tovrane
