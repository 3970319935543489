// Server-kept timers: at most kMaxCount per player, none shorter than kMinTimeout seconds, each
// `data` within the size the options allow. A timer
// runs on the server clock from its first add (a later add of the same id changes its timeout
// only); when it is due and its player is connected it leaves the store and is sent as
// "S2C_timer_out"; a firing that never reaches the socket goes back into the store. Timers due
// while the player is away fire after the next login.
#include <algorithm>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::int64_t kMinTimeout = 60;
constexpr std::int64_t kMaxCount = 30;
// Counted in bytes, not characters, since it is compared with std::string::size().
constexpr std::size_t kMaxIdLength = 128;

// Turns a request's id into a checked text of 1 to 128 bytes. A bad id throws RequestError, so
// callers use the result without testing it again.
std::string TimerId(const json& id) {
    if (!id.is_string()) throw RequestError("BAD id: not a text");
    std::string text = id.get<std::string>();
    if (text.empty() || text.size() > kMaxIdLength) throw RequestError("BAD id: empty or too long");
    return text;
}

// Parsing runs with exceptions off, so stored text that is not JSON gives a discarded value
// instead of a throw. The timer then goes out with a null `data`, and one bad row cannot stop a
// sync or a firing.
json CallbackOf(const StoredTimer& timer) {
    json data = json::parse(timer.dataJson, nullptr, false);
    if (data.is_discarded()) {
        LogUtil::LogErrorFormat("[TimerHandlers]timer {0}: stored callback is not JSON; sent without it", timer.id);
        return nullptr;
    }
    return data;
}

// Checks the id, the timeout and the data before the store is written, so a rejected request
// changes nothing.
void Add(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto idIt = data.find("id");
    // A missing id becomes a null value, which TimerId rejects like any other non-text.
    const std::string id = TimerId(idIt == data.end() ? json() : *idIt);
    // A missing timeout counts as 0 and so fails the lower bound below.
    const std::int64_t timeout = wire::Int(data, "timeout").value_or(0);
    // The upper bound is the largest signed 32-bit value, which also keeps start time plus timeout
    // far from overflow.
    if (timeout < kMinTimeout || timeout > 0x7fffffff) throw RequestError("BAD timeout: below the shortest or too long");
    json callback = json::object();
    if (auto it = data.find("data"); it != data.end() && !it->is_null()) {
        if (!it->is_object()) throw RequestError("BAD data: not a record");
        callback = *it;
    }
    std::string callbackText = callback.dump();
    // Measures the compact text that will be stored, not the text as received: {"a": 1} counts as
    // the 7 bytes of {"a":1}.
    if (callbackText.size() > ctx.options.maxTimerDataBytes) throw RequestError("BAD data: too large");
    // Asked before the put, because afterwards the id would be found either way. A known id skips
    // the limit: with 30 timers kept, changing one of them passes, while a new one is refused with
    // timer_cnt 30.
    const bool known = ctx.store.FindTimer(ctx.client.uid, id).has_value();
    if (!known && ctx.store.TimerCount(ctx.client.uid) >= kMaxCount) {
        ctx.Refuse("TIMER LIMIT", {{"timer_cnt", ctx.store.TimerCount(ctx.client.uid)}});
        return;
    }
    // The current time is passed as the start even for a known id, so keeping the first start is
    // up to PutTimer, not to this handler.
    ctx.store.PutTimer(ctx.client.uid, {id, timeout, ctx.now, std::move(callbackText)});
    const std::int64_t count = ctx.store.TimerCount(ctx.client.uid);
    LogUtil::LogFormat("[TimerHandlers]{0} timer {1} {2}: {3} s, {4} kept", ctx.client.uid, id,
                       known ? "changed" : "added", timeout, count);
    ctx.Reply({{"timer_cnt", count}});
}

void Delete(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto it = data.find("ids");
    // Missing or null ids delete nothing here and just get the count back; in Sync the same
    // request means every timer.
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
        // Makes the list exist even when it stays empty, so an empty `ids` selects no timers
        // instead of all.
        wanted.emplace();
        for (const auto& id : *it) wanted->push_back(TimerId(id));
    }
    json timers = json::array();
    for (const auto& t : ctx.store.Timers(ctx.client.uid)) {
        if (wanted && std::find(wanted->begin(), wanted->end(), t.id) == wanted->end()) continue;
        // Held within 0 and the timeout. For a start of 1000 and a timeout of 60, time 1045 gives
        // 45, 1100 gives 60, and a clock set back to 990 gives 0.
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

// Takes the due timers out of the store first and only then builds their messages, each with a
// callback that puts its timer back if the write fails. A timer is due from the exact second on:
// start 1000 with timeout 60 fires at 1060.
std::vector<Outgoing> CollectDueTimers(MessageRouter& router, ClientState& client) {
    std::vector<Outgoing> out;
    if (!client.loggedIn) return out;
    const std::int64_t now = router.Now();
    PlayerStore& store = router.Store();
    std::vector<StoredTimer> due;
    try {
        for (auto& t : store.Timers(client.uid))
            if (t.startTime + t.timeout <= now) due.push_back(std::move(t));
        if (due.empty()) return out;
        // One transaction for the whole batch: if a delete fails, nothing is sent, and the timers
        // are left for a later call.
        store.Begin();
        for (const auto& t : due) store.DeleteTimer(client.uid, t.id);
        store.Commit();
    } catch (const std::exception& e) {
        store.Rollback();
        LogUtil::LogErrorFormat("[TimerHandlers]timers of {0} not fired: {1}", client.uid, e.what());
        return out;
    }
    for (auto& t : due) {
        json message =
            MessageRouter::Envelope("S2C_timer_out", 0, {{"id", t.id}, {"timeout", t.timeout}, {"data", CallbackOf(t)}});
        LogUtil::LogFormat("[TimerHandlers]{0} timer {1} fired", client.uid, t.id);
        // The message and the log line read the timer before it is moved into the callback. The
        // callback owns its uid and timer, so it does not need the client any more, but the router
        // is held by reference and must outlive it.
        out.push_back({std::move(message), [&router, uid = client.uid, timer = std::move(t)](bool written) {
                           if (written) return;
                           // Never reached the player: back into the store, to fire after the next login.
                           try {
                               router.Store().Begin();
                               // Put back with its old start time, so it is already due when
                               // timers are next collected.
                               router.Store().PutTimer(uid, timer);
                               router.Store().Commit();
                           } catch (const std::exception& e) {
                               router.Store().Rollback();
                               LogUtil::LogErrorFormat("[TimerHandlers]unsent timer {0} not kept: {1}", timer.id, e.what());
                           }
                       }});
    }
    return out;
}

}  // namespace tovrane::server
