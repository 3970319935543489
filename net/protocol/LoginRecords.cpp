// The JSON forms of the records LoginRecords.h declares.
#include "net/protocol/LoginRecords.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

// The field lists of the login reply and of its cached form must be kept in step by hand. The
// cached one lacks type, invite_count, cfc, last_login_time, last_logout_time, preferences and
// game_data, so a field added to the reply needs a decision on whether the cache lists it too.
// PreferencesMgr::LoadFromLogin works from basic, preferences, now and login_days; the cached form
// lists three of these but not preferences, so that record cannot be filled from the cached fields
// alone. Names stand here exactly as the members are spelled, which is why USD-style or snake_case
// spellings must not be tidied on one side only.
TOVRANE_JSON_DEFINE(Info, pg, ver, ver_code, sdk_int, lang, dev_fac, dev_model, network, resolution, channel,
                    imsi, tz, os_ver)
TOVRANE_JSON_DEFINE(CryptInfo, uid, aid, umid, idfa, ids, rc)
TOVRANE_JSON_DEFINE(GameSettingsReqInfo, hash, zip)
TOVRANE_JSON_DEFINE(C2S_reg_login_data, ver, pg, ver_code, d, relogin, conf_hash, info, crypt_info,
                    game_settings, game_settings_info, extra_fields)
TOVRANE_JSON_DEFINE(Update, must, ver, pg, log, url, md5)
TOVRANE_JSON_DEFINE(GameSettingsInfo, hash, zip, cur_ver, latest_ver)
TOVRANE_JSON_DEFINE(ConfClient, task_center, interstitial_time_interval, ad_limit)
TOVRANE_JSON_DEFINE(ModulesConf, enable_funs)
TOVRANE_JSON_DEFINE(ShareLinks, facebook, gplus, instagram, youtube, more, whatsapp)
TOVRANE_JSON_DEFINE(Conf, daily_check_in, share_links, redeem_cash, invite, ads, client, reward, shop,
                    daily_free, sale_rate, sale_max, ad_cnt, ad_wait_time, paypal_trial, spec_coins,
                    modules_conf, app_promo_tasks, adjust_event)
TOVRANE_JSON_DEFINE(S2C_reg_login_data, type, invite_count, must_delay, cfc, uid, login_cnt, login_days,
                    ip_country, country, rc, rating_ui, update, ui, unlock_game, b, invite_code, now,
                    reg_time, last_login_time, last_logout_time, basic, personal, preferences, game_data,
                    gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, conf_hash, conf,
                    game_settings_url, game_settings_info, extra_fields)
TOVRANE_JSON_DEFINE(Cache_S2C_reg_login_data, must_delay, uid, login_cnt, login_days, ip_country, country, rc,
                    rating_ui, update, ui, unlock_game, b, invite_code, now, reg_time, basic, personal,
                    gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, conf_hash, conf,
                    game_settings_url, game_settings_info, extra_fields)
TOVRANE_JSON_DEFINE(Cache_S2C_reg_login, rawJson, type, err, data)
TOVRANE_JSON_DEFINE(UserEvent, e, times)
TOVRANE_JSON_DEFINE(C2S_user_event_data, session_time, events)
TOVRANE_JSON_DEFINE(UserStatus, name, value)
TOVRANE_JSON_DEFINE(C2S_user_status_data, status)

}  // namespace tovrane
