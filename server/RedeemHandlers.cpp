// Cash-outs: the card balances ("C2S_redeem_spec_coin"), a gift card of the gift list paid in
// diamonds ("C2S_redeem"), an invite reward ("C2S_redeem_invite") and the gift list itself
// ("C2S_gift_list").
//
// A redeem names an address the card goes to: at most 254 bytes, with no spaces or control
// characters (an e-mail address, or a phone number in Indonesia). A card-balance redeem takes
// `amount` (to the cent) off the balance `type` names ("PP" when left out); a gift redeem takes
// the gift's `credit` off the diamonds. When the balance covers it, the new balance is pushed
// ("S2C_update_spec_coin" / "S2C_update_credit"), an order is stored and the answer carries an
// empty `err`; otherwise a short `err` and nothing moves. Invite rewards have no tables here, so
// only the address is checked. A request id answered before gets that first answer again and
// redeems nothing. Gift lists are the country's entry of the data file (`--gift-lists`, by
// default "gift_lists.json" in the data folder); an unknown country, or no file, gets none.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"
#include "server/PlayerInfo.h"

namespace tovrane::server {

namespace {

constexpr std::size_t kMaxAddressBytes = 254;
constexpr std::size_t kMaxGiftListsBytes = 1u << 20;

bool IsAddress(std::string_view text) {
    if (text.empty() || text.size() > kMaxAddressBytes) return false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

// An address for a log line: its first character and its domain, if any.
std::string MaskedAddress(std::string_view text) {
    const auto at = text.find('@');
    std::string masked = text.empty() ? std::string() : std::string(1, text.front());
    masked += "***";
    if (at != std::string_view::npos) masked += LogText(text.substr(at), 64);
    return masked;
}

Player Current(HandlerContext& ctx) {
    auto player = ctx.store.FindByUid(ctx.client.uid);
    if (!player) throw StoreError("[RedeemHandlers]the logged-in player is not in the store");
    return *player;
}

std::string Address(const json& data) {
    auto address = wire::Text(data, "redeem_email", kMaxAddressBytes * 4).value_or("");
    if (!IsAddress(address)) throw RequestError("BAD redeem_email: not an address");
    return address;
}

std::int64_t RequestId(const HandlerContext& ctx) { return wire::Int(ctx.request, "id").value_or(0); }

// True when this request was answered before: that answer goes again and nothing else happens.
bool Replayed(HandlerContext& ctx) {
    const std::int64_t id = RequestId(ctx);
    if (id == 0) return false;
    auto answer = ctx.store.FindAnswer(ctx.client.uid, ctx.Name(), id);
    if (!answer) return false;
    LogUtil::LogFormat("[RedeemHandlers]{0} {1} id {2} answered before; nothing redeemed", ctx.client.uid, ctx.Name(),
                       id);
    ctx.Reply(json::parse(*answer));
    return true;
}

void Answer(HandlerContext& ctx, json data) {
    if (const std::int64_t id = RequestId(ctx); id != 0) ctx.store.PutAnswer(ctx.client.uid, ctx.Name(), id, data.dump());
    ctx.Reply(std::move(data));
}

// The data file's lists by country; an empty object (logged) when it is missing or bad.
json GiftLists(const ServerOptions& options) {
    const auto path = options.GiftListsPath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogUtil::LogWarning("[RedeemHandlers]no gift-list file; every country gets none");
        return json::object();
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > kMaxGiftListsBytes) {
        LogUtil::LogError("[RedeemHandlers]the gift-list file is too large; every country gets none");
        return json::object();
    }
    std::string why;
    auto lists = MessageRouter::ParseMessage(text.str(), why);
    if (!lists) {
        LogUtil::LogErrorFormat("[RedeemHandlers]the gift-list file does not read: {0}", why);
        return json::object();
    }
    return *lists;
}

// The gift entry of that id in any country's list, with its group's provider.
std::optional<std::pair<json, std::string>> FindGift(const json& lists, std::int64_t id) {
    for (const auto& [country, groups] : lists.items()) {
        if (!groups.is_array()) continue;
        for (const auto& group : groups) {
            if (!group.is_object() || !group.contains("gifts") || !group["gifts"].is_array()) continue;
            for (const auto& gift : group["gifts"]) {
                if (gift.is_object() && gift.value("id", json()).is_number_integer() && gift["id"].get<std::int64_t>() == id) {
                    const json provider = group.value("provider", json(""));
                    return std::pair{gift, provider.is_string() ? provider.get<std::string>() : std::string()};
                }
            }
        }
    }
    return std::nullopt;
}

void RedeemSpecCoin(HandlerContext& ctx) {
    const json& data = ctx.Data();
    const double amount = wire::Number(data, "amount").value_or(0);
    if (!(amount > 0)) throw RequestError("BAD amount: not above 0");
    const std::string address = Address(data);
    const std::string type = wire::Text(data, "type", 8).value_or("PP");
    const auto& types = PlayerStore::SpecCoinTypes();
    if (std::find(types.begin(), types.end(), type) == types.end()) throw RequestError("BAD type: not PP, GP or AWS");
    const std::int64_t itemId = wire::Int(data, "item_id", wire::kInt32Min, wire::kInt32Max).value_or(0);
    const std::string country = wire::Text(data, "country", 16).value_or("");
    if (Replayed(ctx)) return;
    Player player = Current(ctx);
    const double cost = WholeCents(amount);
    const double old = WholeCents(type == "PP" ? player.pp : type == "GP" ? player.gp : player.aws);
    // In whole cents both, so a balance of 10.00 covers a card of 10.00.
    if (std::llround(old * 100) < std::llround(cost * 100)) {
        LogUtil::LogWarningFormat("[RedeemHandlers]{0} {1} redeem of {2} refused: balance {3}", player.uid, type, cost,
                                  old);
        ctx.Refuse("SPEC_COIN NOT ENOUGH");
        return;
    }
    const double value = WholeCents(old - cost);
    ctx.store.SetSpecCoin(player.uid, type, value);
    ctx.store.AddRedeemOrder(player.uid, {type, itemId, cost, address, country, ctx.now});
    LogUtil::LogFormat("[RedeemHandlers]{0} redeemed {1} {2} item {3} to {4}; {5} -> {6}", player.uid, type, cost, itemId,
                       MaskedAddress(address), old, value);
    ctx.Push(MessageRouter::Envelope("S2C_update_spec_coin", 0,
                                     SpecCoinAnswer(type, -cost, value, ctx.options.giftsSwitch)));
    Answer(ctx, json::object());
}

void RedeemGift(HandlerContext& ctx) {
    const json& data = ctx.Data();
    const std::int64_t id = wire::Int(data, "id", wire::kInt32Min, wire::kInt32Max).value_or(0);
    const std::string address = Address(data);
    (void)wire::Text(data, "mobile", 64);
    if (Replayed(ctx)) return;
    auto gift = FindGift(GiftLists(ctx.options), id);
    if (!gift) {
        ctx.Refuse("NO SUCH GIFT");
        return;
    }
    const json credit = gift->first.value("credit", json(0));
    if (!credit.is_number_integer() || credit.get<std::int64_t>() < 0) {
        LogUtil::LogErrorFormat("[RedeemHandlers]gift {0} has no whole credit in the gift-list file", id);
        ctx.Refuse("NO SUCH GIFT");
        return;
    }
    Player player = Current(ctx);
    const std::int64_t price = credit.get<std::int64_t>();
    if (player.credit < price) {
        LogUtil::LogWarningFormat("[RedeemHandlers]{0} gift {1} refused: {2} diamonds of {3}", player.uid, id,
                                  player.credit, price);
        ctx.Refuse("CREDIT NOT ENOUGH");
        return;
    }
    const json amount = gift->first.value("amount", json(0));
    ctx.store.SetCredit(player.uid, player.credit - price);
    ctx.store.AddRedeemOrder(player.uid, {"gift", id, amount.is_number() ? amount.get<double>() : 0.0, address,
                                          gift->second, ctx.now});
    LogUtil::LogFormat("[RedeemHandlers]{0} redeemed gift {1} to {2}; credit {3} -> {4}", player.uid, id,
                       MaskedAddress(address), player.credit, player.credit - price);
    ctx.Push(MessageRouter::Envelope("S2C_update_credit", 0, {{"credit", player.credit - price}}));
    Answer(ctx, json::object());
}

void RedeemInvite(HandlerContext& ctx) {
    const json& data = ctx.Data();
    const std::int64_t id = wire::Int(data, "id", wire::kInt32Min, wire::kInt32Max).value_or(0);
    const std::string address = Address(data);
    if (Replayed(ctx)) return;
    ctx.store.AddRedeemOrder(ctx.client.uid, {"invite", id, 0, address, "", ctx.now});
    LogUtil::LogFormat("[RedeemHandlers]{0} redeemed invite reward {1} to {2}", ctx.client.uid, id,
                       MaskedAddress(address));
    Answer(ctx, json::object());
}

void GiftList(HandlerContext& ctx) {
    const std::string country = wire::Text(ctx.Data(), "country", 16).value_or("");
    const json lists = GiftLists(ctx.options);
    const auto it = lists.find(country);
    ctx.Reply({{"gift_list", it != lists.end() && it->is_array() ? *it : json::array()}});
}

}  // namespace

void AddRedeemHandlers(MessageRouter& router) {
    router.Add("C2S_redeem_spec_coin", RedeemSpecCoin);
    router.Add("C2S_redeem", RedeemGift);
    router.Add("C2S_redeem_invite", RedeemInvite);
    router.Add("C2S_gift_list", GiftList);
}

}  // namespace tovrane::server
