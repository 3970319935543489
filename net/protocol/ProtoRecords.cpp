// The JSON forms of the records ProtoRecords.h declares.
#include "net/protocol/ProtoRecords.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

// These lines cover the records written by hand; the macros at the end generate the rest from the
// message lists. The kind picks two macros there. Typed defines the data record with no field
// named, then the class. Map, Any and Own expand to nothing for the data and define just the
// class. Class expands to nothing in both halves, which is why C2S_info has its own derived line
// here. For example, S2C_verify_code is Own: its data line stands here, and the list adds a
// constructor setting type to "S2C_verify_code" and a definition over
// S2CJsonProto<S2C_verify_code_data>.
TOVRANE_JSON_DEFINE(S2C_heartbeat_data, time)
TOVRANE_JSON_DEFINE(SPEC_COIN_Basic, PP, GP, AWS)
TOVRANE_JSON_DEFINE(Invite, count)
TOVRANE_JSON_DEFINE(Basic, daily_check_in, credit, USD, SPEC_COIN, IDP, gifts_switch, IAP_items,
                    REDEEM_INVITEs)
TOVRANE_JSON_DEFINE(Personal, mobile, invited, firebase_token, redeem_cnt, sex, nick, redeem_email, email,
                    icon)
TOVRANE_JSON_DEFINE(CreditRecordData, id, time, from, change, amount)
TOVRANE_JSON_DEFINE(S2C_info_data, invite, invite_wakeup, basic, personal, paypal_trial, gifts, redeem_cashes,
                    rank_commision, SPEC_COINs, SPEC_COIN_records, credits, redeem_spec_coin_history)
TOVRANE_JSON_DEFINE(C2S_info_data, fields)
TOVRANE_JSON_DEFINE_DERIVED(C2S_info, C2SJsonProto<C2S_info_data>)
TOVRANE_JSON_DEFINE(C2S_set_personal_data, nick, icon, sex, mobile, email, firebase_token)
TOVRANE_JSON_DEFINE(C2S_invited_data, code)
TOVRANE_JSON_DEFINE(S2C_invited_data, invited, credit)
TOVRANE_JSON_DEFINE(C2S_update_usd_data, change, times, from, detail, conf_pos, day_limit_conf_pos,
                    total_limit_conf_pos)
TOVRANE_JSON_DEFINE(S2C_update_usd_data, usd)
TOVRANE_JSON_DEFINE(C2S_update_credit_data, change, times, from, detail, conf_pos)
TOVRANE_JSON_DEFINE(S2C_update_credit_data, credit)
TOVRANE_JSON_DEFINE(C2S_update_spec_coin_data, type, change, from, detail, conf_pos)
TOVRANE_JSON_DEFINE(S2C_update_spec_coin_data, type, change, spec_coin, switch_open)
TOVRANE_JSON_DEFINE(CounterData, name, type, cnt)
TOVRANE_JSON_DEFINE(C2S_add_counter_data, name, cnt, type)
TOVRANE_JSON_DEFINE(C2S_get_counter_data, name, type)
TOVRANE_JSON_DEFINE(S2C_get_counter_data, name, cnt)
TOVRANE_JSON_DEFINE(C2S_get_counter_list_data, data_list)
TOVRANE_JSON_DEFINE(S2C_get_counter_list_data, data_list)
TOVRANE_JSON_DEFINE(C2S_get_verify_code_data, phone_number)
TOVRANE_JSON_DEFINE(S2C_get_verify_code_data, status)
TOVRANE_JSON_DEFINE(C2S_verify_code_data, phone_number, code)
TOVRANE_JSON_DEFINE(S2C_verify_code_data, status)
TOVRANE_JSON_DEFINE(TimerCallBackData, tag, data)
TOVRANE_JSON_DEFINE(TimerData, id, timeout, elapsed, data)
TOVRANE_JSON_DEFINE(C2S_timer_add_data, id, timeout, data)
TOVRANE_JSON_DEFINE(C2S_timer_del_data, ids)
TOVRANE_JSON_DEFINE(C2S_timer_sync_data, ids)
TOVRANE_JSON_DEFINE(S2C_timer_add_data, timer_cnt)
TOVRANE_JSON_DEFINE(S2C_timer_del_data, timer_cnt)
TOVRANE_JSON_DEFINE(S2C_timer_out_data, id, timeout, data)
TOVRANE_JSON_DEFINE(S2C_timer_sync_data, min_timeout, max_count, timers)
TOVRANE_JSON_DEFINE(S2C_consume_IAP_item_data, productId, count, status)

#define TOVRANE_PROTO_DATA_Typed(Name) TOVRANE_JSON_DEFINE(Name##_data)
#define TOVRANE_PROTO_DATA_Other(Name)
#define TOVRANE_PROTO_CLASS(Name, Base)                  \
    Name::Name() { type = #Name; }                       \
    TOVRANE_JSON_DEFINE_DERIVED(Name, Base<Name##_data>)
#define TOVRANE_PROTO_CLASS_Class(Name, Base)
#define TOVRANE_PROTO_DATA_Map TOVRANE_PROTO_DATA_Other
#define TOVRANE_PROTO_DATA_Any TOVRANE_PROTO_DATA_Other
#define TOVRANE_PROTO_DATA_Own TOVRANE_PROTO_DATA_Other
#define TOVRANE_PROTO_DATA_Class TOVRANE_PROTO_DATA_Other
#define TOVRANE_PROTO_CLASS_Typed TOVRANE_PROTO_CLASS
#define TOVRANE_PROTO_CLASS_Map TOVRANE_PROTO_CLASS
#define TOVRANE_PROTO_CLASS_Any TOVRANE_PROTO_CLASS
#define TOVRANE_PROTO_CLASS_Own TOVRANE_PROTO_CLASS
#define TOVRANE_PROTO_RECORD(Name, Kind, Base) \
    TOVRANE_PROTO_DATA_##Kind(Name) TOVRANE_PROTO_CLASS_##Kind(Name, Base)

TOVRANE_C2S_PROTOS(TOVRANE_PROTO_RECORD)
TOVRANE_S2C_PROTOS(TOVRANE_PROTO_RECORD)

}  // namespace tovrane
