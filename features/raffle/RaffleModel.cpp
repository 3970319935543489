/*
 * Works out the chances, discounts and video-ticket availability of the raffle windows from the
 * last extra info and the login configuration. RaffleServerPort passes sends and clock reads on to
 * the network and server-time singletons. Without extra info the queries give 0 or false.
 */
#include "features/raffle/RaffleModel.h"

#include "features/raffle/RaffleConf.h"
#include "framework/message/JsonProto.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/protocol/LoginRecords.h"
#include "net/session/WSNetMgr.h"

namespace tovrane {

bool RaffleServerPort::Send(const BaseC2SJsonProto& message) { return WSNetMgr::Instance()->Send(message); }

std::int64_t RaffleServerPort::Now() { return ServerTimeMgr::Instance()->GetServerTime(); }

bool RaffleModel::HasRevealTime() const { return extraInfo && extraInfo->reveal_time != 0; }

double RaffleModel::GetChance(int index) const {
    if (!extraInfo || index < 0 || index > 2) return 0;
    // With no reveal time set, the fixed defaults are given and the server's probabilities are not
    // read.
    if (extraInfo->reveal_time == 0) return defaultChances[static_cast<std::size_t>(index)];
    const Probability& p = extraInfo->probability;
    const float chance = index == 0 ? p.reward1 : index == 1 ? p.reward2 : p.reward3;
    // The server's figure is doubled: 0.25 gives 0.5.
    return static_cast<double>(chance * 2.0f);
}

double RaffleModel::GetDiscount(int shopIndex) const {
    if (!extraInfo || shopIndex < 0 || shopIndex > 2) return 0;
    const Conf* conf = RaffleConf::Current();
    if (conf == nullptr) return 0;
    const std::int32_t bought = shopIndex == 0   ? extraInfo->cur_buy_cnt0
                                : shopIndex == 1 ? extraInfo->cur_buy_cnt1
                                                 : extraInfo->cur_buy_cnt2;
    // Grows with each purchase up to sale_max: a rate of 2 with 3 bought gives 6, and a maximum of
    // 5 cuts that to 5.
    const float d = conf->sale_rate * static_cast<float>(bought);
    return static_cast<double>(d > conf->sale_max ? conf->sale_max : d);
}

bool RaffleModel::CanGetAdTicket(int shopIndex) const {
    if (shopIndex != 0 || !extraInfo || extraInfo->ad_lefts == 0) return false;
    const Conf* conf = RaffleConf::Current();
    // Minutes to seconds, widened first so the product cannot overflow 32 bits. A wait of 10 after
    // a last time of 1000 allows the next ticket from 1600 on; without a configuration there is no
    // wait.
    const std::int64_t waitSeconds = conf != nullptr ? std::int64_t{conf->ad_wait_time} * 60 : 0;
    return Port<RaffleServerPort>::Get().Now() >= std::int64_t{extraInfo->last_ad_buy_time} + waitSeconds;
}

}  // namespace tovrane
