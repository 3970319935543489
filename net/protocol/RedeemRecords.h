/*
 * Plain value records that travel as JSON through the forms defined in RedeemRecords.cpp. Payloads
 * hold their nested records by value, so copying a payload copies the whole of it, and a nested
 * struct has to stand above the one that contains it. Numbers start at 0, flags at false, and
 * parts declared optional at none, which a reader has to test for before use. C2S_redeem_history
 * is the one complete message here; it derives from C2SJsonProto and fills its payload on
 * construction.
 */
#pragma once
// The redeem family of the server protocol: gift lists, the redeems of gift cards, cash and card
// balances, diamond conversion and the redeem history, with the records nested in them and in the
// player info and the login configuration.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

// ---- Nested records.
struct GiftsData {
    std::int32_t id = 0;
    std::string currency;
    std::string type;
    std::int32_t credit = 0;  // the price in diamonds
    double amount = 0;        // the card value
    std::int32_t expire = 0;
};
TOVRANE_JSON_DECLARE(GiftsData)

// One provider's gifts in the server's gift list.
struct DiamondTypeCardData {
    std::string provider;
    // A gift does not carry its provider, so code that flattens several groups into one list has
    // to keep `provider` beside each gift.
    std::vector<GiftsData> gifts;
};
TOVRANE_JSON_DECLARE(DiamondTypeCardData)

struct Gifts {
    std::string provider;
};
TOVRANE_JSON_DECLARE(Gifts)

// `gifts` of the player info.
struct GiftRecordData {
    // Text, unlike the int32 `id` of GiftsData, so the two cannot be compared without a
    // conversion.
    std::string id;
    std::int64_t time = 0;  // seconds
    std::int32_t status = 0;
    std::string country;
    std::string provider;
    std::string type;
    std::string currency;
    double amount = 0;
    std::int32_t credit = 0;
};
TOVRANE_JSON_DECLARE(GiftRecordData)

