#pragma once
// The client's one web-socket session with the game server: the address list, the connection
// race's result, the session state, sending (text or enciphered binary frames), pairing replies
// with requests by `id`, and queueing every parsed server message on the dispatcher. It does not
// log in by itself: the login controller calls Connect, sends the login and sets the login states.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/message/JsonProto.h"
#include "framework/singleton/Singleton.h"
#include "net/session/LoginState.h"
#include "net/session/RpcTask.h"

namespace tovrane {

class IndexedWebSocket;

class WSNetMgr : public Singleton<WSNetMgr> {
public:
    using ConnectCallback = std::function<void()>;

    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    void AddNoLogC2S(const std::string& name);
    void AddNoLogS2C(const std::string& name);
    const std::vector<std::string>& QuietServerNames() const { return quietS2C_; }

    // True when an attempt started.
    bool Connect(ConnectCallback callback = {});
    void Close();

    // Sends when a socket is open, logged in or not (the login request and the heartbeat).
    bool ImmediateSend(const BaseC2SJsonProto& message);
    // Sends when IsOnline holds.
    bool Send(const BaseC2SJsonProto& message);
    // As Send, stamping a fresh `id` first (the message's id is written back).
    bool SendRpc(BaseC2SJsonProto& message);
    // Stamps a fresh `id`, sends as Send does; completes with the reply carrying that id, or is
    // cancelled when the request is dropped unanswered.
    RpcTaskPtr SendRpcTask(BaseC2SJsonProto& message);

    // Queues a server message made on the client (its raw JSON filled when empty).
    void DispatchLocal(std::shared_ptr<BaseS2CJsonProto> message);

    LoginState GetState() const { return state_; }
    // Stores the state and raises NetStateChanged, also when it did not change.
    void SetState(LoginState state);

    bool IsLogEnabled() const { return LogEnabled(); }
    // The session's logging switch (the channel's debug flag), shared by the race's lines.
    static bool LogEnabled();
    bool IsAllSecure() const;
    // Connected, the device has network and a login holds.
    bool IsOnline() const;
    bool IsConnected() const { return isConnected_; }
    bool IsConnecting() const { return isConnecting_; }
    bool ConnectRequested() const { return connectRequested_; }
    const std::string& CurrentUrl() const { return currentUrl_; }
    // The configured addresses with their path suffix (built at the first connect).
    const std::vector<std::string>& Urls() const { return urls_; }

    // The messages received with the most recent non-zero id, when the first carries `id`.
    const std::vector<std::shared_ptr<const BaseS2CJsonProto>>* GetResponses(std::int64_t id) const;
    std::int64_t PeekNextId() const { return idBase_ + idCounter_ + 1; }
    std::int64_t LastId() const { return lastId_; }

    // A received text or binary frame (the socket's events call these; tests may too).
    void ReceiveProtoMsg(std::string_view text);
    void ReceiveBinary(std::string_view frame);

    // The chosen socket, none while not connected.
    const std::shared_ptr<IndexedWebSocket>& Socket() const { return socket_; }
    // Requests waiting for their reply.
    const std::vector<std::int64_t>& PendingIds() const { return pendingIds_; }

    // The setting naming a PEM file of further trusted roots for "wss://" (a test CA).
    static constexpr const char* kTrustFileSetting = "WSS_TRUST_FILE";

private:
    friend class WSNetMgrTestAccess;
    enum class SendOp { Immediate, Send, Rpc, RpcTask };

    void StartConnect();
    void BuildUrls();
    void OnProxyConnected(std::shared_ptr<IndexedWebSocket> socket);
    void OnWebSocketOpen();
    void OnWebSocketClose(IndexedWebSocket& client, std::uint16_t code, const std::string& message);
    void OnWebSocketError(IndexedWebSocket& client, const std::string& message);
    void OnNetworkLost(const std::any& param);
    bool SendAs(SendOp op, const BaseC2SJsonProto& message, BaseC2SJsonProto* stamp, RpcTaskPtr* task);
    void SendRaw(const BaseC2SJsonProto& message);
    void OnParseFailure();
    void CancelPending();
    void DropSocket();
    bool IsQuietC2S(const std::string& name) const;

    bool connectRequested_ = false;
    bool isConnecting_ = false;
    bool isConnected_ = false;
    bool allSecure_ = false;
    bool urlsBuilt_ = false;
    std::vector<std::string> urls_;
    std::string currentUrl_;
    std::shared_ptr<IndexedWebSocket> socket_;
    ConnectCallback connectCallback_;
    std::int64_t idBase_ = 0;
    std::int64_t idCounter_ = 0;
    std::int64_t lastId_ = 0;
    std::vector<std::shared_ptr<const BaseS2CJsonProto>> responses_;
    std::vector<std::int64_t> pendingIds_;
    std::unordered_map<std::int64_t, RpcTaskPtr> replyTasks_;
    std::vector<std::string> quietC2S_;
    std::vector<std::string> quietS2C_;
    LoginState state_ = LoginState::None;
};

}  // namespace tovrane
