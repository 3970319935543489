/*
 * Runs one WebSocket session: it connects through a race over the configured URLs, sends JSON
 * messages, pairs replies with requests by id, and passes received messages to WSNetDispatcher.
 * Connect leads through StartConnect to OnProxyConnected and OnWebSocketOpen; a lost network, a
 * socket error and a socket close all come down through Close. The four send calls share SendAs,
 * and text and binary frames both end in ReceiveProtoMsg. The socket, the two connection flags and
 * the pending requests describe one connection and have to be reset together.
 */
#include "net/session/WSNetMgr.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "framework/launch/AppConst.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/text/Format.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoFrames.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/session/WSNetProxyMgr.h"
#include "net/session/WebSocketClient.h"
#include "platform/native/Reachability.h"
#include "platform/net/WebSocket.h"

namespace tovrane {

namespace {

using ChannelListener = Delegate<void(const std::any&)>;

bool IsNetAvailable() { return native::Reachability::Internet() != native::NetworkReachability::NotReachable; }

// An empty text counts as blank too, since all_of is true over an empty range. The unsigned char
// keeps isspace defined for bytes above 127.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Matches anywhere in the lower-cased key: "accessToken" becomes "accesstoken" and is caught by
// "token". The match is broad, so a key such as "author" is masked as well, through "auth".
bool IsSecretKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::string_view secrets[] = {"token", "password", "pwd",  "secret", "mobile", "phone",
                                                   "email", "device", "uuid", "verify", "auth"};
    return std::any_of(std::begin(secrets), std::end(secrets),
                       [&](std::string_view s) { return key.find(s) != std::string::npos; });
}

// Log lines carry the message, but never its tokens, phone numbers, addresses or device ids.
void Redact(JsonValue& tree) {
    if (tree.is_array()) {
        for (auto& item : tree) Redact(item);
        return;
    }
    if (!tree.is_object()) return;
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        // The whole value is replaced, even an object or array below the key. A null stays null,
        // so the log still shows that nothing was set.
        if (IsSecretKey(it.key()) && !it.value().is_null()) {
            it.value() = "***";
        } else {
            Redact(it.value());
        }
    }
}

// The message as JSON: against its registered class when it has one.
JsonValue RecordTree(const BaseJsonProto& message, bool client) {
    const ProtoRegistry& registry = ProtoRegistry::Instance();
    const ProtoClass* cls = client ? registry.FindClient(message.type) : registry.FindServer(message.type);
    JsonValue tree;
    if (cls == nullptr || !cls->write(message, tree)) tree = JsonUtil::ToJsonObject(message);
    return tree;
}

// The message's JSON for log lines, secrets masked.
std::string MessageJson(const BaseJsonProto& message, bool client) {
    JsonValue tree = RecordTree(message, client);
    // The tree was built for this line alone, so masking it leaves the message itself unchanged.
    Redact(tree);
    return JsonUtil::Dump(tree);
}

struct OpLines {
    const char* cannot;
    const char* unregistered;
    const char* sent;
    const char* failure;
};

// Indexed by the integer value of SendOp without a range check, so the rows must keep the order of
// that enum. In each text {0} is the message name; only the first row's refusal takes the three
// connection flags as well.
const OpLines& LinesOf(int op) {
    static const OpLines lines[] = {
        {"[WSNetMgr]Can't ImmediateSend: {0} | Param: webSocket != null:{1} isConnected:{2} NetConst.IsNetAvailable:{3}",
         "[WSNetMgr]ImmediateSend: {0} No Registered Message", "[WSNetMgr]ImmediateSend: {0}",
         "[WSNetMgr]ImmediateSend {0} Exception: {1}\nRawJson:{2}"},
        {"[WSNetMgr]Can't Send: {0} ", "[WSNetMgr]Send: {0} No Registered Message", "[WSNetMgr]Send: {0}",
         "[WSNetMgr]Send: {0} Exception: {1}\nRawJson:{2}"},
        {"[WSNetMgr]Can't SendRpc: {0} ", "[WSNetMgr]SendRpc: {0} No Registered Message", "[WSNetMgr]SendRpc: {0}",
         "[WSNetMgr]SendRpc: {0} Exception: {1}\nRawJson:{2}"},
        {"[WSNetMgr]Can't SendRpcTask: {0} ", "[WSNetMgr]SendRpcTask: {0} No Registered Message",
         "[WSNetMgr]SendRpcTask: {0}", "[WSNetMgr]SendRpcTask: {0} Exception: {1}\nRawJson:{2}"},
    };
    return lines[op];
}

}  // namespace

