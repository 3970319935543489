/*
 * Runs engine::WebSocket against loopback servers, plain, over TLS and through a proxy. Make wires
 * the callbacks so that each event becomes one string in log_, and the tests compare that log with
 * the socket's state and with what the server saw. Nothing happens on its own: the network moves
 * when frames are stepped, so every wait goes through Pump or Heard, except in the test of the
 * quit drain. Trust file and proxy are static settings, which TearDown puts back.
 */
#include "platform/net/WebSocket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/HttpProxy.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackProxy.h"
#include "tests/support/LoopbackWsServer.h"
#include "tests/support/NetPump.h"
#include "tests/support/TestCa.h"

namespace tovrane::test {
namespace {

class WebSocketTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Makes the client accept certificates from the test CA, needed for the servers started
        // with TLS.
        engine::WebSocket::SetExtraTrustFile(TestCa::Trusted().caFile.string());
    }
    void TearDown() override {
        // The callbacks capture this, so the socket goes first. Its connection can outlive it;
        // frames are stepped until none is live, and only then are the shared proxy and trust
        // settings cleared.
        socket_.reset();
        PumpUntil([] { return engine::WebSocket::LiveCount() == 0; }, [this] { Step(0.05f); });
        engine::HttpProxy::Clear();
        engine::WebSocket::SetExtraTrustFile("");
        EngineFixture::TearDown();
    }

    // Creates and wires the socket but does not open it, so limits can be set first. The reference
    // returned is good only until the next Make, which destroys the previous socket.
    engine::WebSocket& Make(const std::string& url) {
        socket_ = std::make_unique<engine::WebSocket>(url);
        socket_->onOpen = [this] { log_.push_back("open"); };
        socket_->onText = [this](const std::string& t) { log_.push_back("text:" + t); };
        socket_->onBinary = [this](const std::string& b) { log_.push_back("binary:" + std::to_string(b.size())); };
        socket_->onClosed = [this](std::uint16_t code, const std::string& r) {
            log_.push_back("closed:" + std::to_string(code) + ":" + r);
        };
        socket_->onError = [this](const std::string&) { log_.push_back("error"); };
        return *socket_;
    }
    // Each turn advances game time by only 1 ms, so waiting for the network uses up little of the
    // sockets' own time limits.
    bool Pump(const std::function<bool()>& done) {
        return PumpUntil(done, [this] { Step(0.001f); });
    }
    // Counts all entries since log_ was last cleared, "open" included: the first message after
    // opening is Heard(2).
    bool Heard(std::size_t n) {
        return Pump([&] { return log_.size() >= n; });
    }

    std::unique_ptr<engine::WebSocket> socket_;
    std::vector<std::string> log_;
};

TEST_F(WebSocketTest, PlainAndSecureCarryTextAndBinaryBothWays) {
    for (bool tls : {false, true}) {
        SCOPED_TRACE(tls);
        log_.clear();
        LoopbackWsServer server(tls);
        // Echoes every frame doubled and keeps its kind, so a reply proves both the payload and
        // the text or binary flag in each direction.
        server.SetResponder([](const LoopbackWsServer::Frame& f) {
            return std::vector<LoopbackWsServer::Reply>{{f.text, f.data + f.data}};
        });
        auto& ws = Make(server.BaseUrl() + "/path/?q=1");
        // A new socket already reports Connecting, before Open is called.
        EXPECT_EQ(ws.State(), engine::WebSocketState::Connecting);
        ws.Open();
        ASSERT_TRUE(Heard(1));
        EXPECT_EQ(log_[0], "open");
        EXPECT_EQ(ws.State(), engine::WebSocketState::Open);
        EXPECT_EQ(server.Targets(), std::vector<std::string>{"/path/?q=1"});
        ws.StartReceiving();
        EXPECT_TRUE(ws.SendText("ab"));
        // The explicit length is needed because the first byte is NUL; as a plain C string this
        // would be empty. Three bytes doubled give the 6 in the log.
        EXPECT_TRUE(ws.SendBinary(std::string("\0\1\2", 3)));
        ASSERT_TRUE(Heard(3));
        EXPECT_EQ(log_[1], "text:abab");
        EXPECT_EQ(log_[2], "binary:6");
        ws.Close();
        EXPECT_EQ(ws.State(), engine::WebSocketState::Closing);
        // Waits for both ends: the socket reports Closed and the server has no connection left.
        ASSERT_TRUE(Pump([&] { return ws.State() == engine::WebSocketState::Closed && server.OpenConnections() == 0; }));
        EXPECT_EQ(log_.size(), 3u);  // nothing told after the owner's close
        EXPECT_FALSE(ws.SendText("late"));
    }
}

TEST_F(WebSocketTest, MessagesSentBeforeTheOwnersCloseReachThePeerAheadOfTheClose) {
    LoopbackWsServer server(false);
    auto& ws = Make(server.BaseUrl() + "/");
    ws.Open();
    ASSERT_TRUE(Heard(1));
    ws.StartReceiving();
    for (const char* text : {"first", "second", "last before quit"}) EXPECT_TRUE(ws.SendText(text));
    // Called with no frame stepped since the sends, so the texts may still be queued; Close has to
    // let them out, in order, before the close itself.
    ws.Close();
    ASSERT_TRUE(Pump([&] { return ws.State() == engine::WebSocketState::Closed && server.OpenConnections() == 0; }));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].data, "first");
    EXPECT_EQ(received[1].data, "second");
    EXPECT_EQ(received[2].data, "last before quit");
}

