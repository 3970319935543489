/*
 * Defines the JSON forms that RedeemRecords.h declares, one line per record with the members it
 * covers. The nested records come first, then the request and reply payloads that hold some of
 * them. C2S_redeem_history closes the list with the derived form of the macro, which also takes
 * its base, because it is a whole message and not a bare payload.
 */
#include "net/protocol/RedeemRecords.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

// Member names are used as written in the structs, so renaming one in the header means changing it
// here as well. GiftRecordData and GiftRecordItemData list the same names, as do the two cash
// records, yet their `time` differs in type: a number in the first of each pair, text in the
// second. Keep them as separate lines.
TOVRANE_JSON_DEFINE(GiftsData, id, currency, type, credit, amount, expire)
TOVRANE_JSON_DEFINE(DiamondTypeCardData, provider, gifts)
TOVRANE_JSON_DEFINE(Gifts, provider)
TOVRANE_JSON_DEFINE(GiftRecordData, id, time, status, country, provider, type, currency, amount, credit)
TOVRANE_JSON_DEFINE(CashRecordData, time, status, diamond, USD, amount, country, currency)
TOVRANE_JSON_DEFINE(GiftRecordItemData, id, time, status, country, provider, type, currency, amount, credit)
TOVRANE_JSON_DEFINE(CashRecordItemData, time, status, diamond, USD, amount, country, currency)
TOVRANE_JSON_DEFINE(SpecCoinRecordData, time, status, coins, amount, country, currency)
TOVRANE_JSON_DEFINE(SPEC_COINs)
TOVRANE_JSON_DEFINE(SPEC_COINs_PP, time, from, change, amount)
TOVRANE_JSON_DEFINE(FriendItem, uid, nick, icon, type)
TOVRANE_JSON_DEFINE(SPEC_COIN_records_PP, switch_open, switch_cnt, switch_coins, friend_cnt, friends, pre_friend_cnt,
                    pre_friends)
TOVRANE_JSON_DEFINE(SPEC_COIN_records, PP)
TOVRANE_JSON_DEFINE(RedeemCash, country, currency, currency_code, diamond_rate, USD_rate, min_amount, max_amount)
TOVRANE_JSON_DEFINE(SpecCoins_Switchpre, friends)
TOVRANE_JSON_DEFINE(SpecCoins_PP, switch_limit, switch_max, day_limit, switch_pre, each_coins)
TOVRANE_JSON_DEFINE(SpecCoins, PP)

TOVRANE_JSON_DEFINE(C2S_gift_country_data)
TOVRANE_JSON_DEFINE(S2C_gift_country_data, countries)
TOVRANE_JSON_DEFINE(C2S_gift_list_data, country)
TOVRANE_JSON_DEFINE(S2C_gift_list_data, gift_list)
TOVRANE_JSON_DEFINE(C2S_redeem_data, id, redeem_email, mobile)
TOVRANE_JSON_DEFINE(S2C_redeem_data)
TOVRANE_JSON_DEFINE(C2S_redeem_cash_data, amount, redeem_email, mobile, USD, country, paypal_trial)
TOVRANE_JSON_DEFINE(S2C_redeem_cash_data)
TOVRANE_JSON_DEFINE(C2S_redeem_spec_coin_data, amount, redeem_email, mobile, type, country, redeem_type, item_id,
                    limit_cnt)
TOVRANE_JSON_DEFINE(S2C_redeem_spec_coin_data)
TOVRANE_JSON_DEFINE(C2S_redeem_invite_data, id, redeem_email)
TOVRANE_JSON_DEFINE(S2C_redeem_invite_data)
TOVRANE_JSON_DEFINE(C2S_credit2USD_data, credit)
TOVRANE_JSON_DEFINE(S2C_credit2USD_data, USD)
TOVRANE_JSON_DEFINE(C2S_redeem_history_data, type)
TOVRANE_JSON_DEFINE(S2C_redeem_history_data, type, records)
TOVRANE_JSON_DEFINE_DERIVED(C2S_redeem_history, C2SJsonProto<C2S_redeem_history_data>)

}  // namespace tovrane
