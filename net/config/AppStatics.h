#pragma once
// The typed settings of the key/value tables, with their built-in defaults. Each table's parse
// fills them (InitStaticField); a setting the table lacks keeps the value it holds. Code reads
// these, never the rows. Each list is (type, name, default…) in the table's order.
#include "services/table/StaticTable.h"

#define TOVRANE_APP_COMMON_STATICS(X)                                                                                     \
    X(int, InviteReward, 800)                                                                                             \
    X(std::string, ShareContentWhiteList,                                                                                 \
      "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!") \
    X(std::string, ShareContentBlackList,                                                                                 \
      "The Best Mobile Game. Free  Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!")     \
    X(std::string, ShareContentPayPalTrial,                                                                               \
      "Come help me get a $1 PayPal card. Free Cash Rewards, just on {0}! Then Download and Input My Referral "          \
      "Code: {1} to Win Cash!")                                                                                           \
    X(int, gpCardRewardDailyMaxCount, 30)                                                                                 \
    X(std::string, gpCardTips, "Insufficient amount of exchange!")                                                        \
    X(std::string, gpCardExchangeTip, "Play free games go get $$,\nWin $500 Goolgle Gift card!")                          \
    /* Settings "PRIVACY_POLICY_URL" and "SERVICE_AGREEMENT_URL" when the table has no row. */                            \
    X(std::string, PrivacyPolicyLink, "")                                                                                 \
    X(std::string, ServiceAgreement, "")                                                                                  \
    X(int, PpOpen, 200)                                                                                                   \
    X(std::vector<int>, DiamondInterval, 100, 500)                                                                        \
    X(float, InviteRewardPPCash, 2)

#define TOVRANE_COMMON_ACTIVITY_STATICS(X)          \
    X(int, ActivityIAPid, 1002)                     \
    X(int, stockQuota, 100)                         \
    X(std::vector<int>, stockTime, 864, 900)        \
    X(std::vector<int>, stockValue, 1, 3)           \
    X(std::vector<float>, ScrtachPPMagn, 0.5f, 1.3f) \
    X(std::string, Timestamp, "1616154654")         \
    X(bool, FreeOpen, false)                        \
    X(float, noviceValue, 10)                       \
    X(bool, isOpenGuidance, false)

#define TOVRANE_COMMON_FUNC_STATICS(X)                \
    X(float, turntablePPCost, 8.99f)                  \
    X(int, ps5RewardValue, 50)                        \
    X(int, ip12RewardValue, 50)                       \
    X(float, bigValue, 100)                           \
    X(std::vector<float>, verifyCommon, 1, 99999)     \
    X(std::vector<int>, turnMinPaypalValue, 20, 50)   \
    X(std::vector<int>, turnMaxPaypalValue, 80, 150)  \
    X(int, turnCostType, 3)                           \
    X(int, powerRecordTime, 3600)                     \
    X(int, powerMaxValue, 5)                          \
    X(int, powerAdValue, 3)                           \
    X(int, turnPowerConst, 1)                         \
    X(int, powerRecordValue, 5)

namespace tovrane {

TOVRANE_STATIC_TABLE(AppCommonVOStatic, TOVRANE_APP_COMMON_STATICS)
TOVRANE_STATIC_TABLE(CommonActivityVOStatic, TOVRANE_COMMON_ACTIVITY_STATICS)
TOVRANE_STATIC_TABLE(CommonFuncVOStatic, TOVRANE_COMMON_FUNC_STATICS)

}  // namespace tovrane
