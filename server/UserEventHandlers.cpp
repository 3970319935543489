// User statuses and event counts the client batches (C2S_user_status, C2S_user_event): each
// entry is checked and recorded as one log line of the player, then the batch is answered with
// an empty record. Names and values are cut to 80 characters and control characters replaced, so
// a line stays one line.
#include <cstdint>
#include <string>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::size_t kMaxText = 80;
constexpr std::size_t kMaxEntries = 200;

std::string Printable(const json& value) {
    return LogText(value.is_string() ? value.get<std::string>() : value.dump(), kMaxText);
}

const json& List(const json& data, const char* key) {
    static const json empty = json::array();
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return empty;
    if (!it->is_array()) throw RequestError(std::string("BAD ") + key + ": not a list");
    if (it->size() > kMaxEntries) throw RequestError(std::string("BAD ") + key + ": too many entries");
    return *it;
}

void Events(HandlerContext& ctx) {
    const json& events = List(ctx.Data(), "events");
    // Checked whole before anything is recorded, so a refused batch leaves no half of itself.
    for (const auto& event : events) {
        if (!event.is_object()) throw RequestError("BAD events: an entry is not a record");
        auto name = wire::Text(event, "e");
        if (!name || name->empty()) throw RequestError("BAD e: missing");
        const std::int64_t times = wire::Int(event, "times").value_or(0);
        if (times < 1 || times > 1000000) throw RequestError("BAD times: not in 1..1000000");
    }
    const std::int64_t session = wire::Int(ctx.Data(), "session_time", wire::kInt32Min, wire::kInt32Max).value_or(0);
    for (const auto& event : events) {
        LogUtil::LogFormat("[UserEventHandlers]{0} event {1} x{2} session {3}", ctx.client.uid, Printable(event["e"]),
                           event["times"].get<std::int64_t>(), session);
    }
    ctx.Reply(json::object());
}

void Statuses(HandlerContext& ctx) {
    const json& statuses = List(ctx.Data(), "status");
    for (const auto& status : statuses) {
        if (!status.is_object()) throw RequestError("BAD status: an entry is not a record");
        auto name = wire::Text(status, "name");
        if (!name || name->empty()) throw RequestError("BAD name: missing");
        (void)wire::Text(status, "value");
    }
    for (const auto& status : statuses) {
        json value = status.contains("value") ? status["value"] : json("");
        LogUtil::LogFormat("[UserEventHandlers]{0} status {1}={2}", ctx.client.uid, Printable(status["name"]),
                           Printable(value));
    }
    ctx.Reply(json::object());
}

}  // namespace

void AddUserEventHandlers(MessageRouter& router) {
    router.Add("C2S_user_event", Events);
    router.Add("C2S_user_status", Statuses);
}

}  // namespace tovrane::server