bool WSNetMgr::LogEnabled() { return AppSetting::IsDebugChannel; }

void WSNetMgr::Init() {
    ManagerFlags::Init();
    ChannelDispatcher::Instance().AddPriorityListener(ChannelRawMsg::NetworkLost,
                                                      ChannelListener::Bind<&WSNetMgr::OnNetworkLost>(this));
    // Request ids count up from this timestamp: with a base of 1000 the first stamped request gets
    // 1001 and the next 1002.
    idBase_ = ServerTimeMgr::GetLocalTimestamp();
    idCounter_ = 0;
    lastId_ = idBase_;
    WSNetDispatcher::Instance().Init(WSNetDispatcher::kDefaultMaxDispatchCount, &quietS2C_);
    WSNetDispatcher::Instance().SetLogEnabled(LogEnabled());
    ProtoCodec::logEnabled = LogEnabled();
    engine::WebSocket::SetExtraTrustFile(Settings::Get(kTrustFileSetting, ""));
}

void WSNetMgr::StartUp() { ManagerFlags::StartUp(); }

void WSNetMgr::DisposeBefore() { ManagerFlags::DisposeBefore(); }

// Ends the session without a word to the dispatcher: unlike Close, it sends neither a state change
// nor NetClosed. Waiting tasks are still cancelled. The base call comes last, after the members
// are cleared.
void WSNetMgr::Dispose() {
    ChannelDispatcher::Instance().RemovePriorityListener(ChannelRawMsg::NetworkLost,
                                                         ChannelListener::Bind<&WSNetMgr::OnNetworkLost>(this));
    // The socket is closed here too: a socket left open would keep talking to the server after its
    // session is gone.
    DropSocket();
    isConnected_ = false;
    isConnecting_ = false;
    CancelPending();
    connectCallback_ = nullptr;
    Singleton::Dispose();
}

void WSNetMgr::AddNoLogC2S(const std::string& name) {
    if (std::find(quietC2S_.begin(), quietC2S_.end(), name) == quietC2S_.end()) quietC2S_.push_back(name);
}

void WSNetMgr::AddNoLogS2C(const std::string& name) {
    if (std::find(quietS2C_.begin(), quietS2C_.end(), name) == quietS2C_.end()) quietS2C_.push_back(name);
}

// Silences the refused and sent lines of SendAs only; an unregistered message or an exception is
// logged even for a quiet name.
bool WSNetMgr::IsQuietC2S(const std::string& name) const {
    return std::find(quietC2S_.begin(), quietC2S_.end(), name) != quietC2S_.end();
}

// ---- connecting

bool WSNetMgr::Connect(ConnectCallback callback) {
    // Set even if this attempt goes no further. Until the first Connect, OnNetworkLost leaves the
    // session alone.
    connectRequested_ = true;
    if (IsLogEnabled())
        LogUtil::LogFormat("[WSNetMgr]ConnectBefore IsNetAvailable:{0} isConnecting:{1} isConnected:{2}",
                           IsNetAvailable(), isConnecting_, isConnected_);
    if (!IsNetAvailable()) {
        SetState(LoginState::NoNetwork);
        return false;
    }
    // The attempt already running keeps its own callback; the one passed now is dropped.
    if (isConnecting_) return false;
    if (isConnected_ || socket_) Close();
    SetState(LoginState::None);
    connectCallback_ = std::move(callback);
    StartConnect();
    // True means the attempt has begun, not that it succeeded. Success arrives through the
    // callback and NetConnected, failure as the Exception state.
    return true;
}

