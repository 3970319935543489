/*
 * Generates two parallel sets of constants from a single field list, so that a stored name and its
 * change message cannot drift apart. The list macro applies whatever macro it is given to each
 * field, and the helpers below turn a field into a constant, an array entry or a count. Index i in
 * one All array names the same field as index i in the other.
 */
#pragma once
// Field names of the player's preference record, in the record's order, and the change-message
// name of each ("Preferences_" + field) under which a changed field is announced.
// "diamondExcahngedata" is the stored spelling.
#include <array>
#include <cstddef>
#include <string_view>

// The identifier itself becomes the stored text, so renaming an entry here changes the key. Adding
// an X(...) is enough to extend both structs, their counts and their arrays.
#define TOVRANE_PREFERENCES_FIELDS(X) \
    X(highScore) X(diamondReceiveCount) X(ppReceiveCount) X(amazonReceiveCount) X(diamondGuide) \
    X(ppGuide) X(amazonGuide) X(diamondGuideEnd) X(ppGuideEnd) X(amazonGuideEnd) \
    X(todayPayPalGetCount) X(todayDiamondGetValue) X(diamondGetValue) \
    X(openExchange_amazon_gwUICount) X(isExchangeInit_amazon_gw) X(card_amazon_gwDic) \
    X(exchangeCountDic) X(exchangeRecord_Common) X(cardAdCount) X(watchAdCount) \
    X(historyMaxPayPal) X(historyMaxAmazon) X(newExchangeRecord) X(newExchangeStatus) \
    X(boxDiamondReward) X(diamondExcahngedata) X(historyMaxDiamond) X(openExchange_gwUICount) \
    X(isExchangeInit_gw) X(vipCardFinish) X(card_gwDic) X(vipUIOpen) X(guidanceGroup) \
    X(isNeedGuidance) X(gameStartCount) X(lastRedeemTitleTime) X(loginGameTodayTimes) \
    X(rateUsOpenNum) X(raffleGuide_Game) X(googlePlayCardID) X(totalGooglePlayCardReward) \
    X(todayGooglePlayCardRewardCount) X(specCoinRedeemTimes) X(data_ver) X(haveBeenGameStart) \
    X(date) X(lastLoginDays) X(offline_timestamp) X(lastOnline_timestamp) X(exp) X(level) \
    X(level_progress) X(max_score) X(acc_credit) X(coin) X(acc_coin) X(_coin) X(_acc_coin) \
    X(moduleControlDict) X(life) X(daily) X(claim_achievements) X(claim_dailytasks) X(netTimers) \
    X(interstitial_ActiveDay) X(interstitial_TodayShowCount) X(interstitial_TodayClickCount) \
    X(interstitial_TimeStamp)

#define TOVRANE_PREFERENCES_KEY_(name) static constexpr std::string_view name = #name;
// Adjacent literals join: coin gives "Preferences_coin", and _coin gives "Preferences__coin" with
// two underscores.
#define TOVRANE_PREFERENCES_CHANGE_KEY_(name) static constexpr std::string_view name = "Preferences_" #name;
#define TOVRANE_PREFERENCES_ENTRY_(name) name,
// Expands to 0 +1 +1 ..., which the compiler sums to the number of fields.
#define TOVRANE_PREFERENCES_COUNT_(name) +1

namespace tovrane {

struct PreferencesKey {
    TOVRANE_PREFERENCES_FIELDS(TOVRANE_PREFERENCES_KEY_)
    static constexpr std::size_t kCount = 0 TOVRANE_PREFERENCES_FIELDS(TOVRANE_PREFERENCES_COUNT_);
    static constexpr std::array<std::string_view, kCount> All{TOVRANE_PREFERENCES_FIELDS(TOVRANE_PREFERENCES_ENTRY_)};
};

struct PreferencesChangeKey {
    TOVRANE_PREFERENCES_FIELDS(TOVRANE_PREFERENCES_CHANGE_KEY_)
    static constexpr std::size_t kCount = PreferencesKey::kCount;
    // The entry macro yields bare names, which resolve inside this struct, so the array holds the
    // prefixed texts and not those of PreferencesKey.
    static constexpr std::array<std::string_view, kCount> All{TOVRANE_PREFERENCES_FIELDS(TOVRANE_PREFERENCES_ENTRY_)};
};

}  // namespace tovrane
