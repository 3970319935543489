/*
 * Runs a scriptable web-socket server on one thread. State accepts sockets and wraps each in a
 * Conn, which goes through the optional TLS handshake, the HTTP request and the web-socket accept,
 * then loops reading messages while a queue feeds its writes. Script calls from the test are
 * posted to that thread, so connection state needs no lock. Counters and recorded messages that
 * the test reads back are shared under State's mutex. Stop() ends the connections, lets the
 * context drain and joins the thread.
 */
#include "tests/support/LoopbackWsServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/support/TestCa.h"

namespace tovrane::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// One queued outgoing item. For Close, data is the reason and code the close code; the other kinds
// ignore code.
struct Out {
    enum class Kind { Text, Binary, Raw, Close } kind = Kind::Text;
    std::string data;
    std::uint16_t code = 0;
};

}  // namespace

struct Conn;

struct LoopbackWsServer::State {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor{io};
    // Null for a plain server; State::Accept picks the stream type by it.
    std::unique_ptr<ssl::context> tls;
    std::thread thread;
    std::uint16_t port = 0;
    bool stopped = false;

    // Server thread only.
    std::vector<std::shared_ptr<Conn>> conns;
    Responder responder;
    bool holdReplies = false;
    bool dropReplies = false;
    // Weak, so a held reply does not keep its connection alive; a reply whose connection is gone
    // is skipped on release.
    std::vector<std::pair<std::weak_ptr<Conn>, Reply>> heldReplies;
    bool holdHandshakes = false;
    std::vector<std::weak_ptr<Conn>> heldHandshakes;
    int nextId = 0;

    // Read by the test thread.
    mutable std::mutex mutex;
    std::vector<Frame> received;
    std::vector<std::string> targets;
    int accepted = 0;
    // Mirrors the number of held handshakes, because the test thread may not look at
    // heldHandshakes itself.
    int held = 0;
    int tcpConnections = 0;
    int open = 0;

    void Accept();
};

// One client connection, used on the server thread. Pending handlers hold a shared pointer to it,
// so it outlives its removal from conns until they have run. End() is the common exit for errors,
// drops and closes.
struct Conn : std::enable_shared_from_this<Conn> {
    using PlainWs = websocket::stream<beast::tcp_stream>;
    using TlsWs = websocket::stream<ssl::stream<beast::tcp_stream>>;

    LoopbackWsServer::State* st = nullptr;
    int id = 0;
    // State::Accept fills exactly one of plain and tls before Start(), and the other stays null.
    std::unique_ptr<PlainWs> plain;
    std::unique_ptr<TlsWs> tls;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    // The front item is the one being written and stays queued until its handler runs, since the
    // write refers to its bytes. Appending to a deque leaves that reference valid.
    std::deque<Out> outbox;
    bool writing = false;
    bool open = false;
    bool ended = false;
    bool silent = false;

    // The two stream types are unrelated, so callers pass a generic lambda that is compiled for
    // both.
    template <class F>
    void WithWs(F&& f) {
        if (tls) {
            f(*tls);
        } else {
            f(*plain);
        }
    }

    beast::tcp_stream& Lowest() { return tls ? beast::get_lowest_layer(*tls) : beast::get_lowest_layer(*plain); }

    void Start() {
        if (!tls) return ReadRequest();
        tls->next_layer().async_handshake(ssl::stream_base::server,
                                          [self = shared_from_this()](const boost::system::error_code& ec) {
                                              if (ec) return self->End();
                                              self->ReadRequest();
                                          });
    }

    void ReadRequest() {
        auto done = [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
            if (ec) return self->End();
            // Held after the request has arrived but before it is answered, so the client stays in
            // its connecting state. The Conn itself is kept alive by conns.
            if (self->st->holdHandshakes) {
                self->st->heldHandshakes.push_back(self);
                std::lock_guard lock(self->st->mutex);
                ++self->st->held;
                return;
            }
            self->AcceptWs();
        };
        if (tls) {
            // The request is read below the web-socket layer, so its target can be recorded and
            // its answer delayed; async_accept later takes the parsed request instead of reading
            // one.
            http::async_read(tls->next_layer(), buffer, request, done);
        } else {
            http::async_read(plain->next_layer(), buffer, request, done);
        }
    }

    void AcceptWs() {
        // A held connection may have been dropped before its release.
        if (ended) return;
        {
            // Noted before the answer goes out, so a client that saw the open finds it here.
            std::lock_guard lock(st->mutex);
            st->targets.emplace_back(request.target());
        }
        WithWs([&](auto& ws) {
            ws.async_accept(request, [self = shared_from_this()](const boost::system::error_code& ec) {
                if (ec) return self->End();
                self->open = true;
                {
                    std::lock_guard lock(self->st->mutex);
                    ++self->st->accepted;
                    ++self->st->open;
                }
                self->buffer.consume(self->buffer.size());
                // What the test queued while the handshake was finishing goes out now.
                if (!self->writing) self->Write();
                self->Read();
            });
        });
    }

