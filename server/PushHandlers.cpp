// What the channel manager tells the server. "C2S_push" keeps one local notification per kind
// (`type`) for the player, a later request of a kind replacing the earlier, at most kMaxPushes
// kinds; "C2S_clear_push" drops the kinds listed. Both are answered "S2C_push" (the one answer
// name the client knows) with the count kept. "C2S_adwords" keeps the install referrer the first
// time the player reports one and keeps it from then on; "C2S_ad_event" is checked and logged. Neither
// of these two is answered: the client waits for nothing. Texts are checked for size and kind;
// log lines name the kind and sizes, never the texts themselves.
#include <cmath>
#include <string>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::int64_t kMaxPushes = 50;
constexpr std::size_t kMaxTypeBytes = 64;
constexpr std::size_t kMaxTitleBytes = 256;
constexpr std::size_t kMaxContentBytes = 4096;
constexpr std::size_t kMaxReferrerBytes = 2048;
constexpr std::size_t kMaxAdTextBytes = 128;

std::string PushType(const json& value, std::string_view key) {
    if (!value.is_string()) throw RequestError("BAD " + std::string(key) + ": not a text");
    std::string type = value.get<std::string>();
    if (type.empty() || type.size() > kMaxTypeBytes) throw RequestError("BAD " + std::string(key) + ": empty or too long");
    return type;
}

json PushAnswer(HandlerContext& ctx, json data) {
    const json& id = ctx.request.contains("id") ? ctx.request["id"] : json(0);
    return MessageRouter::Envelope("S2C_push", id.is_number_integer() ? id.get<std::int64_t>() : 0, std::move(data));
}

void Push(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto typeIt = data.find("type");
    StoredPush push;
    push.type = PushType(typeIt == data.end() ? json() : *typeIt, "type");
    push.content = wire::Text(data, "content", kMaxContentBytes).value_or("");
    push.title = wire::Text(data, "title", kMaxTitleBytes);
    push.start = wire::Int(data, "start", wire::kInt32Min, wire::kInt32Max).value_or(0);
    push.end = wire::Int(data, "end", wire::kInt32Min, wire::kInt32Max).value_or(0);
    push.interval = wire::Int(data, "interval", 0, wire::kInt32Max).value_or(0);
    const bool known = [&] {
        for (const auto& p : ctx.store.Pushes(ctx.client.uid))
            if (p.type == push.type) return true;
        return false;
    }();
    if (!known && ctx.store.PushCount(ctx.client.uid) >= kMaxPushes) {
        ctx.Refuse("PUSH LIMIT", {{"push_cnt", ctx.store.PushCount(ctx.client.uid)}});
        return;
    }
    ctx.store.PutPush(ctx.client.uid, push);
    const std::int64_t count = ctx.store.PushCount(ctx.client.uid);
    LogUtil::LogFormat("[PushHandlers]{0} push {1} {2}: start {3}, interval {4}, {5} kept", ctx.client.uid,
                       LogText(push.type, kMaxTypeBytes), known ? "changed" : "added", push.start, push.interval, count);
    ctx.Push(PushAnswer(ctx, {{"type", push.type}, {"push_cnt", count}}));
}

void ClearPush(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto it = data.find("types");
    if (it == data.end() || !it->is_array()) throw RequestError("BAD types: not a list");
    if (it->size() > static_cast<std::size_t>(kMaxPushes) * 4) throw RequestError("BAD types: too many entries");
    std::int64_t dropped = 0;
    for (const auto& type : *it) dropped += ctx.store.DeletePush(ctx.client.uid, PushType(type, "types")) ? 1 : 0;
    const std::int64_t count = ctx.store.PushCount(ctx.client.uid);
    LogUtil::LogFormat("[PushHandlers]{0} clear_push: {1} dropped, {2} kept", ctx.client.uid, dropped, count);
    ctx.Push(PushAnswer(ctx, {{"push_cnt", count}}));
}

void Adwords(HandlerContext& ctx) {
    const std::string referrer = wire::Text(ctx.Data(), "referrer", kMaxReferrerBytes).value_or("");
    if (referrer.empty()) throw RequestError("BAD referrer: empty");
    const bool kept = ctx.store.SetReferrerOnce(ctx.client.uid, referrer, ctx.now);
    LogUtil::LogFormat("[PushHandlers]{0} adwords: {1} ({2} bytes)", ctx.client.uid,
                       kept ? "referrer kept" : "already has one, left as it was", referrer.size());
}

void AdEvent(HandlerContext& ctx) {
    const json& data = ctx.Data();
    std::string texts[5];
    const char* keys[5] = {"sdk", "type", "id", "name", "event"};
    for (int i = 0; i < 5; ++i) texts[i] = wire::Text(data, keys[i], kMaxAdTextBytes).value_or("");
    const double revenue = wire::Number(data, "revenue", 1e9).value_or(0.0);
    if (revenue < 0) throw RequestError("BAD revenue: negative");
    LogUtil::LogFormat("[PushHandlers]{0} ad_event {1} {2} {3} {4} revenue {5}", ctx.client.uid,
                       LogText(texts[0], kMaxAdTextBytes), LogText(texts[1], kMaxAdTextBytes),
                       LogText(texts[3], kMaxAdTextBytes), LogText(texts[4], kMaxAdTextBytes), revenue);
}

}  // namespace

void AddPushHandlers(MessageRouter& router) {
    router.Add("C2S_push", Push);
    router.Add("C2S_clear_push", ClearPush);
    router.Add("C2S_adwords", Adwords);
    router.Add("C2S_ad_event", AdEvent);
}

}  // namespace tovrane::server