// The game's last frame has run: only the quit's own drain moves the network.
TEST_F(WebSocketTest, TheQuitDrainSendsWhatWasLeftAndFinishesTheCloseWithoutFrames) {
    LoopbackWsServer server(false);
    auto& ws = Make(server.BaseUrl() + "/");
    ws.Open();
    ASSERT_TRUE(Heard(1));
    ws.StartReceiving();
    EXPECT_TRUE(ws.SendText("offline stamp"));
    ws.Close();
    // No Pump after Close here: this one call must send the queued text and complete the close,
    // with the state already Closed when it returns.
    engine::WebSocket::FinishClosing();
    EXPECT_EQ(ws.State(), engine::WebSocketState::Closed);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].data, "offline stamp");
}

TEST_F(WebSocketTest, FarEndCloseCodeAndReason) {
    LoopbackWsServer server;
    auto& ws = Make(server.BaseUrl());
    ws.Open();
    ASSERT_TRUE(Heard(1));
    ws.StartReceiving();
    server.CloseAll(4003, "kicked");
    ASSERT_TRUE(Heard(2));
    // A close from the far end is reported with its code and reason, unlike the owner's own close,
    // which stays silent.
    EXPECT_EQ(log_[1], "closed:4003:kicked");
    EXPECT_EQ(ws.State(), engine::WebSocketState::Closed);
}

TEST_F(WebSocketTest, KeepAlivePingsHoldAQuietButLiveConnectionOpen) {
    LoopbackWsServer server;
    auto& ws = Make(server.BaseUrl());
    ws.SetPingInterval(5);
    // Shorter than the test's 20 s but longer than the ping interval, so the socket survives only
    // if answers to its pings restart the idle count.
    ws.SetIdleTimeout(8);
    ws.Open();
    ASSERT_TRUE(Heard(1));
    ws.StartReceiving();
    // Pongs count as signs of life: 20 s without a message stays open.
    for (int i = 0; i < 40; ++i) {
        Step(0.5f);
        // The condition is never true, so this runs for the full 20 ms of real time while game
        // time stands still, which gives pongs the chance to arrive between steps.
        PumpUntil([] { return false; }, [this] { Step(0.0f); }, std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ws.State(), engine::WebSocketState::Open);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(WebSocketTest, AnAttemptThatNeverOpensEndsAtTheConnectLimit) {
    LoopbackWsServer server;
    server.HoldHandshakes(true);
    auto& ws = Make(server.BaseUrl());
    ws.SetConnectTimeout(6);
    ws.Open();
    // The server must already hold the handshake before time jumps, so that the limit is tested on
    // a connection that was accepted but never answered.
    ASSERT_TRUE(Pump([&] { return server.HeldHandshakes() == 1; }));
    Step(5.9f);
    EXPECT_EQ(ws.State(), engine::WebSocketState::Connecting);
    // 5.9 s was still under the limit of 6; another 0.2 s makes 6.1 and ends the attempt, told as
    // "error" and not as "closed".
    Step(0.2f);
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(log_[0], "error");
    EXPECT_EQ(ws.State(), engine::WebSocketState::Closed);
}

TEST_F(WebSocketTest, AddressesThatCannotWork) {
    // In turn: a scheme that is not a WebSocket one, user information in the address, and a port
    // where nothing listens. Each must end in the error callback, not in an exception or in
    // silence.
    for (std::string url : {std::string("http://127.0.0.1:1/"), std::string("ws://user@127.0.0.1:1/"),
                            "ws://127.0.0.1:" + std::to_string(LoopbackWsServer::UnusedPort()) + "/"}) {
        SCOPED_TRACE(url);
        log_.clear();
        Make(url).Open();
        ASSERT_TRUE(Heard(1));
        EXPECT_EQ(log_[0], "error");
    }
}

TEST_F(WebSocketTest, ThroughAProxyWithCredentials) {
    LoopbackWsServer server(true);
    server.SetResponder([](const LoopbackWsServer::Frame& f) { return std::vector<LoopbackWsServer::Reply>{{true, f.data}}; });
    LoopbackProxy proxy("tester", "s3cret");
    engine::HttpProxy::Set({"127.0.0.1", proxy.Port(), "tester", "wrong"});
    Make(server.BaseUrl()).Open();
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(log_[0], "error");
    // The proxy itself turned the client away, so the error does not come from the server or from
    // TLS.
    EXPECT_EQ(proxy.Refused(), 1);

    log_.clear();
    engine::HttpProxy::Set({"127.0.0.1", proxy.Port(), "tester", "s3cret"});
    auto& ws = Make(server.BaseUrl());
    ws.Open();
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(log_[0], "open");
    ws.StartReceiving();
    ws.SendText("hi");
    ASSERT_TRUE(Heard(2));
    EXPECT_EQ(log_[1], "text:hi");
    // Only the attempt with the right password got a tunnel, and the proxy was asked for the
    // server's own host and port.
    EXPECT_EQ(proxy.Tunnels(), std::vector<std::string>{"127.0.0.1:" + std::to_string(server.Port())});
}

}  // namespace
}  // namespace tovrane::test