    void Read() {
        // Beast answers pings while a read is in progress, so not starting another read also stops
        // the pongs.
        if (ended || silent) return;
        WithWs([&](auto& ws) {
            ws.async_read(buffer, [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                self->OnRead(ec);
            });
        });
    }

    void OnRead(const boost::system::error_code& ec) {
        // GoSilent() cancels the pending read, which arrives here as an error. Returning before
        // the error check leaves the TCP connection open instead of ending it.
        if (ended || silent) return;
        if (ec) return End();
        LoopbackWsServer::Frame frame;
        frame.connection = id;
        WithWs([&](auto& ws) { frame.text = ws.got_text(); });
        frame.data = beast::buffers_to_string(buffer.data());
        // async_read appends to the buffer, so without this the next frame would start with this
        // message's bytes.
        buffer.consume(buffer.size());
        {
            std::lock_guard lock(st->mutex);
            st->received.push_back(frame);
        }
        // The lock is already released here, so a responder may call Received() and the like
        // without deadlocking. While replies are dropped the responder is not called at all.
        if (st->responder && !st->dropReplies) {
            for (auto& reply : st->responder(frame)) {
                if (st->holdReplies) {
                    st->heldReplies.emplace_back(weak_from_this(), std::move(reply));
                } else {
                    Send(reply.text ? Out::Kind::Text : Out::Kind::Binary, std::move(reply.data));
                }
            }
        }
        Read();
    }

    // The client may see the handshake answered before this side has noted it, so what a test
    // sends meanwhile waits for the open.
    void Send(Out::Kind kind, std::string data, std::uint16_t code = 0) {
        if (ended) return;
        outbox.push_back({kind, std::move(data), code});
        // Beast allows one outstanding write per stream. If one is running, its handler calls
        // Write() again and picks this item up.
        if (open && !writing) Write();
    }

    // Sends the front item and is called again from its completion handler until the queue is
    // empty, which clears writing.
    void Write() {
        if (outbox.empty() || ended) {
            writing = false;
            return;
        }
        writing = true;
        Out& out = outbox.front();
        auto done = [self = shared_from_this()](const boost::system::error_code& ec, std::size_t = 0) {
            if (!self->outbox.empty()) self->outbox.pop_front();
            if (ec) return self->End();
            self->Write();
        };
        switch (out.kind) {
            case Out::Kind::Text:
            case Out::Kind::Binary:
                WithWs([&](auto& ws) {
                    // The text or binary mode is a setting of the stream that applies to the next
                    // message, so it is set before each write.
                    ws.text(out.kind == Out::Kind::Text);
                    ws.async_write(asio::buffer(out.data), done);
                });
                break;
            case Out::Kind::Raw:
                // Writes beneath the web-socket layer, so no frame header is added; on a TLS
                // connection the bytes are still encrypted.
                WithWs([&](auto& ws) { asio::async_write(ws.next_layer(), asio::buffer(out.data), done); });
                break;
            case Out::Kind::Close:
                WithWs([&](auto& ws) {
                    // This handler ends the connection without calling Write(), so writing stays
                    // true and items queued behind a close are not sent.
                    ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(out.code), beast::string_view(out.data)),
                                   [self = shared_from_this()](const boost::system::error_code&) { self->End(); });
                });
                break;
        }
    }

    void Drop() {
        boost::system::error_code ec;
        // Linger on with a zero timeout makes the close reset the connection rather than finish it
        // in order, so the client sees an abrupt loss.
        Lowest().socket().set_option(tcp::socket::linger(true, 0), ec);
        End();
    }

    void GoSilent() {
        silent = true;
        // Before the open there is no message read to cancel. The handshake may still complete,
        // and Read() then returns at once because silent is set.
        if (!open) return;
        boost::system::error_code ec;
        Lowest().socket().cancel(ec);
    }

    // Repeated calls do nothing, so open is decremented at most once, and only for a connection
    // that had been counted. It leaves conns alone, because DropAll() and Stop() call it while
    // looping over that list.
    void End() {
        if (ended) return;
        ended = true;
        if (open) {
            std::lock_guard lock(st->mutex);
            --st->open;
        }
        open = false;
        boost::system::error_code ec;
        Lowest().socket().close(ec);
    }
};

