/*
 * Two lists that apply a macro of the caller's choice to every message, so code needed per message
 * is written once and expanded for each entry. ProtoRecords.cpp passes a macro taking (Name, Kind,
 * Base): it turns the name into the `type` string, so renaming an entry changes what goes over the
 * wire, and pastes the kind onto macro prefixes, so a new kind needs a macro for each prefix
 * there. Nothing is included here; the records and bases need declaring only where a list is
 * expanded.
 */
#pragma once
// Every message name of the server protocol, in registration order: (name, payload kind, record
// base). Payload kinds: Typed (a data record named after the message with "_data" behind), Map (string
// keys to JSON values), Any (any JSON value, kept untyped), Own (a typed record declared by hand),
// Class (the message class itself declared by hand, for one that carries constants of its own).
// C2S_get_preference is a client name whose record has the server base, so no send takes it.
// C2S_preferences carries its change map as one JSON object, so its keys go out in the order they changed.

#define TOVRANE_C2S_PROTOS(X) \
    X(C2S_add_counter, Own, C2SJsonProto) \
    X(C2S_adwords, Own, C2SJsonProto) \
    X(C2S_ad_event, Own, C2SJsonProto) \
    X(C2S_app_promo_task, Typed, C2SJsonProto) \
    X(C2S_broadcast, Typed, C2SJsonProto) \
    X(C2S_clear_push, Own, C2SJsonProto) \
    X(C2S_common_raffle_extra_info, Own, C2SJsonProto) \
    X(C2S_common_raffle_history, Own, C2SJsonProto) \
    X(C2S_common_raffle_pool_buy_ticket, Own, C2SJsonProto) \
    X(C2S_common_raffle_pool_free_ticket, Own, C2SJsonProto) \
    X(C2S_consume_IAP_item, Typed, C2SJsonProto) \
    X(C2S_create_order, Typed, C2SJsonProto) \
    X(C2S_credit2USD, Own, C2SJsonProto) \
    X(C2S_daily_check_in, Typed, C2SJsonProto) \
    X(C2S_daily_sign_in, Typed, C2SJsonProto) \
    X(C2S_free_chest, Typed, C2SJsonProto) \
    X(C2S_friends_info, Typed, C2SJsonProto) \
    X(C2S_game_data, Map, C2SJsonProto) \
    X(C2S_game_finish, Typed, C2SJsonProto) \
    X(C2S_get_common_raffle_reward, Own, C2SJsonProto) \
    X(C2S_get_counter, Own, C2SJsonProto) \
    X(C2S_get_counter_list, Own, C2SJsonProto) \
    X(C2S_get_order, Typed, C2SJsonProto) \
    X(C2S_get_preference, Typed, S2CJsonProto) \
    X(C2S_get_verify_code, Own, C2SJsonProto) \
    X(C2S_gift_country, Own, C2SJsonProto) \
    X(C2S_gift_list, Own, C2SJsonProto) \
    X(C2S_heartbeat, Typed, C2SJsonProto) \
    X(C2S_iap_verify_token, Typed, C2SJsonProto) \
    X(C2S_info, Class, C2SJsonProto) \
    X(C2S_invited, Own, C2SJsonProto) \
    X(C2S_invite_wakeup, Typed, C2SJsonProto) \
    X(C2S_invite_wakeup_collect, Typed, C2SJsonProto) \
    X(C2S_lucky_spin, Typed, C2SJsonProto) \
    X(C2S_paypaltrial_reduce_time, Typed, C2SJsonProto) \
    X(C2S_pay_activity_people_count, Typed, C2SJsonProto) \
    X(C2S_preferences, Any, C2SJsonProto) \
    X(C2S_push, Own, C2SJsonProto) \
    X(C2S_ranking_v2, Typed, C2SJsonProto) \
    X(C2S_redeem, Own, C2SJsonProto) \
    X(C2S_redeem_cash, Own, C2SJsonProto) \
    X(C2S_redeem_history, Class, C2SJsonProto) \
    X(C2S_redeem_invite, Own, C2SJsonProto) \
    X(C2S_redeem_spec_coin, Own, C2SJsonProto) \
    X(C2S_reg_login, Own, C2SJsonProto) \
    X(C2S_reward, Typed, C2SJsonProto) \
    X(C2S_reward_control, Typed, C2SJsonProto) \
    X(C2S_set_personal, Own, C2SJsonProto) \
    X(C2S_timer_add, Own, C2SJsonProto) \
    X(C2S_timer_del, Own, C2SJsonProto) \
    X(C2S_timer_sync, Own, C2SJsonProto) \
    X(C2S_update_credit, Own, C2SJsonProto) \
    X(C2S_update_order_state, Typed, C2SJsonProto) \
    X(C2S_update_pay_activity_stats, Typed, C2SJsonProto) \
    X(C2S_update_spec_coin, Own, C2SJsonProto) \
    X(C2S_update_usd, Own, C2SJsonProto) \
    X(C2S_user_event, Own, C2SJsonProto) \
    X(C2S_user_status, Own, C2SJsonProto) \
    X(C2S_verify_code, Own, C2SJsonProto) \
    X(C2S_verify_token, Typed, C2SJsonProto)