// The first call fixes the URL list and the choice between text and enciphered frames; later calls
// return at once. That choice is made from the configured URLs, before the suffix is added.
void WSNetMgr::BuildUrls() {
    if (urlsBuilt_) return;
    urlsBuilt_ = true;
    const std::vector<std::string> configured = AppConst::WssUrls();
    allSecure_ = ProtoFrames::UseTextFrames(configured);
    const char* suffix = AppSetting::IsDebugChannel ? "/8056/" : "/8006/";
    urls_.clear();
    for (const auto& url : configured) urls_.push_back(url + suffix);
    if (!urls_.empty()) currentUrl_ = urls_.front();
}

void WSNetMgr::StartConnect() {
    BuildUrls();
    SetState(LoginState::Connecting);
    socket_.reset();
    // Raised before the race starts, so Connect refuses a second attempt until the race's result
    // or a Close lowers it.
    isConnecting_ = true;
    isConnected_ = false;
    LogUtil::Log("[WSNetMgr]Start ProxyConnection");
    WSNetProxyMgr::Instance()->Connect(urls_, [](std::shared_ptr<IndexedWebSocket> socket) {
        // The race outlives a restart's session object; the current one takes the result.
        WSNetMgr::Instance()->OnProxyConnected(std::move(socket));
    });
    AppDispatcher::Instance().Dispatch(AppMsg::NetConnecting);
}

void WSNetMgr::OnProxyConnected(std::shared_ptr<IndexedWebSocket> socket) {
    // A null socket is a failed race. Only the state reports it: no NetError goes out, and the
    // stored callback is not called.
    if (!socket) {
        SetState(LoginState::Exception);
        isConnecting_ = false;
        isConnected_ = false;
        LogUtil::Log("[WSNetMgr]ProxyConnection Fail");
        return;
    }
    SetState(LoginState::Connected);
    isConnecting_ = false;
    isConnected_ = true;
    currentUrl_ = socket->Url();
    socket_ = socket;
    // The cast holds because the handler sits on an IndexedWebSocket. These handlers keep a bare
    // pointer to the manager, which is why DropSocket clears them before it lets the socket go.
    socket->OnClosed([this](WebSocketClient& c, std::uint16_t code, const std::string& m) {
        OnWebSocketClose(static_cast<IndexedWebSocket&>(c), code, m);
    });
    socket->OnError(
        [this](WebSocketClient& c, const std::string& m) { OnWebSocketError(static_cast<IndexedWebSocket&>(c), m); });
    if (IsLogEnabled()) {
        LogUtil::Log("[WSNetMgr]ProxyConnection Complete: " + socket->Url());
        WSNetProxyMgr::Instance()->DumpWeights();
    }
    // Requests still waiting belong to an earlier connection, so they are cancelled before this
    // one starts to receive.
    CancelPending();
    socket->StartReceive();
    socket->OnBinary([this](WebSocketClient&, const std::string& frame) { ReceiveBinary(frame); });
    socket->OnMessage([this](WebSocketClient&, const std::string& text) { ReceiveProtoMsg(text); });
    OnWebSocketOpen();
}

void WSNetMgr::OnWebSocketOpen() {
    LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
    SetState(LoginState::Connected);
    isConnecting_ = false;
    isConnected_ = true;
    if (connectCallback_) {
        // Moved out and cleared before the call, so a callback that calls Connect again can store
        // a new one without losing it.
        auto callback = std::move(connectCallback_);
        connectCallback_ = nullptr;
        callback();
    }
    AppDispatcher::Instance().Dispatch(AppMsg::NetConnected);
}

void WSNetMgr::Close() {
    LogUtil::Log("[WSNetMgr]Close");
    // Read before the flags are cleared: NetClosed goes out only when a connection was really up.
    // A Close during the race, or a second Close, reports just the Closed state.
    const bool wasConnected = isConnected_;
    SetState(LoginState::Closed);
    isConnecting_ = false;
    isConnected_ = false;
    OnlineState::isLoggedIn = false;
    DropSocket();
    CancelPending();
    if (wasConnected) AppDispatcher::Instance().Dispatch(AppMsg::NetClosed);
}

