/*
 * Runs web-socket connections over plain TCP or TLS on one io_context, without locks, because
 * connection state is handled on the thread inside Run. Accept makes a WsConnection per socket;
 * Add puts it in the set and starts it. Read and OnRead then pass messages to the router one by
 * one, and Send queues the answers for Write, which sends one frame at a time. The timer scan
 * enters through the same Send. A connection ends in Finish, which takes it out of the set. Start
 * has to succeed before Run.
 */
#include "server/GameServer.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <unordered_set>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "framework/log/LogUtil.h"
#include "net/protocol/Lz4Util.h"
#include "net/protocol/ProtoFrames.h"
#include "server/MessageRouter.h"
#include "server/PlayerStore.h"

namespace tovrane::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

namespace {

// The largest message a client may send: what the frame codec can decompress, and some room.
constexpr std::size_t kMaxMessageBytes = Lz4Util::kBufferSize + 1024;

// The part of a connection that does not depend on its stream, so one set can hold TLS and plain
// ones. It is shared because pending operations capture a shared_ptr to it: the object outlives
// its removal from the set until the last handler has run.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    virtual void Close() = 0;
    virtual void Send(std::vector<Outgoing> out) = 0;
    ClientState client;
    std::uint64_t number = 0;
};

}  // namespace

struct GameServer::Impl {
    // Members are built in the order they are declared, so options and store must stay above
    // router, which is constructed from them, and ioc above the acceptor and the timer.
    explicit Impl(ServerOptions o) : options(std::move(o)), router(store, options) {}

    ServerOptions options;
    PlayerStore store;
    MessageRouter router;
    asio::io_context ioc{1};
    std::optional<asio::ssl::context> ssl;
    tcp::acceptor acceptor{ioc};
    asio::steady_timer scanTimer{ioc};
    std::unordered_set<std::shared_ptr<Connection>> connections;
    // A copy of the set's size for ConnectionCount, which can then be read on another thread
    // without touching the set.
    std::atomic<std::size_t> connectionCount{0};
    std::uint64_t nextNumber = 0;
    std::uint16_t port = 0;
    // A plain bool is enough: Stop sets it in a handler posted to the io_context.
    bool stopping = false;

    void Accept();
    void ScheduleScan();
    void ScanNow() {
        // A copy: a send may close its connection, which leaves the set.
        const auto copy = connections;
        for (const auto& c : copy) {
            auto out = CollectDueTimers(router, c->client);
            if (!out.empty()) c->Send(std::move(out));
        }
    }
    // The number and the place in the set come before Start, so that whatever ends the connection
    // later can log the one and erase the other.
    void Add(std::shared_ptr<Connection> c) {
        c->number = ++nextNumber;
        connections.insert(c);
        connectionCount = connections.size();
        c->Start();
    }
    // Called from Finish, which runs its body once per connection, so the router hears of a
    // disconnect once.
    void Remove(const std::shared_ptr<Connection>& c) {
        router.Disconnected(c->client);
        connections.erase(c);
        connectionCount = connections.size();
    }
};

namespace {

// Keeps at most one read and one write pending, as Beast requires. Two flags mark the way out:
// closing_ stops reading but lets the queue drain before the close handshake, finished_ means the
// socket is closed and nothing more is queued.
template <class Stream>
class WsConnection : public Connection {
public:
    template <class... Args>
    WsConnection(GameServer::Impl& server, Args&&... args) : server_(server), ws_(std::forward<Args>(args)...) {}

    void Start() override {
        auto self = std::static_pointer_cast<WsConnection>(shared_from_this());
        if constexpr (kSecure) {
            // Limits the TLS handshake, which comes before the web-socket layer has a timeout of
            // its own.
            beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server, [self](error_code ec) {
                if (ec) return self->Fail("TLS handshake", ec);
                self->AcceptSocket();
            });
        } else {
            AcceptSocket();
        }
    }