void LoopbackWsServer::State::Accept() {
    acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
        if (ec || stopped) return;
        auto conn = std::make_shared<Conn>();
        conn->st = this;
        conn->id = ++nextId;
        if (tls) {
            conn->tls = std::make_unique<Conn::TlsWs>(std::move(socket), *tls);
        } else {
            conn->plain = std::make_unique<Conn::PlainWs>(std::move(socket));
        }
        // 8u << 20 is 8388608 bytes (8 MiB); a longer message fails the read and ends the
        // connection.
        conn->WithWs([](auto& ws) { ws.read_message_max(8u << 20); });
        // Ended connections are removed here, at the next accept, rather than when they end.
        std::erase_if(conns, [](const std::shared_ptr<Conn>& c) { return c->ended; });
        conns.push_back(conn);
        {
            // Counted before any TLS handshake, so a client that rejects the certificate is
            // included.
            std::lock_guard lock(mutex);
            ++tcpConnections;
        }
        conn->Start();
        Accept();
    });
}

LoopbackWsServer::LoopbackWsServer(bool tls) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    if (tls) {
        const TestCertificates& certs = TestCa::Trusted();
        s.tls = std::make_unique<ssl::context>(ssl::context::tls_server);
        s.tls->use_certificate_chain(asio::buffer(certs.serverCertPem));
        s.tls->use_private_key(asio::buffer(certs.serverKeyPem), ssl::context::pem);
    }
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    s.acceptor.open(endpoint.protocol());
    s.acceptor.set_option(tcp::acceptor::reuse_address(true));
    s.acceptor.bind(endpoint);
    s.acceptor.listen();
    s.port = s.acceptor.local_endpoint().port();
    s.work.emplace(asio::make_work_guard(s.io));
    // The first accept is queued before the thread exists, so setup needs no locking; the work
    // guard keeps run() from returning when nothing is pending.
    s.Accept();
    s.thread = std::thread([st = state_] { st->io.run(); });
}

LoopbackWsServer::~LoopbackWsServer() { Stop(); }

void LoopbackWsServer::Stop() {
    auto& s = *state_;
    // Lets the destructor follow an explicit Stop(): after the join the thread is no longer
    // joinable.
    if (s.stopped || !s.thread.joinable()) return;
    asio::post(s.io, [st = state_.get()] {
        st->stopped = true;
        boost::system::error_code ec;
        st->acceptor.close(ec);
        // Closing the sockets makes their pending operations complete with errors, so run() can
        // finish once the work guard is gone.
        for (auto& c : st->conns) c->End();
        st->conns.clear();
        st->heldReplies.clear();
        st->heldHandshakes.clear();
        st->responder = nullptr;
        st->work.reset();
    });
    s.thread.join();
    // Whatever the last completions left behind goes with the context.
    s.io.restart();
    // run() left the context stopped, and poll() would run nothing without the restart. With the
    // thread joined, these handlers run on the caller's thread.
    s.io.poll();
    s.conns.clear();
}

std::uint16_t LoopbackWsServer::Port() const { return state_->port; }
bool LoopbackWsServer::IsTls() const { return state_->tls != nullptr; }
std::string LoopbackWsServer::BaseUrl() const {
    return std::string(IsTls() ? "wss://" : "ws://") + "127.0.0.1:" + std::to_string(Port());
}

namespace {
// Script calls return before they take effect. Posts from one thread run in order because a single
// thread runs the context, and the raw State pointer they capture stays valid because the context
// is a member of that State.
template <class F>
void OnServer(LoopbackWsServer::State& s, F f) {
    asio::post(s.io, std::move(f));
}
}  // namespace

void LoopbackWsServer::SetResponder(Responder responder) {
    OnServer(*state_, [st = state_.get(), r = std::move(responder)]() mutable { st->responder = std::move(r); });
}

void LoopbackWsServer::HoldReplies(bool hold) {
    OnServer(*state_, [st = state_.get(), hold] { st->holdReplies = hold; });
}

// Sends what has been held but leaves holdReplies as it is, so later replies are still held until
// HoldReplies(false). That call, in turn, does not send the ones already held.
void LoopbackWsServer::ReleaseReplies() {
    OnServer(*state_, [st = state_.get()] {
        auto held = std::move(st->heldReplies);
        st->heldReplies.clear();
        for (auto& [weak, reply] : held)
            if (auto c = weak.lock()) c->Send(reply.text ? Out::Kind::Text : Out::Kind::Binary, std::move(reply.data));
    });
}

void LoopbackWsServer::DropReplies(bool drop) {
    OnServer(*state_, [st = state_.get(), drop] { st->dropReplies = drop; });
}

// Each connection gets its own copy; one still in its handshake queues it until the open.
void LoopbackWsServer::PushText(std::string text) {
    OnServer(*state_, [st = state_.get(), t = std::move(text)] {
        for (auto& c : st->conns) c->Send(Out::Kind::Text, t);
    });
}

