// Player info, the three balance updates and the profile.
//
// Balances: the new value is old + change x times (times 1 when left out, at least 1); a result
// below zero is refused with `err` and nothing moves. A change is within its field's range (a
// float for cash and cards, 32 bits for diamonds); diamonds stay within 0 .. 2^31 - 1. The
// limit positions the client names are not applied: this server has no tables to read them from.
// A change sent with an id of its own (`detail`) is applied once: the id is kept with the player in
// the change's transaction, a repeat is answered with the balance as it stands and moves nothing,
// and every answer to it, a refusal too, echoes the id.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"
#include "server/PlayerInfo.h"

namespace tovrane::server {

namespace {

// Sums like 0.3 - 0.1 - 0.2 land a hair below zero: that is zero, not a refusal.
constexpr double kCashEpsilon = 1e-9;

Player Current(HandlerContext& ctx) {
    auto player = ctx.store.FindByUid(ctx.client.uid);
    if (!player) throw StoreError("[InfoHandlers]the logged-in player is not in the store");
    return *player;
}

std::int64_t Times(const json& data) {
    const std::int64_t times = wire::Int(data, "times").value_or(1);
    if (times < 1 || times > 1000000) throw RequestError("BAD times: not in 1..1000000");
    return times;
}

std::string From(const json& data) { return LogText(wire::Text(data, "from").value_or(""), 80); }


// old + change x times, or none when the result is below zero or not a number.
std::optional<double> Apply(double old, double change, std::int64_t times) {
    double value = old + change * static_cast<double>(times);
    if (!std::isfinite(value)) throw RequestError("BAD change: out of range");
    if (value < 0 && value > -kCashEpsilon) value = 0;
    if (value < 0) return std::nullopt;
    return value;
}

// The change's own id; none when the client sent none (or an empty one).
std::optional<std::string> ChangeId(const json& data) {
    auto id = wire::Text(data, "detail", 64);
    if (id && id->empty()) return std::nullopt;
    return id;
}

json WithId(json reply, const std::optional<std::string>& id) {
    if (id) reply["detail"] = *id;
    return reply;
}

void RefuseChange(HandlerContext& ctx, std::string_view err, const std::optional<std::string>& id) {
    ctx.Refuse(err, id ? json{{"detail", *id}} : json(nullptr));
}

// True (logged) when the change of this id was applied before.
bool Repeated(HandlerContext& ctx, const Player& player, const std::optional<std::string>& id) {
    if (!id || !ctx.store.IsChangeApplied(player.uid, *id)) return false;
    LogUtil::LogFormat("[InfoHandlers]{0} {1} {2} was applied before; not again", player.uid, ctx.Name(),
                       LogText(*id, 64));
    return true;
}

void Applied(HandlerContext& ctx, const Player& player, const std::optional<std::string>& id) {
    if (id) ctx.store.MarkChangeApplied(player.uid, *id);
}

void UpdateUsd(HandlerContext& ctx) {
    const json& data = ctx.Data();
    const double change = wire::Number(data, "change").value_or(0);
    const std::int64_t times = Times(data);
    const auto id = ChangeId(data);
    Player player = Current(ctx);
    if (Repeated(ctx, player, id)) {
        ctx.Reply(WithId({{"usd", player.usd}}, id));
        return;
    }
    auto value = Apply(player.usd, change, times);
    if (!value) {
        LogUtil::LogWarningFormat("[InfoHandlers]{0} usd {1} + {2} x {3} refused: below zero", player.uid, player.usd,
                                  change, times);
        RefuseChange(ctx, "USD NOT ENOUGH", id);
        return;
    }
    ctx.store.SetUsd(player.uid, *value);
    Applied(ctx, player, id);
    LogUtil::LogFormat("[InfoHandlers]{0} usd {1} -> {2} from {3}", player.uid, player.usd, *value, From(data));
    ctx.Reply(WithId({{"usd", *value}}, id));
}

void UpdateCredit(HandlerContext& ctx) {
    const json& data = ctx.Data();
    const std::int64_t change = wire::Int(data, "change", wire::kInt32Min, wire::kInt32Max).value_or(0);
    const std::int64_t times = Times(data);
    const auto id = ChangeId(data);
    Player player = Current(ctx);
    if (Repeated(ctx, player, id)) {
        ctx.Reply(WithId({{"credit", player.credit}}, id));
        return;
    }
    const std::int64_t value = player.credit + change * times;  // |change x times| < 2^52: no overflow
    if (value < 0) {
        LogUtil::LogWarningFormat("[InfoHandlers]{0} credit {1} + {2} x {3} refused: below zero", player.uid,
                                  player.credit, change, times);
        RefuseChange(ctx, "CREDIT NOT ENOUGH", id);
        return;
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        RefuseChange(ctx, "CREDIT OUT OF RANGE", id);
        return;
    }
    ctx.store.SetCredit(player.uid, value);
    Applied(ctx, player, id);
    LogUtil::LogFormat("[InfoHandlers]{0} credit {1} -> {2} from {3}", player.uid, player.credit, value, From(data));
    ctx.Reply(WithId({{"credit", value}}, id));
}

void UpdateSpecCoin(HandlerContext& ctx) {
    const json& data = ctx.Data();
    // The PayPal card is sent without a type.
    const std::string type = wire::Text(data, "type").value_or("PP");
    const auto& types = PlayerStore::SpecCoinTypes();
    if (std::find(types.begin(), types.end(), type) == types.end()) throw RequestError("BAD type: not PP, GP or AWS");
    const double change = wire::Number(data, "change").value_or(0);
    const std::int64_t times = Times(data);
    const auto id = ChangeId(data);
    Player player = Current(ctx);
    const double old = type == "PP" ? player.pp : type == "GP" ? player.gp : player.aws;
    if (Repeated(ctx, player, id)) {
        ctx.Reply(WithId(SpecCoinAnswer(type, 0, WholeCents(old), ctx.options.giftsSwitch), id));
        return;
    }
    auto value = Apply(old, change, times);
    if (value) value = WholeCents(*value);
    if (!value) {
        LogUtil::LogWarningFormat("[InfoHandlers]{0} {1} {2} + {3} x {4} refused: below zero", player.uid, type, old,
                                  change, times);
        RefuseChange(ctx, "SPEC_COIN NOT ENOUGH", id);
        return;
    }
    ctx.store.SetSpecCoin(player.uid, type, *value);
    Applied(ctx, player, id);
    LogUtil::LogFormat("[InfoHandlers]{0} {1} {2} -> {3} from {4}", player.uid, type, old, *value, From(data));
    ctx.Reply(WithId(SpecCoinAnswer(type, change * static_cast<double>(times), *value, ctx.options.giftsSwitch), id));
}

void Info(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto it = data.find("fields");
    std::vector<std::string> fields;
    if (it != data.end() && !it->is_null()) {
        if (!it->is_array()) throw RequestError("BAD fields: not a list");
        for (const auto& f : *it) {
            if (!f.is_string()) throw RequestError("BAD fields: not a list of texts");
            fields.push_back(f.get<std::string>());
        }
    }
    Player player = Current(ctx);
    ctx.Reply(InfoParts(ctx.store, player, fields, ctx.options));
}

// Only the names of the fields set reach the log: token, phone and e-mail never do.
void SetPersonal(HandlerContext& ctx) {
    const json& data = ctx.Data();
    static const std::vector<std::string> settable = {"nick", "icon", "sex", "mobile", "email", "firebase_token"};
    std::string names;
    for (const auto& field : settable) {
        auto value = wire::Text(data, field, ctx.options.maxProfileTextBytes);
        if (!value) continue;
        ctx.store.SetProfileText(ctx.client.uid, field, *value);
        if (!names.empty()) names += ", ";
        names += field;
    }
    LogUtil::LogFormat("[InfoHandlers]{0} set_personal: {1}", ctx.client.uid, names.empty() ? "nothing" : names);
    ctx.Reply(json::object());
}

}  // namespace

double WholeCents(double dollars) { return std::round(dollars * 100.0) / 100.0; }

json SpecCoinAnswer(std::string_view type, double change, double balance, bool switchOpen) {
    return {{"type", std::string(type)}, {"change", change}, {"spec_coin", balance}, {"switch_open", switchOpen}};
}

json BasicOf(const Player& p, const ServerOptions& options) {
    return {{"USD", p.usd},
            {"credit", p.credit},
            {"gifts_switch", options.giftsSwitch},
            {"SPEC_COIN", {{"PP", WholeCents(p.pp)}, {"GP", WholeCents(p.gp)}, {"AWS", WholeCents(p.aws)}}},
            {"IAP_items", json::array()},
            {"IDP", options.interstitialPercent}};
}

json PersonalOf(const Profile& profile) {
    json personal = {{"mobile", ""}, {"invited", profile.invited}, {"firebase_token", nullptr},
                     {"redeem_cnt", profile.redeemCount}, {"sex", ""}, {"nick", ""}, {"redeem_email", ""},
                     {"email", ""}, {"icon", ""}};
    for (const auto& [field, text] : profile.texts) personal[field] = text;
    return personal;
}

json InfoParts(PlayerStore& store, const Player& player, const std::vector<std::string>& fields,
               const ServerOptions& options) {
    json info = json::object();
    for (const auto& field : fields) {
        if (field == "basic") {
            info["basic"] = BasicOf(player, options);
        } else if (field == "personal") {
            info["personal"] = PersonalOf(store.GetProfile(player.uid));
        } else if (field == "invite") {
            info["invite"] = {{"code", player.inviteCode}, {"count", store.GetProfile(player.uid).invited},
                              {"credit", 0}, {"friends", json::array()}, {"history", json::array()}};
        } else if (field == "invite_wakeup" || field == "SPEC_COINs" || field == "SPEC_COIN_records" ||
                   field == "paypal_trial") {
            info[field] = json::object();
        } else if (field == "credits" || field == "msgs" || field == "gifts" || field == "share_tasks" ||
                   field == "redeem_cashes" || field == "games" || field == "rank_commision" ||
                   field == "redeem_spec_coin_history") {
            info[field] = json::array();
        } else {
            LogUtil::LogWarningFormat("[InfoHandlers]{0} asked for an unknown part \"{1}\"", player.uid,
                                      LogText(field, 40));
        }
    }
    return info;
}

void AddInfoHandlers(MessageRouter& router) {
    router.Add("C2S_info", Info);
    router.Add("C2S_update_usd", UpdateUsd);
    router.Add("C2S_update_credit", UpdateCredit);
    router.Add("C2S_update_spec_coin", UpdateSpecCoin);
    router.Add("C2S_set_personal", SetPersonal);
}

}  // namespace tovrane::server
