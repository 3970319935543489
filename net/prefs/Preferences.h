#pragma once
// The player's server-kept preference record, as the login reply carries it under "preferences"
// and as C2S_preferences sends its changed keys back. Member names are the JSON keys
// ("diamondExcahngedata" is the server's spelling). A key the server leaves out, or sends with a
// value of the wrong kind, keeps the start value below (the reader logs the bad one), so one bad
// value never costs the rest of the record.
//
// Records that belong to features not built here (gift-card states, exchange orders, diamond
// exchange entries, persisted timers) are held as the JSON objects the server sent, so every
// field of them goes back to the server unchanged. Those trees are held by value, so code that makes
// or destroys a Preferences includes the JSON library itself.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/util/JsonRecordDecl.h"
#include "services/math/BigInteger.h"

namespace tovrane {

// A task's claimed reward for one target value.
struct TaskRewardRecord {
    std::int32_t c = 0;
    std::int32_t get = 0;
};
TOVRANE_JSON_DECLARE(TaskRewardRecord)

using TaskClaimMap = std::map<std::string, std::map<std::string, TaskRewardRecord>>;
// Shapes of the collections, named so the lists below can carry them.
using IdRecordMap = std::map<std::int32_t, JsonValue>;
using IdCountMap = std::map<std::int32_t, std::int32_t>;
using IdFlagMap = std::map<std::int32_t, bool>;
using KeyCountMap = std::map<std::string, std::int32_t>;
using KeyRecordMap = std::map<std::string, JsonValue>;

// Scalar values: (key, type the store holds). The record keeps `_coin` and `_acc_coin` as the
// decimal texts of their big integers; every other value has the same type in both.
#define TOVRANE_PREFERENCES_SCALARS(X)              \
    X(highScore, std::int32_t)                      \
    X(diamondReceiveCount, std::int32_t)            \
    X(ppReceiveCount, std::int32_t)                 \
    X(amazonReceiveCount, std::int32_t)             \
    X(diamondGuide, std::int32_t)                   \
    X(ppGuide, std::int32_t)                        \
    X(amazonGuide, std::int32_t)                    \
    X(diamondGuideEnd, bool)                        \
    X(ppGuideEnd, bool)                             \
    X(amazonGuideEnd, bool)                         \
    X(todayPayPalGetCount, std::int32_t)            \
    X(todayDiamondGetValue, std::int32_t)           \
    X(diamondGetValue, std::int32_t)                \
    X(openExchange_amazon_gwUICount, std::int32_t)  \
    X(isExchangeInit_amazon_gw, bool)               \
    X(watchAdCount, std::int32_t)                   \
    X(historyMaxPayPal, float)                      \
    X(historyMaxAmazon, float)                      \
    X(newExchangeRecord, bool)                      \
    X(newExchangeStatus, bool)                      \
    X(historyMaxDiamond, std::int32_t)              \
    X(openExchange_gwUICount, std::int32_t)         \
    X(isExchangeInit_gw, bool)                      \
    X(vipCardFinish, bool)                          \
    X(vipUIOpen, std::int32_t)                      \
    X(isNeedGuidance, bool)                         \
    X(data_ver, std::int64_t)                       \
    X(haveBeenGameStart, bool)                      \
    X(date, std::string)                            \
    X(lastLoginDays, std::int32_t)                  \
    X(offline_timestamp, std::int64_t)              \
    X(lastOnline_timestamp, std::int64_t)           \
    X(exp, std::int32_t)                            \
    X(level, std::int32_t)                          \
    X(level_progress, std::int32_t)                 \
    X(max_score, double)                            \
    X(acc_credit, std::int32_t)                     \
    X(coin, double)                                 \
    X(acc_coin, double)                             \
    X(_coin, BigInteger)                            \
    X(_acc_coin, BigInteger)                        \
    X(interstitial_ActiveDay, std::int32_t)         \
    X(interstitial_TodayShowCount, std::int32_t)    \
    X(interstitial_TodayClickCount, std::int32_t)   \
    X(interstitial_TimeStamp, std::int32_t)         \
    X(gameStartCount, std::int32_t)                 \
    X(lastRedeemTitleTime, std::int64_t)            \
    X(loginGameTodayTimes, std::int32_t)            \
    X(rateUsOpenNum, std::int32_t)                  \
    X(raffleGuide_Game, bool)                       \
    X(googlePlayCardID, std::int32_t)               \
    X(totalGooglePlayCardReward, float)             \
    X(todayGooglePlayCardRewardCount, std::int32_t) \
    X(specCoinRedeemTimes, std::int32_t)

// Collections: (key, type). Each starts empty.
#define TOVRANE_PREFERENCES_COLLECTIONS(X)           \
    X(card_amazon_gwDic, IdRecordMap)                \
    X(exchangeCountDic, IdCountMap)                  \
    X(exchangeRecord_Common, std::vector<JsonValue>) \
    X(cardAdCount, IdCountMap)                       \
    X(boxDiamondReward, IdFlagMap)                   \
    X(diamondExcahngedata, IdRecordMap)              \
    X(card_gwDic, IdRecordMap)                       \
    X(guidanceGroup, std::vector<std::int32_t>)      \
    X(moduleControlDict, KeyCountMap)                \
    X(life, KeyCountMap)                             \
    X(daily, KeyCountMap)                            \
    X(claim_achievements, TaskClaimMap)              \
    X(claim_dailytasks, TaskClaimMap)                \
    X(netTimers, KeyRecordMap)

struct Preferences {
    std::int32_t highScore = 0;
    std::int32_t diamondReceiveCount = 0;
    std::int32_t ppReceiveCount = 0;
    std::int32_t amazonReceiveCount = 0;
    std::int32_t diamondGuide = -1;
    std::int32_t ppGuide = -1;
    std::int32_t amazonGuide = -1;
    bool diamondGuideEnd = false;
    bool ppGuideEnd = false;
    bool amazonGuideEnd = false;
    std::int32_t todayPayPalGetCount = 0;
    std::int32_t todayDiamondGetValue = 0;
    std::int32_t diamondGetValue = 0;
    std::int32_t openExchange_amazon_gwUICount = 0;
    bool isExchangeInit_amazon_gw = false;
    std::map<std::int32_t, JsonValue> card_amazon_gwDic;
    std::map<std::int32_t, std::int32_t> exchangeCountDic;
    std::vector<JsonValue> exchangeRecord_Common;
    std::map<std::int32_t, std::int32_t> cardAdCount;
    std::int32_t watchAdCount = 0;
    float historyMaxPayPal = 0.0f;
    float historyMaxAmazon = 0.0f;
    bool newExchangeRecord = false;
    bool newExchangeStatus = false;
    std::map<std::int32_t, bool> boxDiamondReward;
    std::map<std::int32_t, JsonValue> diamondExcahngedata;
    std::int32_t historyMaxDiamond = 0;
    std::int32_t openExchange_gwUICount = 0;
    bool isExchangeInit_gw = false;
    bool vipCardFinish = false;
    std::map<std::int32_t, JsonValue> card_gwDic;
    std::int32_t vipUIOpen = 0;
    std::vector<std::int32_t> guidanceGroup;
    bool isNeedGuidance = false;
    std::int64_t data_ver = 0;
    bool haveBeenGameStart = false;
    std::string date;
    std::int32_t lastLoginDays = 0;
    std::int64_t offline_timestamp = 0;
    std::int64_t lastOnline_timestamp = 0;
    std::int32_t exp = 0;
    std::int32_t level = 1;
    std::int32_t level_progress = 0;
    double max_score = 0.0;
    std::int32_t acc_credit = 0;
    double coin = 500.0;
    double acc_coin = 0.0;
    std::string _coin = "0";
    std::string _acc_coin = "0";
    std::map<std::string, std::int32_t> moduleControlDict;
    std::map<std::string, std::int32_t> life;
    std::map<std::string, std::int32_t> daily;
    TaskClaimMap claim_achievements;
    TaskClaimMap claim_dailytasks;
    std::map<std::string, JsonValue> netTimers;
    std::int32_t interstitial_ActiveDay = 0;
    std::int32_t interstitial_TodayShowCount = 0;
    std::int32_t interstitial_TodayClickCount = 0;
    std::int32_t interstitial_TimeStamp = 0;
    std::int32_t gameStartCount = 0;
    std::int64_t lastRedeemTitleTime = 0;
    std::int32_t loginGameTodayTimes = 0;
    std::int32_t rateUsOpenNum = 0;
    bool raffleGuide_Game = false;
    std::int32_t googlePlayCardID = 0;
    float totalGooglePlayCardReward = 0.0f;
    std::int32_t todayGooglePlayCardRewardCount = 0;
    std::int32_t specCoinRedeemTimes = 0;
};
// The JSON members in the order they are written; Preferences.cpp reads and writes the record by it.
#define TOVRANE_PREFERENCES_MEMBERS                                                                      \
    highScore, diamondReceiveCount, ppReceiveCount, amazonReceiveCount, diamondGuide, ppGuide,           \
    amazonGuide, diamondGuideEnd, ppGuideEnd, amazonGuideEnd, todayPayPalGetCount, todayDiamondGetValue, \
    diamondGetValue, openExchange_amazon_gwUICount, isExchangeInit_amazon_gw, card_amazon_gwDic,         \
    exchangeCountDic, exchangeRecord_Common, cardAdCount, watchAdCount, historyMaxPayPal,                \
    historyMaxAmazon, newExchangeRecord, newExchangeStatus, boxDiamondReward, diamondExcahngedata,       \
    historyMaxDiamond, openExchange_gwUICount, isExchangeInit_gw, vipCardFinish, card_gwDic, vipUIOpen,  \
    guidanceGroup, isNeedGuidance, data_ver, haveBeenGameStart, date, lastLoginDays, offline_timestamp,  \
    lastOnline_timestamp, exp, level, level_progress, max_score, acc_credit, coin, acc_coin, _coin,      \
    _acc_coin, moduleControlDict, life, daily, claim_achievements, claim_dailytasks, netTimers,          \
    interstitial_ActiveDay, interstitial_TodayShowCount, interstitial_TodayClickCount,                   \
    interstitial_TimeStamp, gameStartCount, lastRedeemTitleTime, loginGameTodayTimes, rateUsOpenNum,     \
    raffleGuide_Game, googlePlayCardID, totalGooglePlayCardReward, todayGooglePlayCardRewardCount,       \
    specCoinRedeemTimes
TOVRANE_JSON_DECLARE(Preferences)

}  // namespace tovrane
