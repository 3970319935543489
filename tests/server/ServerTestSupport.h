/*
 * Runs a real game server inside the test process and talks to it over loopback sockets. The first
 * Server, Connect or LoggedIn call of a ServerTest copies the options into a RunningServer, so
 * they have to be set before it; the clock can be moved later, as the server asks for it through a
 * callback. BasicClient connects in its constructor and handles incoming data only while one of
 * its read calls runs, so pushed messages wait in order until the test reads them.
 */
#pragma once
// A game server on its own thread for one test, its clock driven by the test, and a small
// Beast web-socket client that reads with a deadline.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include "framework/launch/AppSetting.h"
#include "net/protocol/ProtoFrames.h"
#include "server/GameServer.h"
#include "server/MessageRouter.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::server::test {

using nlohmann::json;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X in place, which is why the pattern is a writable string and
        // is kept as the path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrane-server-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temp folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The server of one test; Restart keeps its data folder.
class RunningServer {
public:
    explicit RunningServer(ServerOptions options) : options_(std::move(options)) { Launch(); }
    ~RunningServer() { Halt(); }

    // Existing clients lose their connection with the old server and have to be made anew.
    void Restart() {
        Halt();
        Launch();
    }
    std::uint16_t port() const { return server_->Port(); }
    GameServer& server() { return *server_; }

private:
    void Launch() {
        server_ = std::make_unique<GameServer>(options_);
        std::string why;
        // Start comes before the thread, so a failure is thrown to the test with its reason, and
        // the port can be asked for as soon as Launch returns.
        if (!server_->Start(why)) throw std::runtime_error(std::string("server did not start: ").append(why));
        thread_ = std::thread([this] { server_->Run(); });
    }
    void Halt() {
        if (!server_) return;
        // The order matters: Stop lets Run return, join waits for that, and only then is the
        // server destroyed.
        server_->Stop();
        thread_.join();
        server_.reset();
    }
    ServerOptions options_;
    std::unique_ptr<GameServer> server_;
    std::thread thread_;
};

enum class FrameKind { Text, Binary };

// A client of the server: text frames, or the enciphered binary frames the game sends on ws://.
template <class Stream>
class BasicClient {
public:
    // Chooses the constructor: a plain TCP stream can use either kind of frame, while any other
    // stream needs a TLS context and sends text.
    static constexpr bool kSecure = !std::is_same_v<Stream, beast::tcp_stream>;

    explicit BasicClient(std::uint16_t port, FrameKind kind = FrameKind::Text, asio::ssl::context* ssl = nullptr)
        requires(!kSecure)
        : ws_(ioc_), kind_(kind) {
        (void)ssl;
        Connect(port);
    }
    BasicClient(std::uint16_t port, asio::ssl::context& ssl) requires(kSecure) : ws_(ioc_, ssl), kind_(FrameKind::Text) {
        Connect(port);
    }

    void Send(const json& message) {
        const std::string text = message.dump();
        if (kind_ == FrameKind::Text) return SendRaw(text, false);
        // The message type is handed over beside the text. If enciphering fails, nothing is sent.
        auto bytes = ProtoFrames::EncryptText(message.value("type", std::string()), text);
        ASSERT_TRUE(bytes.has_value());
        SendRaw(std::string(bytes->begin(), bytes->end()), true);
    }

    // False when the connection is already gone (the server may close a client that does not read).
    bool TrySend(const json& message) {
        // Text is sent whatever kind_ says, and a write error becomes the result instead of a test
        // failure.
        ws_.binary(false);
        beast::error_code ec;
        ws_.write(asio::buffer(message.dump()), ec);
        return !ec;
    }

    void SendRaw(const std::string& bytes, bool binary) {
        ws_.binary(binary);
        beast::error_code ec;
        ws_.write(asio::buffer(bytes), ec);
        ASSERT_FALSE(ec) << ec.message();
    }

    // The next message, or none when nothing came before the deadline or the connection ended.
    std::optional<json> Read(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        auto frame = ReadFrame(deadline);
        if (!frame) return std::nullopt;
        std::optional<std::string> text = frame->text;
        // The frame decides how it is decoded, not kind_. Bytes that cannot be deciphered or are
        // not JSON also give none, so an empty result does not prove silence.
        if (frame->binary) {
            text = ProtoFrames::DecodeBinary(
                ByteSpan(reinterpret_cast<const std::uint8_t*>(frame->text.data()), frame->text.size()));
        }
        if (!text) return std::nullopt;
        json message = json::parse(*text, nullptr, false);
        if (message.is_discarded()) return std::nullopt;
        return message;
    }

