#pragma once
// The raffle's members of the login configuration: the pool's prizes and the ticket packs.
#include <cstdint>
#include <vector>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

struct Conf;

struct RaffleReward {
    std::int32_t number = 0;
    // The app's reward kinds: 2 diamonds, 3 cash.
    std::int32_t type = 0;
    std::int32_t value = 0;
    float probability = 0;
};
TOVRANE_JSON_DECLARE(RaffleReward)

struct RaffleTicket {
    // The full price in diamonds.
    std::int32_t price = 0;
    std::int32_t tickets = 0;
};
TOVRANE_JSON_DECLARE(RaffleTicket)

struct RaffleConf {
    // The configuration of the held login answer; null before a login.
    static const Conf* Current();
    // A missing or malformed list reads as empty (logged).
    static std::vector<RaffleReward> Rewards(const Conf& conf);
    static std::vector<RaffleTicket> Shop(const Conf& conf);
};

}  // namespace tovrane