// Its events are cleared first, so its own close reports nothing back here.
void WSNetMgr::DropSocket() {
    if (!socket_) return;
    auto socket = std::move(socket_);
    socket->ClearEvents();
    socket->CloseByOwner();
}

void WSNetMgr::OnWebSocketClose(IndexedWebSocket& client, std::uint16_t code, const std::string& message) {
    // Only the current socket may end the session. A late event from a replaced one closes that
    // old socket and leaves the new connection running.
    if (&client == socket_.get()) {
        LogUtil::LogFormat("[WSNetMgr]OnWebSocketClose code:{0} message:{1}", code, message);
        Close();
        return;
    }
    LogUtil::LogFormat("[WSNetMgr]LastWebSocket OnWebSocketClose warning:Received the last socket close! code:{0}  message:{1}",
                       code, message);
    client.Close();
}

void WSNetMgr::OnWebSocketError(IndexedWebSocket& client, const std::string& message) {
    if (&client == socket_.get()) {
        if (message.empty()) {
            LogUtil::Log("[WSNetMgr]OnWebSocketError");
        } else {
            LogUtil::LogError("[WSNetMgr]OnWebSocketError\n" + message);
        }
        // Close comes first because it sets the state to Closed; the other way round it would
        // overwrite Exception. Listeners see Closed, then Exception, then NetError.
        Close();
        SetState(LoginState::Exception);
        AppDispatcher::Instance().Dispatch(AppMsg::NetError);
        return;
    }
    LogUtil::Log(message.empty() ? std::string("[WSNetMgr]LastWebSocket OnWebSocketError")
                                 : "[WSNetMgr]LastWebSocket OnWebSocketError\n" + message);
    client.Close();
}

void WSNetMgr::OnNetworkLost(const std::any&) {
    if (connectRequested_) Close();
}

void WSNetMgr::CancelPending() {
    // Whoever waits on a dropped request hears that it will never be answered.
    auto tasks = std::move(replyTasks_);
    // Both containers are emptied before the tasks are cancelled, since a continuation may send a
    // new request, and that one must not be swept away with the old.
    replyTasks_.clear();
    pendingIds_.clear();
    for (auto& [id, task] : tasks) task->Cancel();
}

// ---- sending

bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto& message) { return SendAs(SendOp::Immediate, message, nullptr, nullptr); }

// Needs a logged-in session, which ImmediateSend does not, and leaves the message's id as it is.
bool WSNetMgr::Send(const BaseC2SJsonProto& message) { return SendAs(SendOp::Send, message, nullptr, nullptr); }

// Stamps a new id into the caller's message but makes no task; the answer is found through the
// dispatcher or GetResponses.
bool WSNetMgr::SendRpc(BaseC2SJsonProto& message) { return SendAs(SendOp::Rpc, message, &message, nullptr); }

RpcTaskPtr WSNetMgr::SendRpcTask(BaseC2SJsonProto& message) {
    RpcTaskPtr task;
    SendAs(SendOp::RpcTask, message, &message, &task);
    // The caller gets a task in every case: cancelled if the send was refused beforehand, failed
    // if it threw, pending otherwise.
    return task ? task : RpcTask::MakeCancelled();
}

