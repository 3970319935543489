#include "net/session/WebSocketClient.h"

namespace tovrane {

WebSocketClient::WebSocketClient(std::string url, std::vector<std::string>)
    : url_(std::move(url)), socket_(std::make_unique<engine::WebSocket>(url_)) {
    socket_->SetConnectTimeout(kTimeLimitSeconds);
    socket_->SetPingInterval(kKeepAliveSeconds);
    socket_->SetIdleTimeout(kKeepAliveSeconds);
    Bind();
}

WebSocketClient::~WebSocketClient() {
    ++*generation_;
    // The engine socket may still be tearing down after this; it must not call back into us.
    if (socket_) {
        socket_->onOpen = nullptr;
        socket_->onText = nullptr;
        socket_->onBinary = nullptr;
        socket_->onClosed = nullptr;
        socket_->onError = nullptr;
        socket_->Close();
    }
}

void WebSocketClient::Bind() {
    socket_->onOpen = [this] {
        // The open event fires once.
        auto handlers = std::move(open_);
        open_.clear();
        auto generation = generation_;
        const auto gen = *generation;
        for (auto& h : handlers) {
            if (*generation != gen) return;
            h(*this);
        }
    };
    socket_->onText = [this](const std::string& text) { Raise(message_, text); };
    socket_->onBinary = [this](const std::string& bytes) { Raise(binary_, bytes); };
    socket_->onClosed = [this](std::uint16_t code, const std::string& message) { Raise(closed_, code, message); };
    socket_->onError = [this](const std::string& message) { Raise(error_, message); };
}

template <class List, class... Args>
void WebSocketClient::Raise(List& list, Args&&... args) {
    // A copy, because subscribers clear the lists; the generation stops the walk once they do.
    auto handlers = list;
    auto generation = generation_;
    const auto gen = *generation;
    for (auto& h : handlers) {
        if (*generation != gen) return;
        h(*this, args...);
    }
}

WebSocketState WebSocketClient::GetState() const {
    if (!socket_) return WebSocketState::Unknown;
    auto s = socket_->State();
    return s > WebSocketState::Closed ? WebSocketState::Unknown : s;
}

void WebSocketClient::Open() {
    if (socket_) socket_->Open();
}

bool WebSocketClient::Send(std::string_view text) { return socket_ && socket_->SendText(text); }

bool WebSocketClient::Send(const std::vector<std::uint8_t>& bytes) {
    return socket_ && socket_->SendBinary(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WebSocketClient::StartReceive() {
    if (socket_) socket_->StartReceiving();
}

void WebSocketClient::Close() {
    if (!socket_) return;
    socket_->Close();
    ClearEvents();
    socket_.reset();
}

void WebSocketClient::ClearEvents() {
    ++*generation_;
    open_.clear();
    message_.clear();
    binary_.clear();
    closed_.clear();
    error_.clear();
}

void IndexedWebSocket::CloseByOwner() {
    auto handlers = std::move(ownerClosed_);
    ownerClosed_.clear();
    for (auto& h : handlers) h(*this);
    Close();
}

}  // namespace tovrane
