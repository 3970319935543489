#pragma once
// Turns one received JSON message into its answers. Handlers are registered by message name and
// work on the JSON wire form itself; each message runs in one store transaction, committed only
// when the handler neither refused nor failed. Every answer carries the pair name of its request
// ("C2S_x" is answered "S2C_x") and the request's `id` when it had one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/PlayerStore.h"
#include "server/ServerOptions.h"

namespace tovrane::server {

using nlohmann::json;

// One connection's login.
struct ClientState {
    std::string uid;
    bool loggedIn = false;
    // The peer's address is a loopback one (the test switch answers only those).
    bool loopbackPeer = false;
};

struct Outgoing {
    json message;
    std::function<void(bool written)> onSent;  // may be empty
};

// A refusal of the request as sent: answered with this text as `err`.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HandlerContext {
public:
    HandlerContext(PlayerStore& store, ClientState& client, const ServerOptions& options, std::int64_t now,
                   const json& request, std::vector<Outgoing>& out);

    PlayerStore& store;
    ClientState& client;
    const ServerOptions& options;
    const std::int64_t now;
    const json& request;

    const std::string& Name() const { return name_; }
    // The request's `data`, or an empty object when it has none.
    const json& Data() const { return data_; }

    void Reply(json data);
    // Answers with `err` (data only when given) and makes the router roll the message back.
    void Refuse(std::string_view err, json data = nullptr);
    // Any further message to this client (for example a timer firing).
    void Push(json message, std::function<void(bool)> onSent = {});
    bool Refused() const { return refused_; }

private:
    std::vector<Outgoing>& out_;
    std::string name_;
    json data_;
    bool refused_ = false;
};

class MessageRouter {
public:
    using Handler = std::function<void(HandlerContext&)>;

    MessageRouter(PlayerStore& store, const ServerOptions& options);

    // A name registered twice keeps the first handler. Handlers that do not need a login are the
    // login itself and the heartbeat.
    void Add(std::string name, Handler handler, bool needsLogin = true);
    bool Has(std::string_view name) const { return handlers_.count(std::string(name)) != 0; }

    std::vector<Outgoing> Handle(ClientState& client, const json& message);
    // The connection went away.
    void Disconnected(ClientState& client);

    std::int64_t Now() const;
    PlayerStore& Store() { return store_; }
    const ServerOptions& Options() const { return options_; }

    // A received text as a message: a JSON object nested no deeper than the client's checked
    // reader allows (copies of a tree recurse once per level). None, with the reason in `why`.
    static std::optional<json> ParseMessage(std::string_view text, std::string& why);

    static std::string PairName(std::string_view name);
    static json Envelope(std::string_view type, std::int64_t id, json data, std::string_view err = {});

private:
    struct Entry {
        Handler handler;
        bool needsLogin;
    };
    PlayerStore& store_;
    const ServerOptions& options_;
    std::unordered_map<std::string, Entry> handlers_;
};

// The handlers of this server, by area.
void AddLoginHandlers(MessageRouter& router);
void AddPreferenceHandlers(MessageRouter& router);
void AddGameDataHandlers(MessageRouter& router);
void AddInfoHandlers(MessageRouter& router);
void AddTimerHandlers(MessageRouter& router);
void AddVerifyCodeHandlers(MessageRouter& router);
void AddUserEventHandlers(MessageRouter& router);
void AddPushHandlers(MessageRouter& router);
void AddRedeemHandlers(MessageRouter& router);
void AddRaffleHandlers(MessageRouter& router);
// The raffle's members of the login configuration (prizes, ticket packs, discounts, waits).
const json& RaffleConfMembers();
inline void AddAllHandlers(MessageRouter& router) {
    AddLoginHandlers(router);
    AddPreferenceHandlers(router);
    AddGameDataHandlers(router);
    AddInfoHandlers(router);
    AddTimerHandlers(router);
    AddVerifyCodeHandlers(router);
    AddUserEventHandlers(router);
    AddPushHandlers(router);
    AddRedeemHandlers(router);
    AddRaffleHandlers(router);
}

// The timers of a logged-in client that are due now, taken out of the store, as S2C_timer_out
// messages; one whose frame is not written goes back.
std::vector<Outgoing> CollectDueTimers(MessageRouter& router, ClientState& client);

// Outside text made fit for one log line: cut to `limit` bytes ("..." marks a cut) and control
// characters replaced by '?'; other bytes, UTF-8 included, stay as sent.
std::string LogText(std::string_view text, std::size_t limit);

// Readers of request members: none for an absent or null member; RequestError "BAD <key>: …" for
// a wrong type, or a value outside the field's range (a number past 64 bits is never wrapped).
namespace wire {
inline constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
std::optional<std::int64_t> Int(const json& data, std::string_view key,
                                std::int64_t lo = std::numeric_limits<std::int64_t>::min(),
                                std::int64_t hi = std::numeric_limits<std::int64_t>::max());
// Finite, and within ±maxMagnitude (a float field's range by default).
std::optional<double> Number(const json& data, std::string_view key,
                             double maxMagnitude = std::numeric_limits<float>::max());
std::optional<std::string> Text(const json& data, std::string_view key,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
}  // namespace wire

}  // namespace tovrane::server
