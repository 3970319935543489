#pragma once
// The HTTP client's process-wide proxy. When one is set, web sockets reach their server through
// it with an HTTP CONNECT tunnel (a non-transparent proxy), sending the credentials as Basic
// proxy authorisation when a user is given. The password never reaches a log line.
#include <cstdint>
#include <optional>
#include <string>

namespace tovrane::engine {

struct ProxySettings {
    std::string host;
    std::uint16_t port = 0;
    std::string user;
    std::string password;
};

class HttpProxy {
public:
    static void Set(ProxySettings settings);
    static void Clear();
    static std::optional<ProxySettings> Get();
};

}  // namespace tovrane::engine
