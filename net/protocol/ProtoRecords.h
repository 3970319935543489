#pragma once
// One record class per message name, over its payload. A name's class sets `type` to its own name
// and leaves `data` unset: the sender makes the payload. The payload records start empty here;
// the code that sends or handles a message declares its members in place of the empty record
// (the whole text stays readable through `GetRawJson` meanwhile).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonRecordDecl.h"
#include "framework/util/JsonTree.h"
#include "net/protocol/LoginRecords.h"
#include "net/protocol/ProtoNames.h"
#include "net/protocol/PushRecords.h"
#include "net/protocol/RedeemRecords.h"
#include "net/protocol/RaffleRecords.h"

namespace tovrane {

// The heartbeat reply: the server's time in whole seconds since 1970, on the login reply's clock.
struct S2C_heartbeat_data {
    std::int64_t time = 0;
};
TOVRANE_JSON_DECLARE(S2C_heartbeat_data)

// ---- Player info: the server's composite record of the player and the messages around it.
// Records that belong to the features above (their members are theirs) are kept as the JSON the
// server sent, so nothing of them is lost on the way; the feature that reads one gives it a record.
using BasicDailyCheckIn = JsonTree;
using RedeemInvite = JsonTree;
using IAPItem = JsonTree;
using InviteWakeup = JsonTree;
using WakeUpCommission = JsonTree;
using redeem_history = JsonTree;
using PayPalTrialInfo = JsonTree;

// The card-currency balances: PayPal card, Google Play card, Amazon card.
struct SPEC_COIN_Basic {
    float PP = 0;
    float GP = 0;
    float AWS = 0;
};
TOVRANE_JSON_DECLARE(SPEC_COIN_Basic)

struct Invite {
    std::int32_t count = 0;
};
TOVRANE_JSON_DECLARE(Invite)

// Balances and switches. `credit` is the diamond balance the balance store keeps; merges of the
// info record never copy it.
struct Basic {
    BasicDailyCheckIn daily_check_in;
    std::int32_t credit = 0;
    double USD = 0;
    std::shared_ptr<SPEC_COIN_Basic> SPEC_COIN;
    double IDP = 0;
    bool gifts_switch = false;
    std::shared_ptr<std::vector<IAPItem>> IAP_items;
    RedeemInvite REDEEM_INVITEs;
};
TOVRANE_JSON_DECLARE(Basic)

struct Personal {
    std::string mobile;
    std::int32_t invited = 0;
    std::optional<std::string> firebase_token;
    std::int32_t redeem_cnt = 0;
    std::string sex;
    std::string nick;
    std::string redeem_email;
    std::string email;
    std::string icon;
};
TOVRANE_JSON_DECLARE(Personal)

// One entry of the `credits` part; no feature of this client reads it.
struct CreditRecordData {
    std::int32_t id = 0;
    std::int32_t time = 0;
    std::string from;
    std::int32_t change = 0;
    std::int32_t amount = 0;
};
TOVRANE_JSON_DECLARE(CreditRecordData)

// Only the parts asked for are present; a part that is none was not sent. Parts are held by
// pointer: a merge makes the held record refer to the incoming part.
struct S2C_info_data {
    std::shared_ptr<Invite> invite;
    std::shared_ptr<InviteWakeup> invite_wakeup;
    std::shared_ptr<Basic> basic;
    std::shared_ptr<Personal> personal;
    std::shared_ptr<PayPalTrialInfo> paypal_trial;
    // Kept as sent, for their features to read as GiftRecordData, CashRecordData, SPEC_COINs and
    // SPEC_COIN_records (RedeemRecords.h).
    std::shared_ptr<std::vector<JsonTree>> gifts;
    std::shared_ptr<std::vector<JsonTree>> redeem_cashes;
    std::shared_ptr<std::vector<WakeUpCommission>> rank_commision;
    std::shared_ptr<JsonTree> SPEC_COINs;
    std::shared_ptr<JsonTree> SPEC_COIN_records;
    std::shared_ptr<std::vector<CreditRecordData>> credits;
    std::shared_ptr<std::vector<redeem_history>> redeem_spec_coin_history;
};
TOVRANE_JSON_DECLARE(S2C_info_data)

struct C2S_info_data {
    std::vector<std::string> fields;
};
TOVRANE_JSON_DECLARE(C2S_info_data)

// Asks for fresh copies of the named parts of the player record.
struct C2S_info : C2SJsonProto<C2S_info_data> {
    static constexpr std::string_view field_basic = "basic";
    static constexpr std::string_view field_credits = "credits";
    static constexpr std::string_view field_msgs = "msgs";
    static constexpr std::string_view field_gifts = "gifts";
    static constexpr std::string_view field_personal = "personal";
    static constexpr std::string_view field_invite = "invite";
    static constexpr std::string_view field_share_tasks = "share_tasks";
    static constexpr std::string_view field_invite_wakeup = "invite_wakeup";
    static constexpr std::string_view field_redeem_cashes = "redeem_cashes";
    static constexpr std::string_view field_SPEC_COINs = "SPEC_COINs";
    static constexpr std::string_view field_SPEC_COIN_records = "SPEC_COIN_records";
    static constexpr std::string_view field_games = "games";

