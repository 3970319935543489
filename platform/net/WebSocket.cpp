/*
 * Carries each web socket from address to close as a chain of completion handlers on one shared
 * io_context. Opening goes through name lookup, TCP connect, an optional proxy tunnel, optional
 * TLS and the web-socket upgrade, each step starting the next and keeping the Impl alive through a
 * shared pointer. Handlers and time limits only change state and queue events, and PollAll hands
 * those to the owner's callbacks last. Once open, reading and writing run as two independent
 * loops. Impl has no lock of its own, so the io_context must be run on the thread that uses the
 * sockets.
 */
#include "platform/net/WebSocket.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpProxy.h"
#include "platform/net/WebSocketDriver.h"

namespace tovrane::engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// A close handshake the far end never finishes is cut after this long.
constexpr double kCloseGrace = 2.0;

// The port stays text because both the resolver and the host:port strings built later take it that
// way.
struct ParsedUrl {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<ParsedUrl> ParseUrl(std::string_view url) {
    ParsedUrl out;
    if (url.starts_with("wss://")) {
        out.secure = true;
        url.remove_prefix(6);
    } else if (url.starts_with("ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    std::size_t slash = url.find_first_of("/?#");
    std::string_view authority = url.substr(0, slash);
    out.target = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
    // A query straight after the host still needs a path: "example.com?x=1" is cut at index 11,
    // and its target "?x=1" becomes "/?x=1".
    if (out.target.front() != '/') out.target.insert(out.target.begin(), '/');
    // Credentials in the address would be sent to whoever answers; they are not supported.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view port;
    // An IPv6 host contains colons itself, so only text after the closing bracket can be a port.
    // The brackets are dropped because the resolver takes the bare address.
    if (authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        out.host = std::string(authority.substr(1, close - 1));
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else {
        std::size_t colon = authority.rfind(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (out.host.empty()) return std::nullopt;
    // Covers a missing port and also "host:", where the colon is followed by nothing.
    if (port.empty()) port = out.secure ? "443" : "80";
    for (char c : port)
        if (c < '0' || c > '9') return std::nullopt;
    // The length test comes first so that stoi sees at most five digits and cannot overflow:
    // "99999" is parsed and then refused, while "100000" never reaches stoi.
    if (port.size() > 5 || std::stoi(std::string(port)) > 65535) return std::nullopt;
    out.port = std::string(port);
    return out;
}

bool IsIpAddress(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

std::string Base64(std::string_view in) {
    // EVP_EncodeBlock writes four characters for every three bytes begun, plus a terminating zero.
    // Seven input bytes need 4 * 3 + 1 = 13.
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    // The returned length leaves out the terminating zero, so this cuts it off: 13 becomes 12 in
    // the same example.
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

double Now() { return static_cast<double>(Time::realtimeSinceStartup()); }

std::mutex proxyMutex;
std::optional<ProxySettings> globalProxy;

}  // namespace

// Reaches only sockets started afterwards, since Impl::Start takes its own copy of the settings.
void HttpProxy::Set(ProxySettings settings) {
    std::lock_guard lock(proxyMutex);
    globalProxy = std::move(settings);
}

void HttpProxy::Clear() {
    std::lock_guard lock(proxyMutex);
    globalProxy.reset();
}

// Hands out a copy made under the lock, so a later Set or Clear cannot change what the caller
// holds.
std::optional<ProxySettings> HttpProxy::Get() {
    std::lock_guard lock(proxyMutex);
    return globalProxy;
}

namespace {

// What all sockets share. The list holds weak pointers so that being listed does not keep a
// connection alive.
struct Service {
    asio::io_context io;
    std::vector<std::weak_ptr<WebSocket::Impl>> sockets;
    // The sockets one poll walks, kept between frames so a poll allocates nothing.
    std::vector<std::shared_ptr<WebSocket::Impl>> polling;
    std::shared_ptr<ssl::context> tls;
    std::string extraTrust;

    // Built on first use and cached until SetExtraTrustFile drops it. The extra roots add to the
    // system's; if their file cannot be read, that is logged and the context is returned all the
    // same.
    std::shared_ptr<ssl::context> Tls() {
        if (!tls) {
            tls = std::make_shared<ssl::context>(ssl::context::tls_client);
            tls->set_verify_mode(ssl::verify_peer);
            boost::system::error_code ec;
            tls->set_default_verify_paths(ec);
            if (!extraTrust.empty()) {
                tls->load_verify_file(extraTrust, ec);
                if (ec) LogSink::Error("[WebSocket]Cannot read the trusted roots file: " + ec.message());
            }
        }
        return tls;
    }

    // An io_context that runs out of work marks itself stopped, and poll or run_for would then
    // return at once without running handlers queued since.
    void RestartIfStopped() {
        if (io.stopped()) io.restart();
    }
};

Service& S() {
    static Service service;
    return service;
}

}  // namespace

// The connection, held apart from WebSocket so that it can outlive it: pending handlers own shared
// pointers, which lets a close finish after the owner is gone. At most one of plain and tls is
// set, chosen in Start.
struct WebSocket::Impl : std::enable_shared_from_this<Impl> {
    using PlainWs = websocket::stream<beast::tcp_stream>;
    using TlsWs = websocket::stream<ssl::stream<beast::tcp_stream>>;

    enum class Kind { Open, Text, Binary, Closed, Error };
    struct Event {
        Kind kind;
        std::uint16_t code = 0;
        std::string text;
    };

    explicit Impl(std::string u) : url(std::move(u)), resolver(S().io) {}

    // Raw back pointer for the callbacks; the WebSocket destructor nulls it because Impl may live
    // on.
    WebSocket* owner = nullptr;
    std::string url;
    ParsedUrl parsed;
    std::optional<ProxySettings> proxy;
    WebSocketState state = WebSocketState::Connecting;
    tcp::resolver resolver;
    // Outlives the stream that refers to it (members go in reverse order).
    std::shared_ptr<ssl::context> tlsContext;
    std::unique_ptr<PlainWs> plain;
    std::unique_ptr<TlsWs> tls;
    beast::flat_buffer readBuffer;
    beast::flat_buffer proxyBuffer;
    // Request and parser are members because the asynchronous write and read refer to them until
    // their handlers run.
    http::request<http::empty_body> proxyRequest;
    std::optional<http::response_parser<http::empty_body>> proxyResponse;

    // Pairs of is-text flag and payload. The front entry stays while it is being written, because
    // the write refers to its bytes.
    std::deque<std::pair<bool, std::string>> outbox;
    bool writeBusy = false;
    bool pingDue = false;
    bool closeRequested = false;
    websocket::close_reason closeReason;
    bool started = false;
    bool receiving = false;
    // Set by the owner's Close. From then on Push drops events and Done turns late handlers away.
    bool ownerClosed = false;

    float connectTimeout = 6.0f;
    float pingInterval = 15.0f;
    float idleTimeout = 15.0f;
    double connectDeadline = 0;
    double lastReceived = 0;
    double lastPing = 0;
    double closeDeadline = 0;

    std::vector<Event> events;

    // Calls f with whichever stream exists, or not at all before Start has made one. A lambda
    // passed here must compile for both stream types.
    template <class F>
    void WithWs(F&& f) {
        if (tls) {
            f(*tls);
        } else if (plain) {
            f(*plain);
        }
    }

    // The TCP stream under the web-socket and TLS layers, used for connecting, for the proxy
    // exchange and for closing the socket. Null until Start creates a stream.
    beast::tcp_stream* Lowest() {
        if (tls) return &beast::get_lowest_layer(*tls);
        if (plain) return &beast::get_lowest_layer(*plain);
        return nullptr;
    }

    // Handlers check this first, since a completion can still arrive after a time limit or the
    // owner has ended the socket.
    bool Done() const { return state == WebSocketState::Closed || ownerClosed; }

    void Push(Kind kind, std::uint16_t code = 0, std::string text = {}) {
        if (!ownerClosed) events.push_back({kind, code, std::move(text)});
    }

    // Closing the socket makes outstanding operations complete with an error; their handlers then
    // find the state already Closed. Callers that report an ending therefore set the state before
    // calling this.
    void Teardown() {
        boost::system::error_code ec;
        resolver.cancel();
        if (auto* low = Lowest()) low->socket().close(ec);
    }

    // Before the socket opened, and when a write fails.
    void Fail(std::string why) {
        // The first ending wins, here and in FinishClosed, so an owner is told of one error or one
        // close but not both.
        if (state == WebSocketState::Closed) return;
        state = WebSocketState::Closed;
        Teardown();
        Push(Kind::Error, 0, std::move(why));
    }

    void FinishClosed(std::uint16_t code, std::string reason) {
        if (state == WebSocketState::Closed) return;
        state = WebSocketState::Closed;
        Teardown();
        Push(Kind::Closed, code, std::move(reason));
    }

    // Runs once per socket; further calls return at once. A bad address fails here, yet the error
    // is only queued and reaches the owner in a later Deliver.
    void Start() {
        if (started) return;
        started = true;
        // One deadline covers everything up to the upgrade, because the state stays Connecting
        // until OnHandshake. Started at 100.0 with the default 6 seconds, the attempt ends at
        // 106.0.
        connectDeadline = Now() + connectTimeout;
        auto url_ = ParseUrl(url);
        if (!url_) {
            Fail("not a ws:// or wss:// address");
            return;
        }
        parsed = *url_;
        proxy = HttpProxy::Get();
        if (parsed.secure) {
            tlsContext = S().Tls();
            tls = std::make_unique<TlsWs>(S().io, *tlsContext);
        } else {
            plain = std::make_unique<PlainWs>(S().io);
        }
        // A longer message makes the read fail, which OnRead reports as an abnormal closure.
        WithWs([](auto& ws) { ws.read_message_max(kMaxMessageBytes); });
        // With a proxy, only the proxy's name is looked up here; the server's name travels
        // unresolved in the CONNECT request.
        std::string host = proxy ? proxy->host : parsed.host;
        std::string port = proxy ? std::to_string(proxy->port) : parsed.port;
        resolver.async_resolve(host, port, [self = shared_from_this()](const boost::system::error_code& ec,
                                                                      tcp::resolver::results_type results) {
            self->OnResolve(ec, results);
        });
    }

    void OnResolve(const boost::system::error_code& ec, const tcp::resolver::results_type& results) {
        if (Done()) return;
        if (ec) return Fail("resolve: " + ec.message());
        Lowest()->async_connect(results, [self = shared_from_this()](const boost::system::error_code& e,
                                                                     const tcp::endpoint&) { self->OnConnect(e); });
    }

    void OnConnect(const boost::system::error_code& ec) {
        if (Done()) return;
        if (ec) return Fail("connect: " + ec.message());
        // Sends small messages at once instead of letting TCP hold them back to merge with later
        // ones.
        Lowest()->socket().set_option(tcp::no_delay(true));
        if (!proxy) return StartSecure();
        const std::string authority = parsed.host + ":" + parsed.port;
        // CONNECT names the server as host:port rather than a path; 11 stands for HTTP/1.1.
        proxyRequest = {http::verb::connect, authority, 11};
        proxyRequest.set(http::field::host, authority);
        if (!proxy->user.empty())
            proxyRequest.set(http::field::proxy_authorization, "Basic " + Base64(proxy->user + ":" + proxy->password));
        http::async_write(*Lowest(), proxyRequest,
                          [self = shared_from_this()](const boost::system::error_code& e, std::size_t) {
                              self->OnProxyWrite(e);
                          });
    }

    void OnProxyWrite(const boost::system::error_code& ec) {
        if (Done()) return;
        if (ec) return Fail("proxy: " + ec.message());
        proxyResponse.emplace();
        // A CONNECT answer has no body; without this the parser would wait for the end of the stream.
        proxyResponse->skip(true);
        http::async_read(*Lowest(), proxyBuffer, *proxyResponse,
                         [self = shared_from_this()](const boost::system::error_code& e, std::size_t) {
                             self->OnProxyRead(e);
                         });
    }

    void OnProxyRead(const boost::system::error_code& ec) {
        if (Done()) return;
        if (ec) return Fail("proxy: " + ec.message());
        const unsigned status = proxyResponse->get().result_int();
        // Only 200 opens the tunnel. After it, the same TCP stream carries bytes to the server, so
        // TLS or the upgrade can start as on a direct connection.
        if (status != 200) return Fail("proxy refused the tunnel: " + std::to_string(status));
        StartSecure();
    }

    // Goes straight to the upgrade for ws addresses. The names used here are the server's even
    // behind a proxy, because TLS runs inside the tunnel.
    void StartSecure() {
        if (!tls) return StartHandshake();
        auto& stream = tls->next_layer();
        // The TLS server name extension carries host names only, so a numeric address is left out.
        if (!IsIpAddress(parsed.host)) SSL_set_tlsext_host_name(stream.native_handle(), parsed.host.c_str());
        stream.set_verify_mode(ssl::verify_peer);
        stream.set_verify_callback(ssl::host_name_verification(parsed.host));
        stream.async_handshake(ssl::stream_base::client, [self = shared_from_this()](const boost::system::error_code& e) {
            if (self->Done()) return;
            if (e) return self->Fail("tls: " + e.message());
            self->StartHandshake();
        });
    }

    // The callback is stored in the stream, which Impl owns. A shared pointer there would form a
    // cycle and Impl would never be freed, hence the weak one.
    void StartHandshake() {
        std::weak_ptr<Impl> weak = weak_from_this();
        WithWs([&](auto& ws) {
            // Pongs and pings from the far end count as signs of life for the silence limit.
            ws.control_callback([weak](websocket::frame_type, beast::string_view) {
                if (auto self = weak.lock()) self->lastReceived = Now();
            });
            ws.async_handshake(parsed.host + ":" + parsed.port, parsed.target,
                               [self = shared_from_this()](const boost::system::error_code& e) {
                                   self->OnHandshake(e);
                               });
        });
    }

    // Does not start reading. Until the owner calls StartReceiving, no message is taken and
    // neither the ping nor the silence limit runs.
    void OnHandshake(const boost::system::error_code& ec) {
        if (Done()) return;
        if (ec) return Fail("handshake: " + ec.message());
        state = WebSocketState::Open;
        Push(Kind::Open);
    }

    void StartReceiving() {
        // The receiving flag keeps a second call from starting a second read, as the stream allows
        // one at a time.
        if (state != WebSocketState::Open || receiving) return;
        receiving = true;
        // Both clocks start here, so time spent open but not yet receiving does not count as
        // silence.
        lastReceived = lastPing = Now();
        DoRead();
    }

    void DoRead() {
        WithWs([&](auto& ws) {
            ws.async_read(readBuffer, [self = shared_from_this()](const boost::system::error_code& e, std::size_t) {
                self->OnRead(e);
            });
        });
    }

    // Queues the message and starts the next read, which keeps exactly one read outstanding. It
    // ends the chain on an error or once the socket is done.
    void OnRead(const boost::system::error_code& ec) {
        if (Done()) return;
        // The far end sent a close frame, so its own code and reason are passed on. Any other
        // error becomes 1006 with the error's text.
        if (ec == websocket::error::closed) {
            websocket::close_reason reason;
            WithWs([&](auto& ws) { reason = ws.reason(); });
            return FinishClosed(reason.code, std::string(reason.reason.c_str()));
        }
        if (ec) return FinishClosed(kAbnormalClosure, ec.message());
        lastReceived = Now();
        bool text = false;
        WithWs([&](auto& ws) { text = ws.got_text(); });
        std::string message = beast::buffers_to_string(readBuffer.data());
        // async_read appends to the buffer, so without this the next message would begin with the
        // bytes of this one.
        readBuffer.consume(readBuffer.size());
        Push(text ? Kind::Text : Kind::Binary, 0, std::move(message));
        DoRead();
    }

    // Copies the data, so the caller may reuse its own at once. True means queued, not delivered.
    bool Send(bool text, std::string_view data) {
        if (state != WebSocketState::Open || closeRequested) return false;
        outbox.emplace_back(text, std::string(data));
        NextWrite();
        return true;
    }

    // One write-side operation (message, ping or close) at a time, as the stream requires.
    void NextWrite() {
        if (writeBusy || state == WebSocketState::Closed) return;
        // What was sent before the close goes out ahead of the close frame (within the close
        // grace): a quit's last message is the one that must reach the server.
        if (closeRequested && outbox.empty()) {
            writeBusy = true;
            WithWs([&](auto& ws) {
                ws.async_close(closeReason, [self = shared_from_this()](const boost::system::error_code&) {
                    self->writeBusy = false;
                    self->state = WebSocketState::Closed;
                    self->Teardown();
                });
            });
            return;
        }
        // A flag and not a count: pings that fall due during a long write merge into one, which
        // goes ahead of waiting messages.
        if (pingDue && !closeRequested) {
            pingDue = false;
            writeBusy = true;
            WithWs([&](auto& ws) {
                ws.async_ping({}, [self = shared_from_this()](const boost::system::error_code& e) { self->OnWrite(e, false); });
            });
            return;
        }
        if (outbox.empty()) return;
        writeBusy = true;
        // The write refers to these bytes until OnWrite. Send adds only at the back, and a deque
        // keeps references to its elements valid then.
        auto& front = outbox.front();
        WithWs([&](auto& ws) {
            // Text or binary is a setting of the stream, so it is set again before each message.
            ws.text(front.first);
            ws.async_write(asio::buffer(front.second),
                           [self = shared_from_this()](const boost::system::error_code& e, std::size_t) {
                               self->OnWrite(e, true);
                           });
        });
    }

    // Frees the write side and calls NextWrite, so the outbox drains one message per completion.
    // Pings pass false because they have no outbox entry to remove.
    void OnWrite(const boost::system::error_code& ec, bool message) {
        writeBusy = false;
        // Close empties the outbox if the socket has already ended, so it may be empty here.
        if (message && !outbox.empty()) outbox.pop_front();
        if (state == WebSocketState::Closed) return;
        if (ec) {
            // After the owner's Close a failed write simply ends the close, and messages still
            // queued are given up.
            if (ownerClosed) {
                state = WebSocketState::Closed;
                Teardown();
                return;
            }
            return Fail("write: " + ec.message());
        }
        NextWrite();
    }

    // The first call counts; later ones do nothing. Only an open socket goes through Closing,
    // where the outbox is sent before the close frame.
    void Close(std::uint16_t code, std::string_view reason) {
        if (ownerClosed) return;
        ownerClosed = true;
        // Events queued but not yet delivered are dropped too, so nothing reaches the owner after
        // this call.
        events.clear();
        if (state == WebSocketState::Open) {
            state = WebSocketState::Closing;
            closeDeadline = Now() + kCloseGrace;
            closeRequested = true;
            closeReason = websocket::close_reason(static_cast<websocket::close_code>(code), beast::string_view(reason.data(), reason.size()));
            NextWrite();
            return;
        }
        outbox.clear();
        if (state != WebSocketState::Closed) {
            state = WebSocketState::Closed;
            Teardown();
        }
    }

    // Applies the limits of the current state. Closed sockets have none.
    void Tick(double now) {
        switch (state) {
            case WebSocketState::Connecting:
                if (started && connectTimeout > 0 && now >= connectDeadline) Fail("connect timed out");
                break;
            case WebSocketState::Open:
                if (!receiving) break;
                if (idleTimeout > 0 && now - lastReceived >= idleTimeout) {
                    FinishClosed(kAbnormalClosure, "no message received in time");
                    break;
                }
                if (pingInterval > 0 && now - lastPing >= pingInterval) {
                    lastPing = now;
                    pingDue = true;
                    NextWrite();
                }
                break;
            case WebSocketState::Closing:
                // Reached when the queued messages or the close handshake take longer than the
                // grace; a close begun at 50.0 is cut at 52.0.
                if (now >= closeDeadline) {
                    state = WebSocketState::Closed;
                    Teardown();
                }
                break;
            default:
                break;
        }
    }

    void Deliver() {
        if (events.empty()) return;
        // Moved out first, because a callback may cause new events to be queued; those wait for
        // the next Deliver instead of changing the list being walked.
        auto batch = std::move(events);
        events.clear();
        for (auto& e : batch) {
            // The owner may close or drop its socket from inside a callback.
            if (owner == nullptr || ownerClosed) return;
            switch (e.kind) {
                case Kind::Open:
                    // Each callback is copied before the call: if it destroys the WebSocket, the
                    // member function object goes too, but the running copy stays valid.
                    if (auto cb = owner->onOpen) cb();
                    break;
                case Kind::Text:
                    if (auto cb = owner->onText) cb(e.text);
                    break;
                case Kind::Binary:
                    if (auto cb = owner->onBinary) cb(e.text);
                    break;
                case Kind::Closed:
                    if (auto cb = owner->onClosed) cb(e.code, e.text);
                    break;
                case Kind::Error:
                    if (auto cb = owner->onError) cb(e.text);
                    break;
            }
        }
    }
};

// The member url_ is declared first, so it copies the address before impl_ moves it away.
WebSocket::WebSocket(std::string url) : url_(url), impl_(std::make_shared<Impl>(std::move(url))) {
    impl_->owner = this;
    auto& s = S();
    // Drops entries of freed sockets, so the list does not grow when many are made between polls.
    std::erase_if(s.sockets, [](const std::weak_ptr<Impl>& w) { return w.expired(); });
    s.sockets.push_back(impl_);
    WebSocketDriver::Ensure();
}

// The owner is cleared first because Impl may outlive this object. An open connection still sends
// its queue and close frame while later polls run it.
WebSocket::~WebSocket() {
    impl_->owner = nullptr;
    impl_->Close(kNormalClosure, {});
}

WebSocketState WebSocket::State() const { return impl_->state; }
void WebSocket::SetConnectTimeout(float seconds) { impl_->connectTimeout = seconds; }
void WebSocket::SetPingInterval(float seconds) { impl_->pingInterval = seconds; }
void WebSocket::SetIdleTimeout(float seconds) { impl_->idleTimeout = seconds; }
void WebSocket::Open() { impl_->Start(); }
void WebSocket::StartReceiving() { impl_->StartReceiving(); }
bool WebSocket::SendText(std::string_view text) { return impl_->Send(true, text); }
bool WebSocket::SendBinary(std::string_view bytes) { return impl_->Send(false, bytes); }
void WebSocket::Close(std::uint16_t code, std::string_view reason) { impl_->Close(code, reason); }

// Includes sockets whose WebSocket is already destroyed but whose close is still in progress.
std::size_t WebSocket::LiveCount() {
    std::size_t n = 0;
    for (auto& w : S().sockets)
        if (auto p = w.lock(); p && p->state != WebSocketState::Closed) ++n;
    return n;
}

void WebSocket::FinishClosing() {
    auto& s = S();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kCloseGrace);
    auto closing = [&s] {
        for (auto& w : s.sockets)
            if (auto p = w.lock(); p && p->state == WebSocketState::Closing) return true;
        return false;
    };
    // Wall time on purpose: no frames run any more, so the engine's clock stands still.
    while (closing() && std::chrono::steady_clock::now() < deadline) {
        s.RestartIfStopped();
        // Short slices let the loop look again at the states and the deadline, so it ends soon
        // after the last close.
        s.io.run_for(std::chrono::milliseconds(20));
    }
    std::erase_if(s.sockets, [](const std::weak_ptr<Impl>& w) { return w.expired(); });
}

// Completions run first, then limits, then deliveries, so data that arrived before this frame
// resets the silence clock before Tick judges it.
void WebSocket::PollAll() {
    auto& s = S();
    s.RestartIfStopped();
    s.io.poll();
    // Taken out while in use: a poll started from inside a delivery walks a list of its own.
    std::vector<std::shared_ptr<Impl>> current = std::move(s.polling);
    current.clear();
    // The shared pointers keep each Impl alive through its callbacks. Walking this copy also lets
    // a callback create a socket, which changes s.sockets.
    for (auto& w : s.sockets)
        if (auto p = w.lock()) current.push_back(std::move(p));
    const double now = Now();
    for (auto& impl : current) impl->Tick(now);
    // Completions the time limits started (a close, a ping) run in this frame too.
    s.RestartIfStopped();
    s.io.poll();
    for (auto& impl : current) impl->Deliver();
    std::erase_if(s.sockets, [](const std::weak_ptr<Impl>& w) { return w.expired(); });
    current.clear();
    // Gives the storage back for the next frame, unless a nested poll has already left a list at
    // least as large.
    if (s.polling.capacity() < current.capacity()) s.polling = std::move(current);
}

void WebSocket::RunFor(std::chrono::milliseconds wait) {
    auto& s = S();
    s.RestartIfStopped();
    s.io.run_for(wait);
}

// An unchanged path keeps the cached context. Otherwise the next wss socket to start builds a new
// one.
void WebSocket::SetExtraTrustFile(std::string path) {
    auto& s = S();
    if (s.extraTrust == path) return;
    s.extraTrust = std::move(path);
    // Sockets made from now on use the new roots; open ones keep theirs.
    s.tls.reset();
}

}  // namespace tovrane::engine
