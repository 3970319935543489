#include "server/MessageRouter.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "framework/log/LogUtil.h"
#include "platform/engine/JsonReader.h"

namespace tovrane::server {

namespace {

// The request's id when it is one the answer can carry (Handle refuses any other).
std::int64_t IdOf(const json& message) {
    auto it = message.find("id");
    if (it == message.end() || !it->is_number_integer()) return 0;
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return 0;
    return it->get<std::int64_t>();
}

}  // namespace

HandlerContext::HandlerContext(PlayerStore& store_, ClientState& client_, const ServerOptions& options_,
                               std::int64_t now_, const json& request_, std::vector<Outgoing>& out)
    : store(store_), client(client_), options(options_), now(now_), request(request_), out_(out) {
    auto type = request.find("type");
    if (type != request.end() && type->is_string()) name_ = type->get<std::string>();
    auto it = request.find("data");
    data_ = (it != request.end() && it->is_object()) ? *it : json::object();
}

void HandlerContext::Reply(json data) {
    out_.push_back({MessageRouter::Envelope(MessageRouter::PairName(name_), IdOf(request), std::move(data)), {}});
}

void HandlerContext::Refuse(std::string_view err, json data) {
    refused_ = true;
    out_.push_back({MessageRouter::Envelope(MessageRouter::PairName(name_), IdOf(request), std::move(data), err), {}});
}

void HandlerContext::Push(json message, std::function<void(bool)> onSent) {
    out_.push_back({std::move(message), std::move(onSent)});
}

MessageRouter::MessageRouter(PlayerStore& store, const ServerOptions& options) : store_(store), options_(options) {}

void MessageRouter::Add(std::string name, Handler handler, bool needsLogin) {
    handlers_.try_emplace(std::move(name), Entry{std::move(handler), needsLogin});
}

std::int64_t MessageRouter::Now() const {
    const std::int64_t shift = options_.clockShift ? options_.clockShift->load() : 0;
    if (options_.clock) return options_.clock() + shift;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() +
           shift;
}

std::optional<json> MessageRouter::ParseMessage(std::string_view text, std::string& why) {
    auto message = engine::ParseJson<json>(text, why);
    if (message && !message->is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    return message;
}

std::string MessageRouter::PairName(std::string_view name) {
    if (name.starts_with("C2S_")) {
        std::string pair = "S2C_";
        pair.append(name.substr(4));
        return pair;
    }
    return "S2C_except";
}

json MessageRouter::Envelope(std::string_view type, std::int64_t id, json data, std::string_view err) {
    json message = json::object();
    message["type"] = std::string(type);
    if (id != 0) message["id"] = id;
    if (!data.is_null()) message["data"] = std::move(data);
    if (!err.empty()) message["err"] = std::string(err);
    return message;
}

std::vector<Outgoing> MessageRouter::Handle(ClientState& client, const json& message) {
    std::vector<Outgoing> out;
    const auto typeIt = message.find("type");
    const std::string name = (typeIt != message.end() && typeIt->is_string()) ? typeIt->get<std::string>() : std::string();
    const auto it = handlers_.find(name);
    if (it == handlers_.end()) {
        LogUtil::LogWarningFormat("[MessageRouter]unknown message \"{0}\" from {1}", LogText(name, 64),
                                  client.loggedIn ? client.uid : std::string("a client not logged in"));
        HandlerContext ctx(store_, client, options_, Now(), message, out);
        ctx.Refuse(name.empty() ? "NO MESSAGE TYPE" : "UNKNOWN MESSAGE");
        return out;
    }
    HandlerContext ctx(store_, client, options_, Now(), message, out);
    try {
        (void)wire::Int(message, "id");
    } catch (const RequestError& e) {
        LogUtil::LogWarningFormat("[MessageRouter]{0} refused: {1}", name, e.what());
        ctx.Refuse(e.what());
        return out;
    }
    if (it->second.needsLogin && !client.loggedIn) {
        LogUtil::LogWarningFormat("[MessageRouter]{0} before login refused", name);
        ctx.Refuse("NOT LOGGED IN");
        return out;
    }
    const ClientState before = client;
    try {
        store_.Begin();
        it->second.handler(ctx);
        if (ctx.Refused()) {
            store_.Rollback();
            client = before;
        } else {
            store_.Commit();
        }
    } catch (const RequestError& e) {
        store_.Rollback();
        client = before;
        out.clear();
        LogUtil::LogWarningFormat("[MessageRouter]{0} refused: {1}", name, e.what());
        HandlerContext refusal(store_, client, options_, ctx.now, message, out);
        refusal.Refuse(e.what());
    } catch (const std::exception& e) {
        store_.Rollback();
        client = before;
        out.clear();
        LogUtil::LogErrorFormat("[MessageRouter]{0} failed, nothing stored: {1}", name, e.what());
        HandlerContext failure(store_, client, options_, ctx.now, message, out);
        failure.Refuse("SERVER ERROR");
    }
    return out;
}

void MessageRouter::Disconnected(ClientState& client) {
    if (!client.loggedIn) return;
    try {
        store_.Begin();
        store_.SetLogout(client.uid, Now());
        store_.Commit();
    } catch (const std::exception& e) {
        store_.Rollback();
        LogUtil::LogErrorFormat("[MessageRouter]logout of {0} not stored: {1}", client.uid, e.what());
    }
    client.loggedIn = false;
}

std::string LogText(std::string_view text, std::size_t limit) {
    std::string out(text.substr(0, limit));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > limit) out += "...";
    return out;
}

namespace wire {

namespace {
const json* Member(const json& data, std::string_view key) {
    if (!data.is_object()) return nullptr;
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return nullptr;
    return &*it;
}
std::string Wrong(std::string_view key, std::string_view what) {
    std::string text = "BAD ";
    text.append(key);
    text += ": ";
    text.append(what);
    return text;
}
}  // namespace

std::optional<std::int64_t> Int(const json& data, std::string_view key, std::int64_t lo, std::int64_t hi) {
    const json* v = Member(data, key);
    if (!v) return std::nullopt;
    std::int64_t value = 0;
    if (v->is_number_unsigned()) {
        // Read as unsigned, so a number past the signed range is refused rather than wrapped.
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw RequestError(Wrong(key, "out of range"));
        value = static_cast<std::int64_t>(u);
    } else if (v->is_number_integer()) {
        value = v->get<std::int64_t>();
    } else if (v->is_number_float()) {
        // A whole number written with a fraction part ("3.0") is still that number.
        const double d = v->get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) throw RequestError(Wrong(key, "not a whole number"));
        if (std::fabs(d) >= 9.0e15) throw RequestError(Wrong(key, "out of range"));
        value = static_cast<std::int64_t>(d);
    } else {
        throw RequestError(Wrong(key, "not a whole number"));
    }
    if (value < lo || value > hi) throw RequestError(Wrong(key, "out of range"));
    return value;
}

std::optional<double> Number(const json& data, std::string_view key, double maxMagnitude) {
    const json* v = Member(data, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) throw RequestError(Wrong(key, "not a number"));
    const double d = v->get<double>();
    if (!std::isfinite(d)) throw RequestError(Wrong(key, "not finite"));
    if (std::fabs(d) > maxMagnitude) throw RequestError(Wrong(key, "out of range"));
    return d;
}

std::optional<std::string> Text(const json& data, std::string_view key, std::size_t maxBytes) {
    const json* v = Member(data, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) throw RequestError(Wrong(key, "not a text"));
    const auto& text = v->get_ref<const std::string&>();
    if (text.size() > maxBytes) throw RequestError(Wrong(key, "too long"));
    return text;
}

}  // namespace wire

}  // namespace tovrane::server