    C2S_info() { type = "C2S_info"; }
};
TOVRANE_JSON_DECLARE(C2S_info)

// The profile as sent; a member left none is not changed by the server.
struct C2S_set_personal_data {
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    std::optional<std::string> sex;
    std::optional<std::string> mobile;
    std::optional<std::string> email;
    std::optional<std::string> firebase_token;

    void SetData(const Personal& personal) {
        nick = personal.nick;
        sex = personal.sex;
        icon = personal.icon;
        mobile = personal.mobile;
        email = personal.email;
        firebase_token = personal.firebase_token;
    }
};
TOVRANE_JSON_DECLARE(C2S_set_personal_data)

// The inviter's code as the player typed it.
struct C2S_invited_data {
    std::string code;
};
TOVRANE_JSON_DECLARE(C2S_invited_data)

struct S2C_invited_data {
    std::int32_t invited = 0;
    std::int32_t credit = 0;
};
TOVRANE_JSON_DECLARE(S2C_invited_data)

// ---- Balance changes. A position is [VOName, row index, field name]; none where a request has none.
// `detail` carries the change's own id, which the server applies once and echoes in its answer.
struct C2S_update_usd_data {
    float change = 0;
    std::int32_t times = 1;
    std::string from;
    std::optional<std::string> detail;
    JsonTree conf_pos;
    JsonTree day_limit_conf_pos;
    JsonTree total_limit_conf_pos;
};
TOVRANE_JSON_DECLARE(C2S_update_usd_data)

struct S2C_update_usd_data {
    double usd = 0;
};
TOVRANE_JSON_DECLARE(S2C_update_usd_data)

struct C2S_update_credit_data {
    std::int32_t change = 0;
    std::int32_t times = 1;
    std::string from;
    std::optional<std::string> detail;
    JsonTree conf_pos;
};
TOVRANE_JSON_DECLARE(C2S_update_credit_data)

struct S2C_update_credit_data {
    std::int32_t credit = 0;
};
TOVRANE_JSON_DECLARE(S2C_update_credit_data)

struct C2S_update_spec_coin_data {
    std::optional<std::string> type;
    float change = 0;
    std::string from;
    std::optional<std::string> detail;
    JsonTree conf_pos;
};
TOVRANE_JSON_DECLARE(C2S_update_spec_coin_data)

struct S2C_update_spec_coin_data {
    std::string type;
    float change = 0;
    float spec_coin = 0;
    bool switch_open = false;
};
TOVRANE_JSON_DECLARE(S2C_update_spec_coin_data)

// ---- Counters: registered, never sent or acted on by this client.
struct CounterData {
    std::string name;
    std::string type;
    std::int32_t cnt = 0;
};
TOVRANE_JSON_DECLARE(CounterData)

struct C2S_add_counter_data {
    std::string name;
    std::int32_t cnt = 1;
    std::string type;
};
TOVRANE_JSON_DECLARE(C2S_add_counter_data)

struct C2S_get_counter_data {
    std::string name;
    std::string type;
};
TOVRANE_JSON_DECLARE(C2S_get_counter_data)

struct S2C_get_counter_data {
    std::string name;
    std::int32_t cnt = 0;
};
TOVRANE_JSON_DECLARE(S2C_get_counter_data)

struct C2S_get_counter_list_data {
    std::vector<CounterData> data_list;
};
TOVRANE_JSON_DECLARE(C2S_get_counter_list_data)

struct S2C_get_counter_list_data {
    std::vector<CounterData> data_list;
};
TOVRANE_JSON_DECLARE(S2C_get_counter_list_data)

// ---- Phone check: a code sent to the number by text message, then the code the player typed.
struct C2S_get_verify_code_data {
    std::string phone_number;
};
TOVRANE_JSON_DECLARE(C2S_get_verify_code_data)

// `status` 200: the text message was sent.
struct S2C_get_verify_code_data {
    std::int32_t status = 0;
};
TOVRANE_JSON_DECLARE(S2C_get_verify_code_data)

struct C2S_verify_code_data {
    std::string phone_number;
    std::string code;
};
TOVRANE_JSON_DECLARE(C2S_verify_code_data)

// `status` 200: the code was right.
struct S2C_verify_code_data {
    std::int32_t status = 0;
};
TOVRANE_JSON_DECLARE(S2C_verify_code_data)

// ---- Timers the server keeps. `data` of a callback is whatever JSON the feature that set the timer
// handed over; it goes to the server and comes back untouched.
struct TimerCallBackData {
    std::string tag;
    JsonTree data;
};
TOVRANE_JSON_DECLARE(TimerCallBackData)

struct TimerData {
    std::string id;
    std::int32_t timeout = 0;
    std::int32_t elapsed = 0;
    std::optional<TimerCallBackData> data;
};
TOVRANE_JSON_DECLARE(TimerData)

struct C2S_timer_add_data {
    std::string id;
    std::int32_t timeout = 0;
    std::optional<TimerCallBackData> data;
};
TOVRANE_JSON_DECLARE(C2S_timer_add_data)

struct C2S_timer_del_data {
    std::vector<std::string> ids;
};
TOVRANE_JSON_DECLARE(C2S_timer_del_data)

struct C2S_timer_sync_data {
    std::optional<std::vector<std::string>> ids;
};
TOVRANE_JSON_DECLARE(C2S_timer_sync_data)

struct S2C_timer_add_data {
    std::int32_t timer_cnt = 0;
};
TOVRANE_JSON_DECLARE(S2C_timer_add_data)

struct S2C_timer_del_data {
    std::int32_t timer_cnt = 0;
};
TOVRANE_JSON_DECLARE(S2C_timer_del_data)

struct S2C_timer_out_data {
    std::string id;
    std::int32_t timeout = 0;
    std::optional<TimerCallBackData> data;
};
TOVRANE_JSON_DECLARE(S2C_timer_out_data)

// A null entry of `timers` stays none, so the reader can name its position.
struct S2C_timer_sync_data {
    std::int32_t min_timeout = 0;
    std::int32_t max_count = 0;
    std::vector<std::optional<TimerData>> timers;
};
TOVRANE_JSON_DECLARE(S2C_timer_sync_data)

// A purchase consumed (status 0) or not; the members a message left out stay absent.
struct S2C_consume_IAP_item_data {
    std::optional<std::string> productId;
    std::optional<std::int32_t> count;
    std::optional<std::int32_t> status;
};
TOVRANE_JSON_DECLARE(S2C_consume_IAP_item_data)

#define TOVRANE_PROTO_DATA_Typed(Name) \
    struct Name##_data {};             \
    TOVRANE_JSON_DECLARE(Name##_data)
#define TOVRANE_PROTO_DATA_Map(Name) using Name##_data = std::map<std::string, JsonTree>;
#define TOVRANE_PROTO_DATA_Any(Name) using Name##_data = JsonTree;
#define TOVRANE_PROTO_DATA_Own(Name)
#define TOVRANE_PROTO_DATA_Class(Name)

// The constructor (which sets `type`) is defined with the codec, so includers do not compile one per name.
#define TOVRANE_PROTO_CLASS(Name, Base) \
    struct Name : Base<Name##_data> {   \
        Name();                         \
    };                                  \
    TOVRANE_JSON_DECLARE(Name)
#define TOVRANE_PROTO_CLASS_Typed(Name, Base) TOVRANE_PROTO_CLASS(Name, Base)
#define TOVRANE_PROTO_CLASS_Map(Name, Base) TOVRANE_PROTO_CLASS(Name, Base)
#define TOVRANE_PROTO_CLASS_Any(Name, Base) TOVRANE_PROTO_CLASS(Name, Base)
#define TOVRANE_PROTO_CLASS_Own(Name, Base) TOVRANE_PROTO_CLASS(Name, Base)
#define TOVRANE_PROTO_CLASS_Class(Name, Base)

#define TOVRANE_PROTO_RECORD(Name, Kind, Base) \
    TOVRANE_PROTO_DATA_##Kind(Name) TOVRANE_PROTO_CLASS_##Kind(Name, Base)

TOVRANE_C2S_PROTOS(TOVRANE_PROTO_RECORD)
TOVRANE_S2C_PROTOS(TOVRANE_PROTO_RECORD)

#undef TOVRANE_PROTO_RECORD
#undef TOVRANE_PROTO_DATA_Typed
#undef TOVRANE_PROTO_DATA_Map
#undef TOVRANE_PROTO_DATA_Any
#undef TOVRANE_PROTO_DATA_Own
#undef TOVRANE_PROTO_DATA_Class
#undef TOVRANE_PROTO_CLASS
#undef TOVRANE_PROTO_CLASS_Typed
#undef TOVRANE_PROTO_CLASS_Map
#undef TOVRANE_PROTO_CLASS_Any
#undef TOVRANE_PROTO_CLASS_Own
#undef TOVRANE_PROTO_CLASS_Class

// The names as constants, for reading; senders and listeners may write them as literals.
namespace ProtoName {
#define TOVRANE_PROTO_NAME(Name, Kind, Base) inline constexpr std::string_view Name = #Name;
TOVRANE_C2S_PROTOS(TOVRANE_PROTO_NAME)
TOVRANE_S2C_PROTOS(TOVRANE_PROTO_NAME)
#undef TOVRANE_PROTO_NAME
}  // namespace ProtoName

}  // namespace tovrane
