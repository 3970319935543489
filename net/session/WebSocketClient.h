#pragma once
// The thin wrapper round the engine's web socket that the connection race and the session share:
// several subscribers per event, cleared all at once. A client's events come from the frame's
// socket poll, on the main thread. Clearing the events during a delivery stops it there, so a
// subscriber that clears them (a race strategy, the session closing) is the last to hear it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebSocket.h"

namespace tovrane {

using engine::WebSocketState;

class WebSocketClient : public std::enable_shared_from_this<WebSocketClient> {
public:
    using OpenHandler = std::function<void(WebSocketClient&)>;
    using TextHandler = std::function<void(WebSocketClient&, const std::string&)>;
    using ClosedHandler = std::function<void(WebSocketClient&, std::uint16_t, const std::string&)>;
    using ErrorHandler = std::function<void(WebSocketClient&, const std::string&)>;

    // The connect and request time limit, the keep-alive interval and the silence limit.
    static constexpr float kTimeLimitSeconds = 6.0f;
    static constexpr float kKeepAliveSeconds = 15.0f;

    // `headers` is accepted and not used.
    WebSocketClient(std::string url, std::vector<std::string> headers = {});
    virtual ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }

    WebSocketState GetState() const;
    void Open();
    // False when there is no socket or it is not open.
    bool Send(std::string_view text);
    bool Send(const std::vector<std::uint8_t>& bytes);
    void StartReceive();
    void Close();
    void CloseSocket() { Close(); }
    void ClearEvents();

    void OnOpen(OpenHandler h) { open_.push_back(std::move(h)); }
    void OnMessage(TextHandler h) { message_.push_back(std::move(h)); }
    void OnBinary(TextHandler h) { binary_.push_back(std::move(h)); }
    void OnClosed(ClosedHandler h) { closed_.push_back(std::move(h)); }
    void OnError(ErrorHandler h) { error_.push_back(std::move(h)); }

private:
    template <class List, class... Args>
    void Raise(List& list, Args&&... args);
    void Bind();

    std::string url_;
    std::unique_ptr<engine::WebSocket> socket_;
    std::vector<OpenHandler> open_;
    std::vector<TextHandler> message_;
    std::vector<TextHandler> binary_;
    std::vector<ClosedHandler> closed_;
    std::vector<ErrorHandler> error_;
    // Bumped by every clear and by destruction; shared, so a delivery in progress that outlives
    // its client (a subscriber dropped it) still reads it safely.
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
};

// One attempt of a race: its position in the race's address list, and an owner-closed event told
// when the session closes it (so the race can tell a deliberate close from a drop).
class IndexedWebSocket : public WebSocketClient {
public:
    using OwnerClosedHandler = std::function<void(IndexedWebSocket&)>;

    IndexedWebSocket(int idx, std::string url, std::vector<std::string> headers = {})
        : WebSocketClient(std::move(url), std::move(headers)), idx(idx) {}

    void OnOwnerClosed(OwnerClosedHandler h) { ownerClosed_.push_back(std::move(h)); }
    // Tells the owner-closed subscribers, forgets them, then closes.
    void CloseByOwner();

    int idx = 0;

private:
    std::vector<OwnerClosedHandler> ownerClosed_;
};

}  // namespace tovrane