    // Closes just the socket. Pending operations then complete with an error, and their handlers
    // reach Finish through Fail.
    void Close() override {
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    void Send(std::vector<Outgoing> out) override {
        for (auto& o : out) {
            // Tested for each message, since the connection may already have ended when a batch
            // arrives; the sender is told that its message did not go out.
            if (finished_) {
                if (o.onSent) o.onSent(false);
                continue;
            }
            const std::string type = o.message.value("type", std::string());
            // Invalid UTF-8 in a string is replaced; the default handler would throw here.
            const std::string text = o.message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            Frame frame{text, replyBinary_, std::move(o.onSent)};
            if (replyBinary_) {
                auto bytes = ProtoFrames::EncryptText(type, text);
                if (!bytes) {
                    LogUtil::LogErrorFormat("[GameServer]connection {0}: {1} not enciphered; not sent", number, type);
                    continue;
                }
                frame.bytes.assign(bytes->begin(), bytes->end());
            }
            // The frame being written still counts, as it leaves the sum when its write completes.
            queuedBytes_ += frame.bytes.size();
            queue_.push_back(std::move(frame));
        }
        // A client that does not read would make the server hold every answer: it is let go.
        if (!finished_ && queuedBytes_ > server_.options.maxSendQueueBytes) {
            LogUtil::LogWarningFormat("[GameServer]connection {0}: {1} bytes wait to be sent, over the {2} allowed; "
                                      "the client does not read, the connection is closed",
                                      number, queuedBytes_, server_.options.maxSendQueueBytes);
            return Finish();
        }
        Write();
    }

private:
    static constexpr bool kSecure = !std::is_same_v<Stream, beast::tcp_stream>;

    struct Frame {
        std::string bytes;
        bool binary;
        std::function<void(bool)> onSent;
    };

    void AcceptSocket() {
        // The web-socket timeout set next takes over; Beast wants the tcp_stream timer off so that
        // the two do not interfere.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.set_option(websocket::stream_base::decorator(
            [](websocket::response_type& res) { res.set(beast::http::field::server, "tovrane-server"); }));
        // A longer message fails the read, which ends the connection.
        ws_.read_message_max(kMaxMessageBytes);
        auto self = std::static_pointer_cast<WsConnection>(shared_from_this());
        ws_.async_accept([self](error_code ec) {
            if (ec) return self->Fail("web-socket handshake", ec);
            LogUtil::LogFormat("[GameServer]connection {0} open", self->number);
            self->Read();
        });
    }

    void Read() {
        if (closing_ || finished_) return;
        auto self = std::static_pointer_cast<WsConnection>(shared_from_this());
        ws_.async_read(buffer_, [self](error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (ec) return Fail("read", ec);
        const std::string payload = beast::buffers_to_string(buffer_.data());
        // Emptied for the next message, as async_read appends to what the buffer holds; the
        // payload was copied out first.
        buffer_.consume(buffer_.size());
        const bool binary = ws_.got_binary();
        std::optional<std::string> text;
        if (binary) {
            text = ProtoFrames::DecodeBinary(
                ByteSpan(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
        } else {
            text = payload;
        }
        // Within the client's depth limit (ParseMessage): the process serves every player.
        std::string why = "it does not decode";
        std::optional<nlohmann::json> message;
        if (text) message = MessageRouter::ParseMessage(*text, why);
        if (!message) {
            LogUtil::LogWarningFormat("[GameServer]connection {0}: a {1} frame of {2} bytes is no message ({3}); "
                                      "refused, the connection is closed",
                                      number, binary ? "binary" : "text", payload.size(), why);
            // Set before Send, which picks the frame's form by it.
            replyBinary_ = binary;
            // Also before Send: once the refusal is written and the queue is empty, Write sees
            // this flag and starts the close. No Read follows, so nothing more is taken from this
            // client.
            closing_ = true;
            std::vector<Outgoing> out;
            out.push_back({MessageRouter::Envelope("S2C_except", 0, nullptr, "BAD FRAME"), {}});
            Send(std::move(out));
            return;
        }
        // Stays in force until the next message, so timer messages sent in between take the form
        // of the last request.
        replyBinary_ = binary;
        Send(server_.router.Handle(client, *message));
        // Does not wait for the answers to be written, which is why the queue needs its limit. If
        // Send has finished the connection, Read returns at once.
        Read();
    }

    // Starts the next frame unless one is under way; the completion handler calls it again, so the
    // queue drains in order.
    void Write() {
        if (writing_) return;
        if (queue_.empty()) {
            if (closing_) CloseGracefully();
            return;
        }
        writing_ = true;
        // The pending write points into this element. Appending to a deque leaves its elements in
        // place, so Send may add frames meanwhile; the element must not be removed before the
        // handler runs.
        Frame& frame = queue_.front();
        ws_.binary(frame.binary);
        auto self = std::static_pointer_cast<WsConnection>(shared_from_this());
        ws_.async_write(asio::buffer(frame.bytes), [self](error_code ec, std::size_t) {
            self->writing_ = false;
            // Taken out of the queue before its callback runs, so the queue and the byte count are
            // already right if the callback sends something.
            Frame done = std::move(self->queue_.front());
            self->queue_.pop_front();
            self->queuedBytes_ -= done.bytes.size();
            if (done.onSent) done.onSent(!ec);
            if (ec) return self->Fail("write", ec);
            if (!self->finished_) self->Write();
        });
    }

    void CloseGracefully() {
        if (closeSent_) return;
        closeSent_ = true;
        auto self = std::static_pointer_cast<WsConnection>(shared_from_this());
        ws_.async_close(websocket::close_code::policy_error, [self](error_code) { self->Finish(); });
    }

    void Fail(const char* what, error_code ec) {
        // Ordinary ends (a closed peer, an aborted operation, a timeout, a server that is
        // stopping) are not reported as failures; Finish still logs the close.
        if (ec != websocket::error::closed && ec != asio::error::operation_aborted && ec != asio::error::eof &&
            ec != beast::error::timeout && !server_.stopping)
            LogUtil::LogFormat("[GameServer]connection {0} ends at {1}: {2}", number, what, ec.message());
        Finish();
    }

    void Finish() {
        if (finished_) return;
        // Set before the callbacks and the close, so that a Send from a callback, or an aborted
        // handler arriving later, finds the connection ended.
        finished_ = true;
        // Frames never written: their senders learn so (the one being written learns it from its write).
        const std::size_t keep = writing_ ? 1 : 0;
        // Works from the back because the front frame may belong to a pending write. With three
        // frames queued and one being written, the last two are dropped here and the first stays
        // for its handler.
        while (queue_.size() > keep) {
            Frame frame = std::move(queue_.back());
            queue_.pop_back();
            if (frame.onSent) frame.onSent(false);
        }
        Close();
        LogUtil::LogFormat("[GameServer]connection {0} closed", number);
        server_.Remove(shared_from_this());
    }

    GameServer::Impl& server_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::deque<Frame> queue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool closing_ = false;
    bool closeSent_ = false;
    bool finished_ = false;
    bool replyBinary_ = false;
};

}  // namespace

void GameServer::Impl::Accept() {
    acceptor.async_accept(ioc, [this](error_code ec, tcp::socket socket) {
        // Closing the acceptor completes this wait with an error; returning without another Accept
        // ends the loop.
        if (stopping) return;
        if (ec) {
            LogUtil::LogWarningFormat("[GameServer]accept failed: {0}", ec.message());
        } else {
            error_code peerError;
            // Fails when the client has already gone; the peer then does not count as loopback.
            const tcp::endpoint peer = socket.remote_endpoint(peerError);
            const bool loopback = !peerError && peer.address().is_loopback();
            std::shared_ptr<Connection> c;
            if (ssl) {
                c = std::make_shared<WsConnection<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *ssl);
            } else {
                c = std::make_shared<WsConnection<beast::tcp_stream>>(*this, std::move(socket));
            }
            c->client.loopbackPeer = loopback;
            Add(std::move(c));
        }
        // Waits for the next client after a failed accept too, so one error does not end the
        // listening.
        Accept();
    });
}

void GameServer::Impl::ScheduleScan() {
    // Zero or less turns the periodic scan off; ScanTimers still works.
    if (options.timerScanSeconds <= 0 || stopping) return;
    scanTimer.expires_after(std::chrono::milliseconds(static_cast<std::int64_t>(options.timerScanSeconds * 1000)));
    scanTimer.async_wait([this](error_code ec) {
        if (ec || stopping) return;
        ScanNow();
        // Armed again only after the scan, so scans do not overlap. A setting of 0.5 waits 500 ms
        // from the end of one to the start of the next.
        ScheduleScan();
    });
}

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    AddAllHandlers(impl_->router);
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
GameServer::~GameServer() = default;

bool GameServer::Start(std::string& why) {
    Impl& s = *impl_;
    if (!s.store.Open(s.options.DbPath(), why)) {
        // The store has put its reason in `why`; it is moved aside so the message can be built
        // around it.
        std::string reason = std::move(why);
        why = "the store ";
        why += s.options.DbPath().string();
        why += " cannot be used: ";
        why += reason;
        return false;
    }
    if (s.options.Secure()) {
        if (s.options.certFile.empty() || s.options.keyFile.empty()) {
            why = "wss needs both a certificate and a key";
            return false;
        }
        try {
            // Has to exist before the first Accept: its presence decides between TLS and plain
            // connections, and the scheme in Url.
            s.ssl.emplace(asio::ssl::context::tls_server);
            // What remains allowed is TLS 1.2 and later.
            s.ssl->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                               asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                               asio::ssl::context::no_tlsv1_1);
            s.ssl->use_certificate_chain_file(s.options.certFile.string());
            s.ssl->use_private_key_file(s.options.keyFile.string(), asio::ssl::context::pem);
        } catch (const std::exception& e) {
            why = "the certificate or key cannot be used: ";
            why += e.what();
            return false;
        }
    }
    error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), s.options.port);
    s.acceptor.open(endpoint.protocol(), ec);
    // Each step runs only if the one before succeeded, so ec keeps the first failure for the
    // message.
    if (!ec) s.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) s.acceptor.bind(endpoint, ec);
    if (!ec) s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        why = "cannot listen on 127.0.0.1:";
        why += std::to_string(s.options.port);
        why += ": ";
        why += ec.message();
        return false;
    }
    // The port actually bound, which differs from the option when that is 0.
    s.port = s.acceptor.local_endpoint().port();
    // Only queues the wait; clients are served once Run is called, and this pending work keeps Run
    // from returning at once.
    s.Accept();
    s.ScheduleScan();
    return true;
}

std::uint16_t GameServer::Port() const { return impl_->port; }

std::string GameServer::Url() const {
    std::string url = impl_->ssl ? "wss://127.0.0.1:" : "ws://127.0.0.1:";
    url += std::to_string(impl_->port);
    return url;
}

void GameServer::Run() { impl_->ioc.run(); }

// Posted, so the state changes on the thread inside Run. The io_context is not stopped: Run
// returns when the aborted operations have completed, which lets connections finish and tell their
// senders. The server object must live until then.
void GameServer::Stop() {
    asio::post(impl_->ioc, [this] {
        Impl& s = *impl_;
        s.stopping = true;
        error_code ignored;
        s.acceptor.close(ignored);
        s.scanTimer.cancel();
        auto copy = s.connections;
        for (const auto& c : copy) c->Close();
    });
}

void GameServer::ScanTimers() {
    asio::post(impl_->ioc, [this] { impl_->ScanNow(); });
}

std::size_t GameServer::ConnectionCount() const { return impl_->connectionCount; }

MessageRouter& GameServer::Router() { return impl_->router; }

}  // namespace tovrane::server