bool WSNetMgr::SendAs(SendOp op, const BaseC2SJsonProto& message, BaseC2SJsonProto* stamp, RpcTaskPtr* task) {
    const OpLines& lines = LinesOf(static_cast<int>(op));
    const std::string& name = message.type;
    const bool log = IsLogEnabled();
    const bool ready = socket_ && isConnected_ && IsNetAvailable() && (op == SendOp::Immediate || IsOnline());
    if (!ready) {
        if (log && !IsQuietC2S(name)) {
            std::string line = op == SendOp::Immediate
                                   ? Format(lines.cannot, name, socket_ != nullptr, isConnected_, IsNetAvailable())
                                   : Format(lines.cannot, name);
            LogUtil::Log(line + "\n" + MessageJson(message, true));
        }
        return false;
    }
    if (ProtoRegistry::Instance().FindClient(name) == nullptr) {
        if (log) LogUtil::LogError(Format(lines.unregistered, name));
        return false;
    }
    try {
        std::int64_t id = 0;
        // The stamp is the same object as the message, so the id is in place before the text is
        // written. An id is used up even if the send then fails. Ids must keep rising, because
        // ReceiveProtoMsg compares them by size.
        if (stamp != nullptr) {
            ++idCounter_;
            id = idBase_ + idCounter_;
            lastId_ = id;
            stamp->id = id;
        }
        // Sent before the task is registered, so a send that throws leaves no entry waiting for an
        // answer.
        SendRaw(message);
        if (task != nullptr) {
            pendingIds_.push_back(id);
            *task = RpcTask::Make();
            replyTasks_[id] = *task;
        }
        if (log && !IsQuietC2S(name)) LogUtil::Log(Format(lines.sent, name) + "\n" + MessageJson(message, true));
        return true;
    } catch (const std::exception& e) {
        if (log) LogUtil::LogError(Format(lines.failure, name, e.what(), MessageJson(message, true)));
        if (task != nullptr) {
            *task = RpcTask::Make();
            (*task)->Fail(Format("[WSNetMgr]SendRpcTask Exception: {0} {1}", name, e.what()));
        }
        return false;
    }
}

// Reports each failure by throwing, which gives SendAs one place to log it and to fail the task.
// The socket must exist, as the readiness test in SendAs ensures.
void WSNetMgr::SendRaw(const BaseC2SJsonProto& message) {
    auto text = ProtoCodec::ToJsonText(message);
    if (!text) throw std::runtime_error("the record is not of its registered class");
    bool sent = false;
    if (allSecure_) {
        sent = socket_->Send(*text);
    } else {
        auto frame = ProtoFrames::EncryptText(message.type, *text);
        if (!frame) throw std::runtime_error("the frame could not be enciphered");
        sent = socket_->Send(*frame);
    }
    if (!sent) throw std::runtime_error("the socket is not open");
}

void WSNetMgr::DispatchLocal(std::shared_ptr<BaseS2CJsonProto> message) {
    if (!message) return;
    // A message made on the client has no received text, so one is written from its own fields for
    // readers of the raw JSON. Pending requests are not touched.
    if (message->GetRawJson().empty()) {
        auto tree = std::make_shared<const JsonValue>(RecordTree(*message, false));
        message->SetReceived(JsonUtil::Dump(*tree), tree);
    }
    WSNetDispatcher::Instance().Dispatch(std::move(message));
}

// ---- receiving

void WSNetMgr::ReceiveBinary(std::string_view frame) {
    auto text = ProtoFrames::DecodeBinary(
        ByteSpan(reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size()));
    // A frame that cannot be decoded is an empty text to the receiver.
    ReceiveProtoMsg(text ? std::string_view(*text) : std::string_view());
}

void WSNetMgr::OnParseFailure() {
    // Once the main scene is shown, an unreadable message is dropped without changing the
    // session's state.
    if (OnlineState::isMainSceneShown) return;
    SetState(LoginState::PreferencesParseError);
    AppDispatcher::Instance().Dispatch(AppMsg::PreferencesParseError);
}

