/*
 * Answers HTTP requests from one folder on a single background thread. Start fixes the root, opens
 * the listener and queues the Accept coroutine before it launches the thread that runs the
 * io_context. Accept spawns one Session per connection, and a session passes its request targets
 * through Read to Resolve, which decides what may be served. Sessions share just the root, written
 * before the thread exists, so no lock is needed. Stop ends the loop and joins the thread, and the
 * destructor calls it.
 */
#include "platform/engine/AsioCoroutines.h"  // first: it sets how Asio sees coroutines

#include "server/AssetServer.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tovrane::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace fs = std::filesystem;
using tcp = asio::ip::tcp;

struct AssetServer::Impl {
    asio::io_context io;
    // Built on io, so io has to stay declared above it: it is then constructed first and destroyed
    // last.
    tcp::acceptor acceptor{io};
    // Canonical once Start has set it; the prefix comparison in Resolve relies on that.
    fs::path root;
    std::thread thread;

    std::optional<std::string> Read(std::string_view target) const {
        const auto file = Resolve(root, target);
        if (!file) return std::nullopt;
        return engine::Files::ReadFile(*file);
    }

    // Leaves the loop by break or by an exception: with use_awaitable a failed or timed-out read
    // or write throws, detached drops the exception, and destroying the stream closes the socket.
    asio::awaitable<void> Session(tcp::socket socket) {
        beast::tcp_stream stream(std::move(socket));
        beast::flat_buffer buffer;
        for (;;) {
            // Set anew in each round, so the 30 seconds cover one wait for a request plus its
            // answer, not the whole connection.
            stream.expires_after(std::chrono::seconds(30));
            // A parser serves one message, hence a new one per round; the buffer lives outside the
            // loop because it may already hold the start of the next request.
            http::request_parser<http::empty_body> parser;
            parser.header_limit(16 * 1024);
            co_await http::async_read(stream, buffer, parser, asio::use_awaitable);
            const auto& req = parser.get();
            http::response<http::string_body> res;
            res.version(11);
            res.keep_alive(req.keep_alive());
            res.set(http::field::content_type, "application/octet-stream");
            const bool head = req.method() == http::verb::head;
            if (!head && req.method() != http::verb::get) {
                res.result(http::status::method_not_allowed);
                res.body() = "method not allowed";
            } else if (auto body = Read(std::string_view(req.target().data(), req.target().size()))) {
                res.result(http::status::ok);
                if (!head) res.body() = std::move(*body);
            } else {
                res.result(http::status::not_found);
                res.body() = "not found";
            }
            // Sets Content-Length from the body; on a kept connection the client needs it to find
            // where the answer ends.
            res.prepare_payload();
            co_await http::async_write(stream, res, asio::use_awaitable);
            if (!res.keep_alive()) break;
        }
        boost::system::error_code ec;
        stream.socket().shutdown(tcp::socket::shutdown_both, ec);
    }

    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
            asio::co_spawn(io, Session(std::move(socket)), asio::detached);
        }
    }
};

AssetServer::AssetServer(fs::path root, std::uint16_t port)
    : impl_(std::make_unique<Impl>()), root_(std::move(root)), port_(port) {}

AssetServer::~AssetServer() { Stop(); }

bool AssetServer::Start(std::string& why) {
    std::error_code ec;
    const fs::path root = fs::canonical(root_, ec);
    if (ec || !fs::is_directory(root)) {
        why = "no asset folder " + root_.string();
        return false;
    }
    impl_->root = root;
    boost::system::error_code bec;
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port_);
    impl_->acceptor.open(endpoint.protocol(), bec);
    if (!bec) impl_->acceptor.set_option(tcp::acceptor::reuse_address(true), bec);
    if (!bec) impl_->acceptor.bind(endpoint, bec);
    if (!bec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, bec);
    if (bec) {
        why = "asset port: " + bec.message();
        return false;
    }
    // With port 0 the system picks a free one; Url needs the real number.
    port_ = impl_->acceptor.local_endpoint().port();
    // Queued before the thread starts: run returns at once when the io_context has no work.
    asio::co_spawn(impl_->io, impl_->Accept(), asio::detached);
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
    return true;
}

// Can be called again or without a Start, since only a joinable thread is joined.
void AssetServer::Stop() {
    impl_->io.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string AssetServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::optional<fs::path> AssetServer::Resolve(const fs::path& root, std::string_view target) {
    // Cut before decoding, so an encoded "%3F" stays part of the file name.
    if (const auto q = target.find_first_of("?#"); q != std::string_view::npos) target = target.substr(0, q);
    if (target.empty() || target.front() != '/') return std::nullopt;
    std::string path;
    for (std::size_t i = 1; i < target.size(); ++i) {
        char c = target[i];
        if (c == '%') {
            // Both digits must exist: "/a%4" has size 4 and its '%' at 2, so 2 + 2 >= 4 refuses
            // it, while "/a%41" passes and gives 4 * 16 + 1 = 65, 'A'.
            if (i + 2 >= target.size()) return std::nullopt;
            const auto hex = [](char h) -> int {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                return -1;
            };
            const int hi = hex(target[i + 1]);
            const int lo = hex(target[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding, so "%00" and "%5C" are caught as well.
        if (c == '\0' || c == '\\') return std::nullopt;
        path += c;
    }
    if (path.empty()) return std::nullopt;
    // Compares whole components: "a/../b" is refused, "a..b" is not.
    for (const auto& part : fs::path(path)) {
        if (part == "..") return std::nullopt;
    }
    std::error_code ec;
    // Resolves links, so a link leading out shows its real place to the test below. That test also
    // catches "//etc/x": its path "/etc/x" is absolute and replaces the root when joined, and seen
    // from a root "/data" it becomes "../etc/x".
    const fs::path full = fs::weakly_canonical(root / fs::path(path), ec);
    if (ec) return std::nullopt;
    const auto rel = full.lexically_relative(root);
    if (rel.empty() || rel.native().starts_with("..")) return std::nullopt;
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

}  // namespace tovrane::server
