#pragma once
// The web-socket server on 127.0.0.1: accepts connections (ws://, or wss:// with the configured
// certificate), decodes each frame, hands the message to the router and writes the answers in
// the form the request came in (a text frame for a text frame, an enciphered binary frame for a
// binary one). A frame that does not decode to a JSON object is refused and its connection
// closed; the others go on. Everything runs on one thread: the one that calls Run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace tovrane::server {

class MessageRouter;

class GameServer {
public:
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the store, loads the certificate when one is set, binds and listens. False, with the
    // reason in `why`, when any of it fails.
    bool Start(std::string& why);
    std::uint16_t Port() const;
    // "ws://127.0.0.1:PORT" or "wss://127.0.0.1:PORT".
    std::string Url() const;

    // Serves until Stop.
    void Run();
    // From any thread: closes the listener and every connection; Run returns.
    void Stop();
    // From any thread: sends the timers that are due now (the periodic scan does the same).
    void ScanTimers();

    std::size_t ConnectionCount() const;
    // Handlers are added before Run.
    MessageRouter& Router();

    struct Impl;  // defined in the source only

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tovrane::server
