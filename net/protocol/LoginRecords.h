#pragma once
// The payloads of the login and user-session messages, and the login reply as kept on disk.
// Parts of the reply that belong to other features (the player's balances and profile, the
// preference record, the board save, feature configurations) are kept as the JSON the server
// sent, for their owners to read with their own records.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/JsonRecordDecl.h"
#include "framework/util/JsonTree.h"

namespace tovrane {

// --- C2S_reg_login ---------------------------------------------------------------------------

// The device.
struct Info {
    std::optional<std::string> pg;
    std::optional<std::string> ver;
    std::int32_t ver_code = 0;
    std::int32_t sdk_int = 0;
    std::optional<std::string> lang;
    std::optional<std::string> dev_fac;
    std::optional<std::string> dev_model;
    std::optional<std::string> network;
    std::optional<std::string> resolution;
    std::optional<std::string> channel;
    std::optional<std::string> imsi;
    // Whole hours; 0 (UTC) is left out.
    std::int32_t tz = 0;
    std::optional<std::string> os_ver;
};
TOVRANE_JSON_DECLARE(Info)

// Who the player is: secrets, never logged as they stand.
struct CryptInfo {
    std::optional<std::string> uid;
    std::optional<std::string> aid;
    std::optional<std::string> umid;
    std::optional<std::string> idfa;
    std::optional<std::map<std::string, std::string>> ids;
    std::optional<std::string> rc;
};
TOVRANE_JSON_DECLARE(CryptInfo)

struct GameSettingsReqInfo {
    std::string hash;
    bool zip = false;
};
TOVRANE_JSON_DECLARE(GameSettingsReqInfo)

struct C2S_reg_login_data {
    // The version of this record, not of the app.
    std::string ver = "1.1.0";
    std::optional<std::string> pg;
    std::int32_t ver_code = 0;
    bool d = true;
    bool relogin = false;
    std::optional<std::string> conf_hash;
    std::optional<Info> info;
    std::optional<CryptInfo> crypt_info;
    bool game_settings = false;
    std::optional<GameSettingsReqInfo> game_settings_info;
    std::optional<std::vector<std::string>> extra_fields;
};
TOVRANE_JSON_DECLARE(C2S_reg_login_data)

// --- S2C_reg_login ---------------------------------------------------------------------------

// An app update offer.
struct Update {
    bool must = false;
    std::string ver;
    std::string pg;
    std::string log;
    std::optional<std::string> url;
    std::optional<std::string> md5;
};
TOVRANE_JSON_DECLARE(Update)

// The game settings answer for clients on secure addresses.
struct GameSettingsInfo {
    std::optional<std::string> hash;
    // Base64 of the zlib stream of the settings text; empty when the client's copy is current.
    std::optional<std::string> zip;
    std::int32_t cur_ver = 0;
    std::int32_t latest_ver = 0;
};
TOVRANE_JSON_DECLARE(GameSettingsInfo)

struct ConfClient {
    std::optional<JsonTree> task_center;
    std::int32_t interstitial_time_interval = 0;
    std::optional<JsonTree> ad_limit;
};
TOVRANE_JSON_DECLARE(ConfClient)

struct ModulesConf {
    bool enable_funs = true;
};
TOVRANE_JSON_DECLARE(ModulesConf)

struct ShareLinks {
    std::optional<std::string> facebook;
    std::optional<std::string> gplus;
    std::optional<std::string> instagram;
    std::optional<std::string> youtube;
    std::optional<std::string> more;
    std::optional<std::string> whatsapp;
};
TOVRANE_JSON_DECLARE(ShareLinks)

// The operation configuration; feature records stay JSON for the features that read them.
struct Conf {
    std::optional<JsonTree> daily_check_in;
    std::optional<ShareLinks> share_links;
    std::optional<JsonTree> redeem_cash;
    std::optional<JsonTree> invite;
    std::optional<JsonTree> ads;
    std::optional<ConfClient> client;
    std::optional<JsonTree> reward;
    std::optional<JsonTree> shop;
    std::int32_t daily_free = 0;
    float sale_rate = 0.0f;
    float sale_max = 0.0f;
    std::int32_t ad_cnt = 0;
    std::int32_t ad_wait_time = 0;
    std::optional<JsonTree> paypal_trial;
    std::optional<JsonTree> spec_coins;
    std::optional<ModulesConf> modules_conf;
    std::optional<JsonTree> app_promo_tasks;
    std::optional<JsonTree> adjust_event;
};
TOVRANE_JSON_DECLARE(Conf)

struct S2C_reg_login_data {
    std::string type;
    std::int32_t invite_count = 0;
    double must_delay = 0.0;
    std::optional<std::string> cfc;
    std::optional<std::string> uid;
    std::int32_t login_cnt = 0;
    std::int32_t login_days = 0;
    std::string ip_country;
    std::string country;
    std::optional<std::string> rc;
    std::optional<std::string> rating_ui;
    std::optional<Update> update;
    std::optional<std::string> ui;
    std::optional<std::string> unlock_game;
    bool b = false;
    std::optional<std::string> invite_code;
    // Server time in seconds, on the heartbeat's clock.
    std::int64_t now = 0;
    std::int64_t reg_time = 0;
    std::int64_t last_login_time = 0;
    std::int64_t last_logout_time = 0;
    std::optional<JsonTree> basic;
    std::optional<JsonTree> personal;
    std::optional<JsonTree> preferences;
    std::optional<JsonTree> game_data;
    double gifts_credit_exchange_rate = 0.0;
    double tz = 0.0;
    bool need_app_list = false;
    std::optional<JsonTree> invite_wakeup;
    std::optional<std::string> conf_hash;
    std::optional<Conf> conf;
    std::optional<std::string> game_settings_url;
    std::optional<GameSettingsInfo> game_settings_info;
    std::optional<JsonTree> extra_fields;
};
TOVRANE_JSON_DECLARE(S2C_reg_login_data)

// The reply as kept on disk for a weak-network start: no preferences or board save (they have
// files of their own) and no configuration (cached apart).
struct Cache_S2C_reg_login_data {
    double must_delay = 0.0;
    std::optional<std::string> uid;
    std::int32_t login_cnt = 0;
    std::int32_t login_days = 0;
    std::string ip_country;
    std::string country;
    std::optional<std::string> rc;
    std::optional<std::string> rating_ui;
    std::optional<Update> update;
    std::optional<std::string> ui;
    std::optional<std::string> unlock_game;
    bool b = false;
    std::optional<std::string> invite_code;
    std::int64_t now = 0;
    std::int64_t reg_time = 0;
    std::optional<JsonTree> basic;
    std::optional<JsonTree> personal;
    double gifts_credit_exchange_rate = 0.0;
    double tz = 0.0;
    bool need_app_list = false;
    std::optional<JsonTree> invite_wakeup;
    std::optional<std::string> conf_hash;
    std::optional<Conf> conf;
    std::optional<std::string> game_settings_url;
    std::optional<GameSettingsInfo> game_settings_info;
    std::optional<JsonTree> extra_fields;
};
TOVRANE_JSON_DECLARE(Cache_S2C_reg_login_data)

struct Cache_S2C_reg_login {
    std::optional<std::string> rawJson;
    std::optional<std::string> type;
    std::optional<std::string> err;
    std::optional<Cache_S2C_reg_login_data> data;
};
TOVRANE_JSON_DECLARE(Cache_S2C_reg_login)

// --- user session ----------------------------------------------------------------------------

struct UserEvent {
    std::optional<std::string> e;
    std::int32_t times = 0;
};
TOVRANE_JSON_DECLARE(UserEvent)

struct C2S_user_event_data {
    std::int32_t session_time = 0;
    std::vector<UserEvent> events;
};
TOVRANE_JSON_DECLARE(C2S_user_event_data)

struct UserStatus {
    std::optional<std::string> name;
    std::optional<std::string> value;
};
TOVRANE_JSON_DECLARE(UserStatus)

struct C2S_user_status_data {
    std::vector<UserStatus> status;
};
TOVRANE_JSON_DECLARE(C2S_user_status_data)

}  // namespace tovrane
