#pragma once
// The engine's web-socket client ("ws://" and "wss://", RFC 6455 over Boost.Beast). All sockets
// share one Asio io_context that is polled on the main thread once a frame (`WebSocketDriver`);
// completion handlers only record what happened, and the frame's poll hands it to the callbacks,
// so every callback runs on the main thread inside the frame loop.
//
// Time limits (connect, keep-alive ping, silence) run on the engine's real time, so tests drive
// them by stepping frames. TLS always verifies the peer's chain and host name; extra trusted
// roots (a test CA) come from `SetExtraTrustFile`.
//
// Events: open once; text and binary messages; closed (code, reason) when the far end closes, the
// connection drops (1006) or falls silent; error (text) when an attempt fails before it opened or
// a write fails. Nothing is told after the owner's own Close.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tovrane::engine {

enum class WebSocketState : std::uint8_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3, Unknown = 4 };

class WebSocket {
public:
    static constexpr std::uint16_t kNormalClosure = 1000;
    static constexpr std::uint16_t kAbnormalClosure = 1006;
    // Largest message taken from the far end; longer ones end the connection.
    static constexpr std::size_t kMaxMessageBytes = 4u << 20;

    explicit WebSocket(std::string url);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    const std::string& Url() const { return url_; }
    WebSocketState State() const;

    // Seconds of engine real time; 0 turns the limit off. Set before Open / StartReceiving.
    void SetConnectTimeout(float seconds);
    void SetPingInterval(float seconds);
    void SetIdleTimeout(float seconds);

    void Open();
    // Reads messages and starts the keep-alive pings and the silence limit.
    void StartReceiving();
    // False when the socket is not open (nothing is queued then).
    bool SendText(std::string_view text);
    bool SendBinary(std::string_view bytes);
    // Sends the close frame when open and stops at once when still connecting; no further events.
    void Close(std::uint16_t code = kNormalClosure, std::string_view reason = {});

    std::function<void()> onOpen;
    std::function<void(const std::string&)> onText;
    std::function<void(const std::string&)> onBinary;
    std::function<void(std::uint16_t, const std::string&)> onClosed;
    std::function<void(const std::string&)> onError;

    // Sockets not yet closed: connecting, open or closing (leak checks in tests).
    static std::size_t LiveCount();
    // The frame's step: run ready network completions, apply the time limits, tell the events.
    static void PollAll();
    // At quit, after the frame loop has ended: runs the network until every socket whose owner
    // closed it has sent what it had and finished its close, for at most the close grace.
    static void FinishClosing();
    // Runs network completions for at most `wait` without telling any event (a test waiting on a
    // peer between frames).
    static void RunFor(std::chrono::milliseconds wait);
    // A PEM file of further trusted root certificates; empty for the system's roots only.
    static void SetExtraTrustFile(std::string path);

    struct Impl;

private:
    std::string url_;
    std::shared_ptr<Impl> impl_;
};

}  // namespace tovrane::engine
