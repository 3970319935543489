#pragma once
// A web-socket server on 127.0.0.1 for network tests: plain ("ws://") or TLS ("wss://", with the
// test CA's certificate, see TestCa.h). It runs on a thread of its own from construction to
// Stop() (the destructor stops it too), listening on a port the system picks.
//
// Tests script it from their own thread; every script call takes effect on the server's thread
// in call order:
//   - what it received: Received(), ReceivedCount(), Accepted() (handshakes completed);
//   - answers: SetResponder(f) gives each received message's replies (f runs on the server's
//     thread); HoldReplies(true) keeps them back until ReleaseReplies(), DropReplies(true)
//     discards them;
//   - pushes: PushText / PushBinary / PushRaw (bytes straight onto the connection, for malformed
//     frames; see RawFrame) to every open connection;
//   - endings: CloseAll(code, reason) (a proper close handshake), DropAll() (the TCP connection
//     cut without a close frame), GoSilent() (stops reading: no answers, no pongs);
//   - handshakes: HoldHandshakes(true) keeps new connections connecting until
//     ReleaseHandshakes(), so a test decides which of several servers opens first (wait for
//     HeldHandshakes() before releasing).
// Waiting is the test's: pump the client's frames until the condition holds (NetPump.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::test {

class LoopbackWsServer {
public:
    struct Frame {
        int connection = 0;  // 1 for the first accepted connection, and so on
        bool text = true;
        std::string data;
    };
    struct Reply {
        bool text = true;
        std::string data;
    };
    using Responder = std::function<std::vector<Reply>(const Frame&)>;

    explicit LoopbackWsServer(bool tls = false);
    ~LoopbackWsServer();
    LoopbackWsServer(const LoopbackWsServer&) = delete;
    LoopbackWsServer& operator=(const LoopbackWsServer&) = delete;

    void Stop();

    std::uint16_t Port() const;
    bool IsTls() const;
    // "ws://127.0.0.1:<port>" or "wss://…", without a path.
    std::string BaseUrl() const;

    void SetResponder(Responder responder);
    void HoldReplies(bool hold);
    void ReleaseReplies();
    void DropReplies(bool drop);

    void PushText(std::string text);
    void PushBinary(std::string bytes);
    void PushRaw(std::string bytes);

    void CloseAll(std::uint16_t code, std::string reason = {});
    void DropAll();
    void GoSilent();

    void HoldHandshakes(bool hold);
    // Completes the held handshakes and stops holding.
    void ReleaseHandshakes();
    // Connections whose handshake request arrived and is being held.
    int HeldHandshakes() const;

    std::vector<Frame> Received() const;
    std::size_t ReceivedCount() const;
    int Accepted() const;
    // TCP connections that reached the server (a held handshake counts, a refused TLS one too).
    int TcpConnections() const;
    // Connections whose web socket is open on the server's side now.
    int OpenConnections() const;
    // The request targets of the accepted handshakes ("/8006/"), in order.
    std::vector<std::string> Targets() const;

    // One unmasked server frame of any opcode and payload (fin set unless told otherwise), for
    // feeding the client frames of each form, or malformed ones (a reserved opcode, a masked
    // server frame, reserved bits).
    static std::string RawFrame(std::uint8_t opcode, std::string_view payload, bool fin = true, bool masked = false,
                                std::uint8_t reservedBits = 0);
    // A port on 127.0.0.1 with nothing listening (connections to it are refused).
    static std::uint16_t UnusedPort();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace tovrane::test