    struct Frame {
        std::string text;
        bool binary;
    };
    std::optional<Frame> ReadFrame(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        beast::flat_buffer buffer;
        bool done = false;
        beast::error_code result;
        // The handler writes to this call's locals by reference, so ReadFrame must not return
        // while the read is still pending.
        ws_.async_read(buffer, [&](beast::error_code ec, std::size_t) {
            done = true;
            result = ec;
        });
        // After an earlier run the context counts as stopped, and run_for would return at once
        // without this.
        ioc_.restart();
        ioc_.run_for(deadline);
        if (!done) {
            // On a timeout the read is cancelled and the context run until its handler has been
            // called; otherwise it could later write to locals that are gone.
            beast::get_lowest_layer(ws_).cancel();
            ioc_.restart();
            ioc_.run();
            return std::nullopt;
        }
        lastError_ = result;
        if (result) return std::nullopt;
        return Frame{beast::buffers_to_string(buffer.data()), ws_.got_binary()};
    }

    // Sends and returns the next message.
    json Call(const json& request) {
        // The next message may be a push rather than the answer. Where a push comes first, use
        // Send and Read.
        Send(request);
        auto reply = Read();
        EXPECT_TRUE(reply.has_value()) << "no answer to " << request.dump();
        return reply.value_or(json());
    }

    // True when the server ends the connection before the deadline.
    bool WaitClosed(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            // Messages already on their way are read and dropped first, because the end of the
            // connection shows only after them. Each round gets just the time that is left.
            auto frame = ReadFrame(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
            // A timeout does not set lastError_, so after successful reads it yields false here,
            // while a closed connection yields true.
            if (!frame) return static_cast<bool>(lastError_);
        }
        return false;
    }

private:
    void Connect(std::uint16_t port) {
        asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
        beast::get_lowest_layer(ws_).connect(endpoint);
        // The layers are opened from the bottom up: TCP, then TLS where there is one, then the web
        // socket. Each call throws on failure.
        if constexpr (kSecure) ws_.next_layer().handshake(asio::ssl::stream_base::client);
        ws_.handshake("127.0.0.1", "/8056/");
    }

    // Declared before ws_, which is built on it and has to be destroyed first.
    asio::io_context ioc_;
    websocket::stream<Stream> ws_;
    FrameKind kind_;
    beast::error_code lastError_;
};

using Client = BasicClient<beast::tcp_stream>;
using SecureClient = BasicClient<beast::ssl_stream<beast::tcp_stream>>;

// One server per test on a fresh data folder, its clock at a fixed second the test moves.
class ServerTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

    ServerTest() {
        AppSetting::PackageId = "com.ostravane.tovrane";
        options.dataDir = data.path();
        options.timerScanSeconds = 0;
        // Called by the server while the test changes the value from its own thread, which is why
        // `now` is atomic.
        options.clock = [this] { return now.load(); };
    }

    RunningServer& Server() {
        if (!running) running = std::make_unique<RunningServer>(options);
        return *running;
    }
    std::unique_ptr<Client> Connect(FrameKind kind = FrameKind::Text) {
        return std::make_unique<Client>(Server().port(), kind);
    }

    static json Login(std::string_view device, std::optional<std::string> uid = std::nullopt, bool relogin = false) {
        // The device name fills both ids, so logging in again with the same name reaches the same
        // player.
        json crypt = {{"aid", std::string(device)}, {"umid", std::string(device)}};
        if (uid) crypt["uid"] = *uid;
        json data = {{"ver", "1.1.0"},
                     {"pg", "com.ostravane.tovrane"},
                     {"ver_code", 100},
                     {"info", {{"lang", "en"}, {"tz", 0}}},
                     {"crypt_info", crypt},
                     {"game_settings", true},
                     {"extra_fields", {"invite_wakeup", "invite", "redeem_spec_coin_history"}}};
        if (relogin) data["relogin"] = true;
        return {{"type", "C2S_reg_login"}, {"id", 1}, {"data", data}};
    }
    static json Message(std::string_view type, json data = nullptr, std::int64_t id = 0) {
        json m = {{"type", std::string(type)}};
        // An id of 0 means none, and null data leaves the key out; pass json::object() to send an
        // empty `data`.
        if (id != 0) m["id"] = id;
        if (!data.is_null()) m["data"] = std::move(data);
        return m;
    }
    // A logged-in client of that device.
    std::unique_ptr<Client> LoggedIn(std::string_view device, json* answer = nullptr) {
        // Each call opens a new connection, so one device can have several at once. `answer`
        // receives the whole login reply, from which tests take the uid or configuration.
        auto client = Connect();
        json reply = client->Call(Login(device));
        EXPECT_EQ(reply.value("err", ""), "") << reply.dump();
        if (answer) *answer = reply;
        return client;
    }

    tovrane::test::ScopedTestAesKey key;
    TempDir data;
    ServerOptions options;
    std::atomic<std::int64_t> now{kStart};
    // Declared last so that it is destroyed first: the server's thread is joined while the clock,
    // the data folder and the key still exist.
    std::unique_ptr<RunningServer> running;
};

}  // namespace tovrane::server::test
