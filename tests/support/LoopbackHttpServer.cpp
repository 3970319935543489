/*
 * Answers HTTP and HTTPS requests from a table, on one background thread running an io_context.
 * Accept starts a Session for each connection, Session does the TLS handshake if needed, and Serve
 * reads one request, looks up its answer and writes it. The test's thread fills the table and
 * reads the recorded requests, so both are used under the mutex.
 */
#include "platform/engine/AsioCoroutines.h"  // first: it sets how Asio sees coroutines

#include "tests/support/LoopbackHttpServer.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <thread>

#include "tests/support/TestCa.h"

namespace tovrane::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

struct LoopbackHttpServer::Impl {
    // Declared first because the acceptor is built from it and must be destroyed before it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::unique_ptr<ssl::context> tls;
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::thread thread;

    // Records the request before looking for an answer, so Count also sees requests that get 404.
    // It returns a copy, so the lock is not held during the write and Set may replace the entry
    // meanwhile.
    Answer Lookup(const http::request<http::string_body>& req) {
        std::lock_guard lock(mutex);
        requests.push_back({std::string(req.method_string()), std::string(req.target()),
                            std::string(req[http::field::content_type]), req.body()});
        auto it = answers.find(std::string(req.target()));
        if (it == answers.end()) return Answer{404, "not found", "text/plain", false};
        return it->second;
    }

    // Shared by plain and TLS streams. The stream lives in the Session coroutine, which waits for
    // this one, so the reference stays valid.
    template <class Stream>
    asio::awaitable<void> Serve(Stream& stream) {
        beast::flat_buffer buffer;
        http::request<http::string_body> req;
        co_await http::async_read(stream, buffer, req, asio::use_awaitable);
        Answer answer = Lookup(req);
        if (answer.hang) {
            // Holds the connection open without a reply. The wait is suspended, not blocking, so
            // other sessions go on, and the destructor ends it early by stopping the io_context.
            asio::steady_timer wait(co_await asio::this_coro::executor, std::chrono::hours(1));
            co_await wait.async_wait(asio::use_awaitable);
            co_return;
        }
        // 11 is Beast's notation for HTTP/1.1.
        http::response<http::string_body> res{static_cast<http::status>(answer.status), 11};
        res.set(http::field::content_type, answer.contentType);
        res.set(http::field::connection, "close");
        res.body() = answer.body;
        // Sets Content-Length from the body, so it has to follow the body assignment.
        res.prepare_payload();
        co_await http::async_write(stream, res, asio::use_awaitable);
    }

    asio::awaitable<void> Session(tcp::socket socket) {
        if (!tls) {
            beast::tcp_stream stream(std::move(socket));
            co_await Serve(stream);
            // The error code absorbs a failed shutdown, for example when the client has already
            // gone.
            boost::system::error_code ec;
            stream.socket().shutdown(tcp::socket::shutdown_both, ec);
            co_return;
        }
        beast::ssl_stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), *tls);
        co_await stream.async_handshake(ssl::stream_base::server, asio::use_awaitable);
        co_await Serve(stream);
        beast::get_lowest_layer(stream).close();
    }

    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
            // Detached drops an exception that ends a session, so a client that refuses the
            // certificate ends its own connection and the accept loop carries on.
            asio::co_spawn(io, Session(std::move(socket)), asio::detached);
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(bool tls, bool untrusted)
    : impl_(std::make_unique<Impl>()), tls_(tls) {
    if (tls) {
        const auto& certs = untrusted ? TestCa::Untrusted() : TestCa::Trusted();
        impl_->tls = std::make_unique<ssl::context>(ssl::context::tls_server);
        impl_->tls->use_certificate_chain(asio::buffer(certs.serverCertPem));
        impl_->tls->use_private_key(asio::buffer(certs.serverKeyPem), ssl::context::pem);
    }
    // Port 0 lets the system pick a free port, which is read back after bind, so servers in
    // parallel tests do not collide.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    // Queued before the thread starts, because run() returns at once when there is no work.
    asio::co_spawn(impl_->io, impl_->Accept(), asio::detached);
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: join would wait forever on the accept loop if the io_context were not
    // stopped first.
    impl_->io.stop();
    impl_->thread.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    std::string url = tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:";
    url += std::to_string(port_);
    url += path;
    return url;
}

void LoopbackHttpServer::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(impl_->mutex);
    // Replaces the whole answer for that path, so content type and hang do not carry over from an
    // earlier one.
    impl_->answers[path] = std::move(answer);
}

void LoopbackHttpServer::Set(const std::string& path, int status, std::string body) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    Set(path, std::move(a));
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::size_t LoopbackHttpServer::Count(const std::string& target) const {
    std::lock_guard lock(impl_->mutex);
    std::size_t n = 0;
    for (const auto& r : impl_->requests) n += r.target == target;
    return n;
}

}  // namespace tovrane::test
