#pragma once
// An HTTP CONNECT proxy on 127.0.0.1 for tests of the clients' proxy path: it answers a CONNECT to
// a 127.0.0.1 address with 200 and then relays bytes both ways; with credentials set, a request
// without the matching Basic proxy authorisation gets 407. Runs on its own thread until
// destruction.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovrane::test {

class LoopbackProxy {
public:
    // Empty user: no authorisation asked.
    explicit LoopbackProxy(std::string user = {}, std::string password = {});
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    std::uint16_t Port() const;
    // The targets of the CONNECT requests it tunnelled ("127.0.0.1:port").
    std::vector<std::string> Tunnels() const;
    int Refused() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace tovrane::test