void LoopbackWsServer::PushBinary(std::string bytes) {
    OnServer(*state_, [st = state_.get(), b = std::move(bytes)] {
        for (auto& c : st->conns) c->Send(Out::Kind::Binary, b);
    });
}

void LoopbackWsServer::PushRaw(std::string bytes) {
    OnServer(*state_, [st = state_.get(), b = std::move(bytes)] {
        for (auto& c : st->conns) c->Send(Out::Kind::Raw, b);
    });
}

// The close goes through the same queue as the pushes, so anything pushed earlier is sent first.
void LoopbackWsServer::CloseAll(std::uint16_t code, std::string reason) {
    OnServer(*state_, [st = state_.get(), code, r = std::move(reason)] {
        for (auto& c : st->conns) c->Send(Out::Kind::Close, r, code);
    });
}

void LoopbackWsServer::DropAll() {
    OnServer(*state_, [st = state_.get()] {
        for (auto& c : st->conns) c->Drop();
    });
}

void LoopbackWsServer::GoSilent() {
    OnServer(*state_, [st = state_.get()] {
        for (auto& c : st->conns) c->GoSilent();
    });
}

void LoopbackWsServer::HoldHandshakes(bool hold) {
    OnServer(*state_, [st = state_.get(), hold] { st->holdHandshakes = hold; });
}

void LoopbackWsServer::ReleaseHandshakes() {
    OnServer(*state_, [st = state_.get()] {
        // Unlike ReleaseReplies(), this also turns holding off. HoldHandshakes(false) alone would
        // leave the requests already held unanswered.
        st->holdHandshakes = false;
        auto held = std::move(st->heldHandshakes);
        st->heldHandshakes.clear();
        {
            std::lock_guard lock(st->mutex);
            st->held = 0;
        }
        for (auto& weak : held)
            if (auto c = weak.lock()) c->AcceptWs();
    });
}

// Returns a copy made under the lock, since the server thread may append at any moment.
std::vector<LoopbackWsServer::Frame> LoopbackWsServer::Received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::size_t LoopbackWsServer::ReceivedCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->received.size();
}

int LoopbackWsServer::Accepted() const {
    std::lock_guard lock(state_->mutex);
    return state_->accepted;
}

int LoopbackWsServer::HeldHandshakes() const {
    std::lock_guard lock(state_->mutex);
    return state_->held;
}

int LoopbackWsServer::TcpConnections() const {
    std::lock_guard lock(state_->mutex);
    return state_->tcpConnections;
}

int LoopbackWsServer::OpenConnections() const {
    std::lock_guard lock(state_->mutex);
    return state_->open;
}

std::vector<std::string> LoopbackWsServer::Targets() const {
    std::lock_guard lock(state_->mutex);
    return state_->targets;
}

// Builds the frame by hand so that it can break the protocol. Opcode 1 with "Hi" gives 81 02 48 69
// in hex; masked, it gives 81 82 01 02 03 04 49 6b.
std::string LoopbackWsServer::RawFrame(std::uint8_t opcode, std::string_view payload, bool fin, bool masked,
                                       std::uint8_t reservedBits) {
    std::string out;
    // The fin flag is the top bit, the three reserved bits come next and the opcode takes the low
    // four: reservedBits 4 sets 0x40. Out-of-range values are cut to their field.
    out.push_back(static_cast<char>((fin ? 0x80 : 0) | ((reservedBits & 0x7) << 4) | (opcode & 0x0f)));
    const std::uint8_t maskBit = masked ? 0x80 : 0;
    // Lengths up to 125 fit in the second byte. A length of 300 is sent as 126 then 01 2c, and
    // 65536 as 127 then eight bytes, highest first.
    if (payload.size() < 126) {
        out.push_back(static_cast<char>(maskBit | payload.size()));
    } else if (payload.size() <= 0xffff) {
        out.push_back(static_cast<char>(maskBit | 126));
        out.push_back(static_cast<char>((payload.size() >> 8) & 0xff));
        out.push_back(static_cast<char>(payload.size() & 0xff));
    } else {
        out.push_back(static_cast<char>(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((payload.size() >> shift) & 0xff));
    }
    if (masked) {
        const char key[4] = {1, 2, 3, 4};
        out.append(key, 4);
        for (std::size_t i = 0; i < payload.size(); ++i) out.push_back(static_cast<char>(payload[i] ^ key[i % 4]));
    } else {
        out.append(payload);
    }
    return out;
}

// Binding to port 0 makes the system choose a free port; the acceptor closes on return, which
// leaves nothing listening there.
std::uint16_t LoopbackWsServer::UnusedPort() {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

}  // namespace tovrane::test
