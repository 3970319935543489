#pragma once
// One diamond gift card the server offers: the fields of one gift of its gift list and the
// provider of the group the gift stands in.
#include <cstdint>
#include <string>

namespace tovrane {

struct DiamondCardData {
    std::int32_t id = 0;
    std::string currency;
    std::string type;
    std::int32_t credit = 0;
    double amount = 0;
    std::int32_t expire = 0;
    std::string provider;
};

}  // namespace tovrane
