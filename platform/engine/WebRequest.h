#pragma once
// The engine's web requests: GET, a URL-encoded form POST and a texture GET, over "http://" and
// "https://" (TLS always verifies the chain and the host name). Each request runs on a worker
// thread of its own; the engine's frame loop ticks the request as an AsyncOperation and hands the
// outcome over on the main thread, so everything a caller reads or is called with is the main
// thread's. The time-out is one of no progress, measured on the engine's real time, so tests drive
// it with frames.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>  // before Asio in the source: its awaitable needs std::exchange
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Rendering.h"

namespace tovrane::engine {

class WebRequest : public AsyncOperation {
public:
    enum class Kind { Get, PostForm, Texture };
    // Bodies past this are cut off as a failure, counted as they arrive whatever the peer states:
    // no answer of ours is near it.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // Fields are URL-encoded in order into an "application/x-www-form-urlencoded" body.
    static std::shared_ptr<WebRequest> PostForm(std::string url,
                                                std::vector<std::pair<std::string, std::string>> fields);
    // A GET whose body must be a PNG or JPEG picture; its size and bytes become `texture()`.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    explicit WebRequest(Kind kind, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Whole seconds of engine real time without a byte received (a slow link that keeps sending
    // is never cut off); 0 (the default) waits for ever. Set before sending.
    int timeout = 0;

    // Starts the worker and tracks the request in the current engine. Once only.
    void SendWebRequest();
    // Stops the request; it completes in the next frame as a network error "Request aborted".
    void Abort();

    const std::string& url() const { return url_; }
    Kind kind() const { return kind_; }
    // Set once the request is done.
    bool isNetworkError() const { return networkError_; }
    bool isHttpError() const { return httpError_; }
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    const std::string& text() const { return body_; }
    std::vector<std::uint8_t> data() const { return {body_.begin(), body_.end()}; }
    // The decoded picture of a texture request that succeeded; null otherwise.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The body as sent (form requests).
    const std::string& uploadBody() const { return upload_; }
    // Bytes received from the peer (head included) as of the last frame.
    std::size_t downloadedBytes() const { return received_; }

    // The kind and stated size of a PNG or JPEG picture, read as their decoders will read them
    // (the PNG header chunk; the first JPEG frame header, markers walked as the JPEG library
    // walks them); none for anything else or a header those decoders refuse.
    struct PictureHeader {
        bool png = false;
        int width = 0;
        int height = 0;
    };
    static std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);
    // Reads the size of a PNG or JPEG picture; none for anything else.
    static std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name);
    static std::string UrlEncode(std::string_view text);

    // A PEM file of further trusted roots (a test CA); empty for the system's roots only.
    static void SetExtraTrustFile(std::string path);
    // Requests whose worker has not ended (leak checks in tests).
    static std::size_t LiveCount();

    struct Shared;

protected:
    void Tick() override;

private:
    void Finish();

    Kind kind_;
    std::string url_;
    std::string upload_;
    bool sent_ = false;
    double lastProgressAt_ = 0;
    std::size_t received_ = 0;
    std::shared_ptr<Shared> shared_;
    bool networkError_ = false;
    bool httpError_ = false;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace tovrane::engine
