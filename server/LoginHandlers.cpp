// Login and heartbeat.
//
// A player is found by the device id of the login (`aid` of `crypt_info`, else `umid`). The uid
// the client kept is taken only together with the device it was made for; any other login gets
// the device's own player, and a new device a new player. A login without a device id is refused.
#include <openssl/evp.h>

#include <cstdio>
#include <optional>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"
#include "server/PlayerInfo.h"

namespace tovrane::server {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kMaxDeviceId = 256;

// The operation configuration; its hash lets a client that holds it skip it. Cash is paid in US
// dollars at par, and one card coin is worth one dollar on each card.
const json& Conf() {
    static const json conf = [] {
        json members = {
            {"redeem_cash", {{"country", "US"}, {"currency", "$"}, {"currency_code", "USD"}, {"USD_rate", 1.0}}},
            {"spec_coins", {{"PP", {{"each_coins", 1.0}}}, {"GP", {{"each_coins", 1.0}}}, {"AWS", {{"each_coins", 1.0}}}}},
            {"modules_conf", {{"enable_funs", true}}},
            // Diamonds for entering an inviter's code; dollars per invited friend.
            {"invite", {{"credit", 0}, {"USD", 0.1}, {"invited_credit", 500}}},
            {"paypal_trial",
             {{"ads_cooldown_time", 300}, {"ads_daily_limit", 5}, {"ads_cooling_time_threshold", 0.1},
              {"ads_reduce_time", 0.5}, {"first_redeem_usd", 1}, {"require_friends_count", 3},
              {"require_online_time", 1.5}}},
            // The invite code goes right after either link.
            {"share_links",
             {{"whatsapp", "https://play.google.com/store/apps/details?id=com.ostravane.tovrane&referrer=utm_source%3Dwhatsapp%26code%3D"},
              {"more", "https://play.google.com/store/apps/details?id=com.ostravane.tovrane&referrer=utm_source%3Dshare%26code%3D"}}}};
        members.update(RaffleConfMembers());
        return members;
    }();
    return conf;
}

std::string ConfHash() {
    static const std::string hash = [] {
        const std::string text = Conf().dump();
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
        std::string hex;
        char byte[3];
        for (unsigned int i = 0; i < 8 && i < size; ++i) {
            std::snprintf(byte, sizeof byte, "%02x", digest[i]);
            hex += byte;
        }
        return hex;
    }();
    return hash;
}

// None before the first upload, or when the stored text is no longer a JSON object.
std::optional<json> GameDataOf(PlayerStore& store, const Player& player) {
    auto text = store.GetGameData(player.uid);
    if (!text) return std::nullopt;
    json record = json::parse(*text, nullptr, false);
    if (!record.is_object()) {
        LogUtil::LogErrorFormat("[LoginHandlers]{0}: stored game record is not a JSON object; left out", player.uid);
        return std::nullopt;
    }
    return record;
}

json PreferencesOf(PlayerStore& store, const Player& player) {
    json prefs = json::object();
    for (const auto& [key, text] : store.GetPreferences(player.uid)) {
        json value = json::parse(text, nullptr, false);
        if (value.is_discarded()) {
            LogUtil::LogErrorFormat("[LoginHandlers]{0}: stored preference \"{1}\" is not JSON; left out", player.uid, key);
            continue;
        }
        prefs[key] = std::move(value);
    }
    prefs["data_ver"] = player.dataVer;
    return prefs;
}

std::vector<std::string> ExtraFields(const json& data) {
    std::vector<std::string> names;
    auto it = data.find("extra_fields");
    if (it == data.end() || it->is_null()) return names;
    if (!it->is_array()) throw RequestError("BAD extra_fields: not a list");
    for (const auto& name : *it) {
        if (!name.is_string()) throw RequestError("BAD extra_fields: not a list of texts");
        names.push_back(name.get<std::string>());
    }
    return names;
}

void Login(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto cryptIt = data.find("crypt_info");
    const json crypt = (cryptIt != data.end() && cryptIt->is_object()) ? *cryptIt : json::object();
    std::string device = wire::Text(crypt, "aid", kMaxDeviceId).value_or("");
    if (device.empty()) device = wire::Text(crypt, "umid", kMaxDeviceId).value_or("");
    if (device.empty()) throw RequestError("NO DEVICE ID");
    const std::string keptUid = wire::Text(crypt, "uid", kMaxDeviceId).value_or("");
    const std::int64_t verCode = wire::Int(data, "ver_code", wire::kInt32Min, wire::kInt32Max).value_or(0);
    auto reloginIt = data.find("relogin");
    const bool relogin = reloginIt != data.end() && reloginIt->is_boolean() && reloginIt->get<bool>();

    if (ctx.options.minVerCode > 0 && verCode < ctx.options.minVerCode) {
        LogUtil::LogFormat("[LoginHandlers]ver_code {0} below {1}: MUST UPDATE", verCode, ctx.options.minVerCode);
        ctx.Refuse("MUST UPDATE", {{"update",
                                    {{"must", true},
                                     {"ver", ctx.options.updateVer},
                                     {"pg", wire::Text(data, "pg").value_or("")},
                                     {"log", ""},
                                     {"url", ctx.options.updateUrl}}}});
        return;
    }

    std::optional<Player> player;
    if (!keptUid.empty()) {
        player = ctx.store.FindByUid(keptUid);
        if (player && player->device != device) {
            LogUtil::LogWarningFormat("[LoginHandlers]uid {0} was not made for this device; the device's own player logs in",
                                      player->uid);
            player.reset();
        }
    }
    if (!player) player = ctx.store.FindByDevice(device);
    const bool isNew = !player;
    if (isNew) player = ctx.store.Create(device, ctx.now);

    if (relogin && !isNew && ctx.options.reloginDelay > 0 && player->lastLoginTime > 0) {
        const std::int64_t since = ctx.now - player->lastLoginTime;
        if (since >= 0 && since < ctx.options.reloginDelay) {
            const auto wait = static_cast<double>(ctx.options.reloginDelay - since);
            LogUtil::LogFormat("[LoginHandlers]{0} re-login after {1} s: RELOGIN MUST DELAY {2}", player->uid, since, wait);
            ctx.Refuse("RELOGIN MUST DELAY", {{"must_delay", wait}});
            return;
        }
    }

    const std::int64_t previousLogin = player->lastLoginTime;
    const std::int64_t day = ctx.now / kSecondsPerDay;
    if (player->loginCount == 0 || day != player->lastLoginDay) player->loginDays += 1;
    player->loginCount += 1;
    player->lastLoginDay = day;
    player->lastLoginTime = ctx.now;
    ctx.store.SaveLogin(*player);

    const Profile profile = ctx.store.GetProfile(player->uid);
    json answer = {{"uid", player->uid},
                   {"login_cnt", player->loginCount},
                   {"login_days", player->loginDays},
                   {"now", ctx.now},
                   {"reg_time", player->regTime},
                   {"last_login_time", previousLogin},
                   {"last_logout_time", player->lastLogoutTime},
                   {"invite_code", player->inviteCode},
                   {"invite_count", profile.invited},
                   {"ip_country", ""},
                   {"country", ""},
                   {"basic", BasicOf(*player, ctx.options)},
                   {"personal", PersonalOf(profile)},
                   {"preferences", PreferencesOf(ctx.store, *player)},
                   {"conf_hash", ConfHash()}};
    if (auto gameData = GameDataOf(ctx.store, *player)) answer["game_data"] = std::move(*gameData);
    if (wire::Text(data, "conf_hash").value_or("") != ConfHash()) answer["conf"] = Conf();
    if (!ctx.options.gameSettingsUrl.empty()) answer["game_settings_url"] = ctx.options.gameSettingsUrl;
    const auto extra = ExtraFields(data);
    if (!extra.empty()) answer["extra_fields"] = InfoParts(ctx.store, *player, extra, ctx.options);

    ctx.client.uid = player->uid;
    ctx.client.loggedIn = true;
    LogUtil::LogFormat("[LoginHandlers]{0} logged in ({1}, login {2}, day {3})", player->uid,
                       isNew ? "new player" : (relogin ? "re-login" : "known player"), player->loginCount,
                       player->loginDays);
    ctx.Reply(std::move(answer));
}

void Heartbeat(HandlerContext& ctx) { ctx.Reply({{"time", ctx.now}}); }

}  // namespace

void AddLoginHandlers(MessageRouter& router) {
    router.Add("C2S_reg_login", Login, false);
    router.Add("C2S_heartbeat", Heartbeat, false);
}

}  // namespace tovrane::server
