/*
 * Accepts TCP clients on a loopback port, reads one HTTP request from each, and either refuses it
 * or connects upstream and relays bytes both ways. Control runs from Accept through OnRequest to
 * two Pipe objects, one per direction, as a chain of asynchronous handlers on a single thread.
 * Those handlers hold the Tunnel by shared pointer, so its sockets last until the final one
 * finishes. The test thread reads the tunnel list and refusal count under a mutex.
 */
#include "tests/support/LoopbackProxy.h"

#include <openssl/evp.h>

#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>

namespace tovrane::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

std::string Base64(const std::string& in) {
    // EVP_EncodeBlock writes four characters per started group of three bytes plus a terminating
    // NUL, hence the extra one: 5 bytes need 4 * (7 / 3) + 1 = 9. It returns 8, without the NUL,
    // and the resize trims to that.
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Relays one direction until either side ends, then closes both.
struct Pipe : std::enable_shared_from_this<Pipe> {
    tcp::socket& from;
    tcp::socket& to;
    // Owns the Tunnel that both socket references point into, so it cannot be freed while a read
    // or write is pending.
    std::shared_ptr<void> keep;
    std::array<char, 16384> buf{};
    Pipe(tcp::socket& f, tcp::socket& t, std::shared_ptr<void> k) : from(f), to(t), keep(std::move(k)) {}
    void Run() {
        // The next read starts only after the write completes, so buf is not overwritten while it
        // is still being sent.
        from.async_read_some(asio::buffer(buf), [self = shared_from_this()](boost::system::error_code ec, std::size_t n) {
            if (ec) return self->Stop();
            asio::async_write(self->to, asio::buffer(self->buf.data(), n),
                              [self](boost::system::error_code e, std::size_t) {
                                  if (e) return self->Stop();
                                  self->Run();
                              });
        });
    }
    void Stop() {
        boost::system::error_code ec;
        // Closing both sockets also fails the opposite Pipe's pending operation, so that direction
        // stops as well.
        from.close(ec);
        to.close(ec);
    }
};

}  // namespace

struct LoopbackProxy::State {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::string expectedAuth;
    mutable std::mutex mutex;
    std::vector<std::string> tunnels;
    int refused = 0;
    bool stopped = false;
    std::uint16_t port = 0;

    struct Tunnel {
        tcp::socket client;
        tcp::socket upstream;
        beast::flat_buffer buffer;
        http::request<http::empty_body> request;
        http::response<http::empty_body> response;
        explicit Tunnel(asio::io_context& io) : client(io), upstream(io) {}
    };
    // Weak, so a finished tunnel is freed at once; the destructor skips expired entries.
    std::vector<std::weak_ptr<Tunnel>> live;

    void Accept() {
        auto t = std::make_shared<Tunnel>(io);
        acceptor.async_accept(t->client, [this, t](boost::system::error_code ec) {
            // An accept that succeeded just before shutdown may run its handler afterwards;
            // without the stopped check it would start a read that shutdown no longer closes, and
            // the join would wait on it.
            if (ec || stopped) return;
            live.push_back(t);
            Accept();
            http::async_read(t->client, t->buffer, t->request, [this, t](boost::system::error_code e, std::size_t) {
                if (e) return;
                OnRequest(t);
            });
        });
    }

    void Answer(const std::shared_ptr<Tunnel>& t, http::status status) {
        // Kept in the Tunnel because async_write needs the message alive until its handler runs.
        t->response = {status, 11};
        t->response.prepare_payload();
        http::async_write(t->client, t->response, [t, status](boost::system::error_code, std::size_t) {
            if (status != http::status::ok) {
                boost::system::error_code ec;
                t->client.close(ec);
            }
        });
    }

    void OnRequest(const std::shared_ptr<Tunnel>& t) {
        const std::string target(t->request.target());
        const bool authorised =
            expectedAuth.empty() || t->request[http::field::proxy_authorization] == expectedAuth;
        // Only loopback targets: the proxy never reaches outside the machine.
        const bool loopback = target.rfind("127.0.0.1:", 0) == 0;
        if (t->request.method() != http::verb::connect || !authorised || !loopback) {
            {
                std::lock_guard lock(mutex);
                ++refused;
            }
            // Failed authorisation takes precedence: 407 is sent even if the method or target is
            // wrong too, and 403 only once authorisation passes.
            return Answer(t, authorised ? http::status::forbidden : http::status::proxy_authentication_required);
        }
        const auto port = static_cast<std::uint16_t>(std::stoi(target.substr(10)));
        t->upstream.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
                                  [this, t, target](boost::system::error_code ec) {
                                      if (ec) return Answer(t, http::status::bad_gateway);
                                      {
                                          // Recorded before the 200 is written, so a client that
                                          // has seen the answer finds its target in Tunnels().
                                          std::lock_guard lock(mutex);
                                          tunnels.push_back(target);
                                      }
                                      // Without prepare_payload no Content-Length is added: what
                                      // follows this header is tunnel data, not a body.
                                      t->response = {http::status::ok, 11};
                                      http::async_write(t->client, t->response,
                                                        [t](boost::system::error_code e, std::size_t) {
                                                            if (e) return;
                                                            std::make_shared<Pipe>(t->client, t->upstream, t)->Run();
                                                            std::make_shared<Pipe>(t->upstream, t->client, t)->Run();
                                                        });
                                  });
    }
};

LoopbackProxy::LoopbackProxy(std::string user, std::string password) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    // User "a" with password "b" encodes "a:b" and expects "Basic YTpi".
    if (!user.empty()) s.expectedAuth = "Basic " + Base64(user + ":" + password);
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    s.acceptor.open(endpoint.protocol());
    s.acceptor.bind(endpoint);
    s.acceptor.listen();
    s.port = s.acceptor.local_endpoint().port();
    s.work.emplace(asio::make_work_guard(s.io));
    s.Accept();
    s.thread = std::thread([st = state_] { st->io.run(); });
}

LoopbackProxy::~LoopbackProxy() {
    // Posted so that the sockets and the live list are touched on the server thread alone; once
    // they are closed and the work guard is reset, run() drains and the join returns.
    asio::post(state_->io, [st = state_.get()] {
        st->stopped = true;
        boost::system::error_code ec;
        st->acceptor.close(ec);
        for (auto& w : st->live)
            if (auto t = w.lock()) {
                t->client.close(ec);
                t->upstream.close(ec);
            }
        st->work.reset();
    });
    state_->thread.join();
}

std::uint16_t LoopbackProxy::Port() const { return state_->port; }

std::vector<std::string> LoopbackProxy::Tunnels() const {
    std::lock_guard lock(state_->mutex);
    return state_->tunnels;
}

int LoopbackProxy::Refused() const {
    std::lock_guard lock(state_->mutex);
    return state_->refused;
}

}  // namespace tovrane::test
