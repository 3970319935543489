// The JSON forms of the records RaffleRecords.h declares.
#include "net/protocol/RaffleRecords.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

// The names listed after a record are the members its JSON form covers, so a member added in
// RaffleRecords.h has to be added here too. Records without members still get a line, because the
// header declares their JSON form as well. Probability and HistoryInfo have their own lines
// because payloads contain them.
TOVRANE_JSON_DEFINE(C2S_common_raffle_extra_info_data)
TOVRANE_JSON_DEFINE(C2S_common_raffle_history_data)
TOVRANE_JSON_DEFINE(C2S_common_raffle_pool_buy_ticket_data, price_type)
TOVRANE_JSON_DEFINE(C2S_common_raffle_pool_free_ticket_data, ad)
TOVRANE_JSON_DEFINE(C2S_get_common_raffle_reward_data)
TOVRANE_JSON_DEFINE(Probability, reward1, reward2, reward3)
TOVRANE_JSON_DEFINE(S2C_common_raffle_extra_info_data, ticket, rank, progress, is_free, reveal_time, now, last_reward,
                    credit, USDs, reward_type, probability, last_ad_buy_time, ad_lefts, cur_buy_cnt0, cur_buy_cnt1,
                    cur_buy_cnt2)
TOVRANE_JSON_DEFINE(HistoryInfo, NO, name, icon, country, revealed_time, ticket, price)
TOVRANE_JSON_DEFINE(S2C_common_raffle_history_data, history)
TOVRANE_JSON_DEFINE(S2C_common_raffle_pool_buy_ticket_data)
TOVRANE_JSON_DEFINE(S2C_common_raffle_pool_free_ticket_data)
TOVRANE_JSON_DEFINE(S2C_get_common_raffle_reward_data)

}  // namespace tovrane