// `redeem_cashes` of the player info.
struct CashRecordData {
    std::int64_t time = 0;
    std::int32_t status = 0;
    std::int32_t diamond = 0;
    double USD = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
TOVRANE_JSON_DECLARE(CashRecordData)

struct GiftRecordItemData {
    std::string id;
    // Text here, where GiftRecordData has a count of seconds. Format the number explicitly:
    // assigning it straight to this string compiles but stores a single character, so 65 would
    // become "A".
    std::string time;
    std::int32_t status = 0;
    std::string country;
    std::string provider;
    std::string type;
    std::string currency;
    double amount = 0;
    std::int32_t credit = 0;
};
TOVRANE_JSON_DECLARE(GiftRecordItemData)

struct CashRecordItemData {
    // Text as in GiftRecordItemData; the number in CashRecordData needs the same explicit
    // formatting.
    std::string time;
    std::int32_t status = 0;
    std::int32_t diamond = 0;
    double USD = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
TOVRANE_JSON_DECLARE(CashRecordItemData)

// `records` of the redeem history.
struct SpecCoinRecordData {
    std::int64_t time = 0;
    std::int32_t status = 0;
    float coins = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
TOVRANE_JSON_DECLARE(SpecCoinRecordData)

struct SPEC_COINs {};
// With no members, this record exposes nothing of what the server sent; the player info keeps its
// part of the same name as a JsonTree, where the content can still be read.
TOVRANE_JSON_DECLARE(SPEC_COINs)

struct SPEC_COINs_PP {
    std::int64_t time = 0;
    std::string from;
    float change = 0;
    float amount = 0;
};
TOVRANE_JSON_DECLARE(SPEC_COINs_PP)

enum class SpecCoinRedeenItemType : std::int32_t { robot = 0, friend_ = 1, preFriend = 2 };

struct FriendItem {
    std::string uid;
    std::string nick;
    std::string icon;  // a picture address
    // Starts as robot, value 0. The enum's fixed int32 base can hold numbers outside 0 to 2, so a
    // switch over it needs a default case.
    SpecCoinRedeenItemType type = SpecCoinRedeenItemType::robot;
};
TOVRANE_JSON_DECLARE(FriendItem)

struct SPEC_COIN_records_PP {
    bool switch_open = false;
    std::int32_t switch_cnt = 0;
    float switch_coins = 0;
    // Separate from the length of `friends`; nothing in this record ties the two together, so
    // bound loops by the vector's own size.
    std::int32_t friend_cnt = 0;
    std::vector<FriendItem> friends;
    std::int32_t pre_friend_cnt = 0;
    std::vector<FriendItem> pre_friends;
};
TOVRANE_JSON_DECLARE(SPEC_COIN_records_PP)

struct SPEC_COIN_records {
    // None is distinct from a present record with all defaults, such as `switch_open` false and
    // `friend_cnt` 0.
    std::optional<SPEC_COIN_records_PP> PP;
};
TOVRANE_JSON_DECLARE(SPEC_COIN_records)

// `redeem_cash` of the login configuration.
struct RedeemCash {
    std::string country;
    std::string currency;  // the symbol shown before amounts
    std::string currency_code;
    double diamond_rate = 0;
    // At a rate of 20, for example, 5 dollars come to 100 local units.
    double USD_rate = 0;  // local units per dollar
    double min_amount = 0;
    double max_amount = 0;
};
TOVRANE_JSON_DECLARE(RedeemCash)

struct SpecCoins_Switchpre {
    std::int32_t friends = 0;
};
TOVRANE_JSON_DECLARE(SpecCoins_Switchpre)

struct SpecCoins_PP {
    float switch_limit = 0;
    float switch_max = 0;
    std::int32_t day_limit = 0;
    // Optional inside an optional: reaching `friends` takes a test of `PP` in SpecCoins and then
    // one of this member.
    std::optional<SpecCoins_Switchpre> switch_pre;
    float each_coins = 0;
};
TOVRANE_JSON_DECLARE(SpecCoins_PP)

// `spec_coins` of the login configuration.
struct SpecCoins {
    std::optional<SpecCoins_PP> PP;
};
TOVRANE_JSON_DECLARE(SpecCoins)

// ---- Payloads.
struct C2S_gift_country_data {};
TOVRANE_JSON_DECLARE(C2S_gift_country_data)

struct S2C_gift_country_data {
    std::vector<std::string> countries;
};
TOVRANE_JSON_DECLARE(S2C_gift_country_data)

struct C2S_gift_list_data {
    std::string country;
};
TOVRANE_JSON_DECLARE(C2S_gift_list_data)

struct S2C_gift_list_data {
    std::vector<DiamondTypeCardData> gift_list;
};
TOVRANE_JSON_DECLARE(S2C_gift_list_data)

struct C2S_redeem_data {
    std::int32_t id = 0;
    std::string redeem_email;
    std::string mobile;
};
TOVRANE_JSON_DECLARE(C2S_redeem_data)

struct S2C_redeem_data {};
TOVRANE_JSON_DECLARE(S2C_redeem_data)

struct C2S_redeem_cash_data {
    double amount = 0;
    std::string redeem_email;
    std::string mobile;
    // A flag, whereas `USD` in CashRecordData is an amount. A double assigned here turns into true
    // for any value but 0, so 0.5 becomes true.
    bool USD = false;
    std::string country;
    bool paypal_trial = false;
};
TOVRANE_JSON_DECLARE(C2S_redeem_cash_data)

struct S2C_redeem_cash_data {};
TOVRANE_JSON_DECLARE(S2C_redeem_cash_data)

struct C2S_redeem_spec_coin_data {
    // Single precision, unlike the double of the cash redeem: 0.1 stored here and widened to
    // double is about 0.1000000015, so do not compare the two for equality.
    float amount = 0;
    std::string redeem_email;
    std::string mobile;
    std::string type;
    std::string country;
    // Unlike `type`, this can tell a value that was not given from an empty one.
    std::optional<std::string> redeem_type;
    std::int32_t item_id = 0;
    std::int32_t limit_cnt = 0;
};
TOVRANE_JSON_DECLARE(C2S_redeem_spec_coin_data)

struct S2C_redeem_spec_coin_data {};
TOVRANE_JSON_DECLARE(S2C_redeem_spec_coin_data)

struct C2S_redeem_invite_data {
    std::int32_t id = 0;
    std::string redeem_email;
};
TOVRANE_JSON_DECLARE(C2S_redeem_invite_data)

struct S2C_redeem_invite_data {};
TOVRANE_JSON_DECLARE(S2C_redeem_invite_data)

struct C2S_credit2USD_data {
    std::int32_t credit = 0;
};
TOVRANE_JSON_DECLARE(C2S_credit2USD_data)

struct S2C_credit2USD_data {
    double USD = 0;
};
TOVRANE_JSON_DECLARE(S2C_credit2USD_data)

struct C2S_redeem_history_data {
    std::string type;
};
TOVRANE_JSON_DECLARE(C2S_redeem_history_data)

struct S2C_redeem_history_data {
    std::string type;
    std::vector<SpecCoinRecordData> records;
};
TOVRANE_JSON_DECLARE(S2C_redeem_history_data)

// The PayPal history unless the sender names another kind.
struct C2S_redeem_history : C2SJsonProto<C2S_redeem_history_data> {
    C2S_redeem_history() {
        type = "C2S_redeem_history";
        // The payload exists from construction on, so a sender can set `data->type` directly.
        // Putting a new payload in its place drops "PP", and the new one's `type` is empty until
        // set.
        data.emplace().type = "PP";
    }
};
TOVRANE_JSON_DECLARE(C2S_redeem_history)

}  // namespace tovrane