void WSNetMgr::ReceiveProtoMsg(std::string_view text) {
    const bool log = IsLogEnabled();
    // An empty text is a text that does not parse, whether or not anything is logged.
    if (IsBlank(text)) {
        if (log) LogUtil::LogError("[WSNetMgr]ReceiveProtoMsg: {0} Exception: Json is null or whiteSpace");
        OnParseFailure();
        return;
    }
    std::int64_t id = 0;
    std::string name;
    try {
        // The frame's one parse: the record keeps this tree for every later reader.
        auto parsed = JsonUtil::ParseObject(text);
        if (!parsed) throw std::runtime_error("not a JSON object");
        auto envelope = std::make_shared<const JsonValue>(std::move(*parsed));
        if (auto it = envelope->find("type"); it != envelope->end() && it->is_string()) name = it->get<std::string>();
        if (auto it = envelope->find("id"); it != envelope->end() && it->is_number_integer()) id = it->get<std::int64_t>();
        // An unknown name is skipped with a warning and does not count as a parse failure.
        if (ProtoRegistry::Instance().FindServer(name) == nullptr) {
            if (log) LogUtil::LogWarningFormat("[WSNetMgr]ReceiveProtoMsg: {0} No Registered Message, Json:\n{1}", name, text);
            return;
        }
        std::shared_ptr<BaseS2CJsonProto> record = ProtoCodec::ReadServerTree(std::move(envelope), text);
        if (!record) throw std::runtime_error("the record does not read as its class");
        id = record->id;
        // The list holds the messages of one id only. After ids 7, 7 and 8 arrive, both 7s are
        // gone and the 8 stands alone. A message with id 0 neither joins nor clears it.
        if (id != 0) {
            if (!responses_.empty() && responses_.front()->id != id) responses_.clear();
            responses_.push_back(record);
        }
        WSNetDispatcher::Instance().Dispatch(record);
        if (id == 0 || pendingIds_.empty()) return;
        RpcTaskPtr answered;
        if (auto it = replyTasks_.find(id); it != replyTasks_.end()) {
            answered = std::move(it->second);
            replyTasks_.erase(it);
            std::erase(pendingIds_, id);
        }
        // An answer to a later request ends the wait of every earlier one.
        std::vector<RpcTaskPtr> dropped;
        // With 1001, 1002 and 1003 pending, an answer to 1002 completes that task, cancels 1001
        // and leaves 1003 waiting. The same happens when the id belongs to a SendRpc without a
        // task, as both kinds draw from one counter.
        std::erase_if(pendingIds_, [&](std::int64_t pending) {
            if (pending > id) return false;
            if (auto it = replyTasks_.find(pending); it != replyTasks_.end()) {
                dropped.push_back(std::move(it->second));
                replyTasks_.erase(it);
            }
            return true;
        });
        // The tasks have already left the containers, so a continuation may send or close freely.
        // The inner try keeps its exception from being taken for a parse failure and lets the
        // dropped tasks still be cancelled.
        if (answered) {
            try {
                answered->Complete(record);
            } catch (const std::exception& e) {
                answered->Fail(Format("[WSNetMgr]SendRpcTask Callback Exception: {0} {1}", name, e.what()));
            }
        }
        for (auto& task : dropped) task->Cancel();
    } catch (const std::exception& e) {
        OnParseFailure();
        if (log) LogUtil::LogErrorFormat("[WSNetMgr]ReceiveProtoMsg: {0} {1} Exception: {2} Json:\n{3}", id, name, e.what(), text);
    }
}

// ---- state

void WSNetMgr::SetState(LoginState state) {
    // Stored before the dispatch, and sent out even when the state has not changed.
    state_ = state;
    AppDispatcher::Instance().Dispatch(AppMsg::NetStateChanged, std::any(state));
}

// Before the URLs are built the answer is worked out from the configuration and not kept, so
// asking early fixes nothing.
bool WSNetMgr::IsAllSecure() const {
    if (urlsBuilt_) return allSecure_;
    return ProtoFrames::UseTextFrames(AppConst::WssUrls());
}

bool WSNetMgr::IsOnline() const { return isConnected_ && IsNetAvailable() && OnlineState::isLoggedIn; }

// Checking the front is enough, since all entries share one id. The pointer leads to the live
// list, which the next message with a non-zero id changes, so it should not be kept. Null means
// that id is not the latest one.
const std::vector<std::shared_ptr<const BaseS2CJsonProto>>* WSNetMgr::GetResponses(std::int64_t id) const {
    if (!responses_.empty() && responses_.front()->id == id) return &responses_;
    return nullptr;
}

}  // namespace tovrane
