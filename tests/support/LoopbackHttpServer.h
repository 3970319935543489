#pragma once
// A scripted HTTP(S) server on 127.0.0.1 for web-request tests. It runs on a thread of its own;
// answers are set per path (query included) before or during a test; unknown paths get 404.
// With TLS it serves the test CA's server certificate (tests/support/TestCa.h).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>  // before Asio: its awaitable needs std::exchange
#include <vector>

namespace tovrane::test {

class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        // Reads the request and never answers (time-out tests).
        bool hang = false;
    };
    struct Request {
        std::string method;
        std::string target;
        std::string contentType;
        std::string body;
    };

    // `untrusted`: serve the certificate of the CA no client trusts.
    explicit LoopbackHttpServer(bool tls = false, bool untrusted = false);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https) followed by `path`.
    std::string Url(const std::string& path) const;

    void Set(const std::string& path, Answer answer);
    void Set(const std::string& path, int status, std::string body);
    std::vector<Request> Requests() const;
    std::size_t Count(const std::string& target) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::uint16_t port_ = 0;
    bool tls_ = false;
};

}  // namespace tovrane::test