// Kept apart from the client list because received names are looked up with FindServer and sent
// ones with FindClient. The two lists are not mirror images: S2C_except, S2C_timer_out and
// S2C_unlogined have no client message of the same name, and C2S_game_data has no server one.
// Kinds can differ within a pair too: C2S_preferences is Any while S2C_preferences is Map, so
// check both sides when changing one. The list is one logical line: every entry but the last needs
// its trailing backslash, and a // comment inside would swallow the entries after it.
#define TOVRANE_S2C_PROTOS(X) \
    X(S2C_app_promo_task, Typed, S2CJsonProto) \
    X(S2C_broadcast, Typed, S2CJsonProto) \
    X(S2C_common_raffle_extra_info, Own, S2CJsonProto) \
    X(S2C_common_raffle_history, Own, S2CJsonProto) \
    X(S2C_common_raffle_pool_buy_ticket, Own, S2CJsonProto) \
    X(S2C_common_raffle_pool_free_ticket, Own, S2CJsonProto) \
    X(S2C_consume_IAP_item, Own, S2CJsonProto) \
    X(S2C_create_order, Typed, S2CJsonProto) \
    X(S2C_credit2USD, Own, S2CJsonProto) \
    X(S2C_daily_check_in, Typed, S2CJsonProto) \
    X(S2C_daily_sign_in, Typed, S2CJsonProto) \
    X(S2C_except, Any, S2CJsonProto) \
    X(S2C_free_chest, Typed, S2CJsonProto) \
    X(S2C_friends_info, Typed, S2CJsonProto) \
    X(S2C_game_award_times, Typed, S2CJsonProto) \
    X(S2C_get_common_raffle_reward, Own, S2CJsonProto) \
    X(S2C_get_counter, Own, S2CJsonProto) \
    X(S2C_get_counter_list, Own, S2CJsonProto) \
    X(S2C_get_order, Typed, S2CJsonProto) \
    X(S2C_get_preference, Typed, S2CJsonProto) \
    X(S2C_get_verify_code, Own, S2CJsonProto) \
    X(S2C_gift_country, Own, S2CJsonProto) \
    X(S2C_gift_list, Own, S2CJsonProto) \
    X(S2C_heartbeat, Own, S2CJsonProto) \
    X(S2C_iap_verify_token, Typed, S2CJsonProto) \
    X(S2C_info, Own, S2CJsonProto) \
    X(S2C_invited, Own, S2CJsonProto) \
    X(S2C_invite_wakeup, Typed, S2CJsonProto) \
    X(S2C_invite_wakeup_collect, Typed, S2CJsonProto) \
    X(S2C_lucky_spin, Typed, S2CJsonProto) \
    X(S2C_paypaltrial_reduce_time, Typed, S2CJsonProto) \
    X(S2C_pay_activity_people_count, Typed, S2CJsonProto) \
    X(S2C_preferences, Map, S2CJsonProto) \
    X(S2C_push, Any, S2CJsonProto) \
    X(S2C_push_gift_card_info, Typed, S2CJsonProto) \
    X(S2C_ranking_v2, Typed, S2CJsonProto) \
    X(S2C_redeem, Own, S2CJsonProto) \
    X(S2C_redeem_cash, Own, S2CJsonProto) \
    X(S2C_redeem_history, Own, S2CJsonProto) \
    X(S2C_redeem_invite, Own, S2CJsonProto) \
    X(S2C_redeem_spec_coin, Own, S2CJsonProto) \
    X(S2C_reg_login, Own, S2CJsonProto) \
    X(S2C_reward, Typed, S2CJsonProto) \
    X(S2C_set_personal, Any, S2CJsonProto) \
    X(S2C_timer_add, Own, S2CJsonProto) \
    X(S2C_timer_del, Own, S2CJsonProto) \
    X(S2C_timer_out, Own, S2CJsonProto) \
    X(S2C_timer_sync, Own, S2CJsonProto) \
    X(S2C_unlogined, Any, S2CJsonProto) \
    X(S2C_update_credit, Own, S2CJsonProto) \
    X(S2C_update_order_state, Typed, S2CJsonProto) \
    X(S2C_update_pay_activity_stats, Typed, S2CJsonProto) \
    X(S2C_update_spec_coin, Own, S2CJsonProto) \
    X(S2C_update_usd, Own, S2CJsonProto) \
    X(S2C_user_event, Any, S2CJsonProto) \
    X(S2C_user_status, Any, S2CJsonProto) \
    X(S2C_verify_code, Own, S2CJsonProto) \
    X(S2C_verify_token, Typed, S2CJsonProto)
