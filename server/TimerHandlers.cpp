// Server-kept timers: at most kMaxCount per player, none shorter than kMinTimeout seconds. A timer
// runs on the server clock from its first add (a later add of the same id changes its timeout
// only); when it is due and its player is connected it is sent as "S2C_timer_out", and deleted
// once that frame is written. Timers due while the player is away fire after the next login.
#include <algorithm>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::int64_t kMinTimeout = 60;
constexpr std::int64_t kMaxCount = 30;
constexpr std::size_t kMaxIdLength = 128;

std::string TimerId(const json& id) {
    if (!id.is_string()) throw RequestError("BAD id: not a text");
    std::string text = id.get<std::string>();
    if (text.empty() || text.size() > kMaxIdLength) throw RequestError("BAD id: empty or too long");
    return text;
}

json CallbackOf(const StoredTimer& timer) {
    json data = json::parse(timer.dataJson, nullptr, false);
    if (data.is_discarded()) {
        LogUtil::LogErrorFormat("[TimerHandlers]timer {0}: stored callback is not JSON; sent without it", timer.id);
        return nullptr;
    }
    return data;
}

void Add(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto idIt = data.find("id");
    const std::string id = TimerId(idIt == data.end() ? json() : *idIt);
    const std::int64_t timeout = wire::Int(data, "timeout").value_or(0);
    if (timeout < kMinTimeout || timeout > 0x7fffffff) throw RequestError("BAD timeout: below the shortest or too long");
    json callback = json::object();
    if (auto it = data.find("data"); it != data.end() && !it->is_null()) {
        if (!it->is_object()) throw RequestError("BAD data: not a record");
        callback = *it;
    }
    const bool known = ctx.store.FindTimer(ctx.client.uid, id).has_value();
    if (!known && ctx.store.TimerCount(ctx.client.uid) >= kMaxCount) {
        ctx.Refuse("TIMER LIMIT", {{"timer_cnt", ctx.store.TimerCount(ctx.client.uid)}});
        return;
    }
    ctx.store.PutTimer(ctx.client.uid, {id, timeout, ctx.now, callback.dump()});
    const std::int64_t count = ctx.store.TimerCount(ctx.client.uid);
    LogUtil::LogFormat("[TimerHandlers]{0} timer {1} {2}: {3} s, {4} kept", ctx.client.uid, id,
                       known ? "changed" : "added", timeout, count);
    ctx.Reply({{"timer_cnt", count}});
}

void Delete(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto it = data.find("ids");
    if (it != data.end() && !it->is_null()) {
        if (!it->is_array()) throw RequestError("BAD ids: not a list");
        for (const auto& id : *it) ctx.store.DeleteTimer(ctx.client.uid, TimerId(id));
    }
    ctx.Reply({{"timer_cnt", ctx.store.TimerCount(ctx.client.uid)}});
}

void Sync(HandlerContext& ctx) {
    const json& data = ctx.Data();
    std::optional<std::vector<std::string>> wanted;  // none: all
    if (auto it = data.find("ids"); it != data.end() && !it->is_null()) {
        if (!it->is_array()) throw RequestError("BAD ids: not a list");
        wanted.emplace();
        for (const auto& id : *it) wanted->push_back(TimerId(id));
    }
    json timers = json::array();
    for (const auto& t : ctx.store.Timers(ctx.client.uid)) {
        if (wanted && std::find(wanted->begin(), wanted->end(), t.id) == wanted->end()) continue;
        const std::int64_t elapsed = std::clamp<std::int64_t>(ctx.now - t.startTime, 0, t.timeout);
        timers.push_back({{"id", t.id}, {"timeout", t.timeout}, {"elapsed", elapsed}, {"data", CallbackOf(t)}});
    }
    ctx.Reply({{"min_timeout", kMinTimeout}, {"max_count", kMaxCount}, {"timers", std::move(timers)}});
}

}  // namespace

void AddTimerHandlers(MessageRouter& router) {
    router.Add("C2S_timer_add", Add);
    router.Add("C2S_timer_del", Delete);
    router.Add("C2S_timer_sync", Sync);
}

std::vector<Outgoing> CollectDueTimers(MessageRouter& router, ClientState& client) {
    std::vector<Outgoing> out;
    if (!client.loggedIn) return out;
    const std::int64_t now = router.Now();
    PlayerStore& store = router.Store();
    std::vector<StoredTimer> timers;
    try {
        timers = store.Timers(client.uid);
    } catch (const std::exception& e) {
        LogUtil::LogErrorFormat("[TimerHandlers]timers of {0} not read: {1}", client.uid, e.what());
        return out;
    }
    for (const auto& t : timers) {
        if (t.startTime + t.timeout > now || client.timersInFlight.count(t.id)) continue;
        client.timersInFlight.insert(t.id);
        json message = MessageRouter::Envelope(
            "S2C_timer_out", 0, {{"id", t.id}, {"timeout", t.timeout}, {"data", CallbackOf(t)}});
        const std::string uid = client.uid;
        const std::string id = t.id;
        out.push_back({std::move(message), [&router, &client, uid, id](bool written) {
                           client.timersInFlight.erase(id);
                           if (!written) return;  // kept: it fires again after the next login
                           try {
                               router.Store().Begin();
                               router.Store().DeleteTimer(uid, id);
                               router.Store().Commit();
                               LogUtil::LogFormat("[TimerHandlers]{0} timer {1} fired", uid, id);
                           } catch (const std::exception& e) {
                               router.Store().Rollback();
                               LogUtil::LogErrorFormat("[TimerHandlers]fired timer {0} not deleted: {1}", id, e.what());
                           }
                       }});
    }
    return out;
}

}  // namespace tovrane::server
