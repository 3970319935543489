#pragma once
// The cash-out switches and numbers of the "ExchangeCommon" key/value table, with their built-in
// defaults until the table is parsed. A key the table lacks keeps its default; a row whose key is
// not listed here is loaded but has no setting. The list is (type, name, default…).
#include "services/table/StaticTable.h"

#define TOVRANE_EXCHANGE_COMMON_STATICS(X)                     \
    X(int, ForceSubscriptionOpenDay, 0)                        \
    X(float, OpenSubscriptionPpValue, 0)                       \
    X(int, FirstFreeTime, 3600)                                \
    X(int, WeeklyFreeTime, 5)                                  \
    X(int, BindEmall, 5)                                       \
    X(int, BindPaypal, 5)                                      \
    X(int, iapExchangeId, 1001)                                \
    X(bool, fastIsOpen, false)                                 \
    X(int, fastOpenTime, 0)                                    \
    X(bool, fastIsBuy, true)                                   \
    X(int, ppOpenTime, 86400)                                  \
    X(int, processAdCount, 0)                                  \
    X(std::vector<int>, processTime, 0, 0)                     \
    X(std::vector<int>, pendingTime, 864000, 864000)           \
    X(int, pendingPeople, 0)                                   \
    X(float, TargetAmount, 1000)                               \
    X(std::vector<int>, LuckyUs, 1, 1)                         \
    X(bool, IsJudgment, false)                                 \
    X(bool, IsOpenDay, false)                                  \
    X(float, InviteRewardPPCash, 2)                            \
    X(int, cardInvalid, 7)                                     \
    X(bool, IsSuccess, false)                                  \
    X(int, AmazonOpenTime, 86400)                              \
    X(int, AmazonprocessAdCount, 0)                            \
    X(std::vector<int>, AmazonprocessTime, 0, 0)               \
    X(std::vector<int>, AmazonpendingTime, 864000, 864000)     \
    X(int, AmazonpendingPeople, 0)                             \
    X(float, AmazonTargetAmount, 1000)                         \
    X(std::vector<int>, AmazonLuckyUs, 1, 1)                   \
    X(bool, AmazonIsJudgment, false)                           \
    X(bool, AmazonIsOpenDay, false)                            \
    X(float, AmazonInviteRewardPPCash, 2)                      \
    X(int, AmazoncardInvalid, 7)                               \
    X(bool, AmazonIsSuccess, false)                            \
    X(std::vector<float>, OutputProb, 0.5f, 0.0f, 0.0f)        \
    X(std::vector<float>, CommonVerify, 0.0f, 100000000.0f)

namespace tovrane {

TOVRANE_STATIC_TABLE(ExchangeCommonVOStatic, TOVRANE_EXCHANGE_COMMON_STATICS)

}  // namespace tovrane
