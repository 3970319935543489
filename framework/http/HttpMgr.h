#pragma once
// The app's HTTP client: a GET or a one-field form POST with a time-out, reported in a later frame
// as (error flag, body), and texture downloads with a cache for the manager's lifetime. The
// requests are routines of the manager's scene object: destroying it (a restart) stops them
// without calling back. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Routine.h"

namespace tovrane {

namespace engine {
class WebRequest;
}

// The answer's body, valid only while the callback runs: copy what is needed there.
class HttpBody {
public:
    explicit HttpBody(const engine::WebRequest& request) : request_(request) {}
    const std::string& text() const;
    std::vector<std::uint8_t> data() const;

private:
    const engine::WebRequest& request_;
};

class HttpMgr : public BaseMonoMgr<HttpMgr> {
public:
    using Callback = std::function<void(bool isError, const HttpBody& body)>;
    using TextureCallback = std::function<void(const std::shared_ptr<engine::Texture>& texture)>;
    static constexpr int kTextureTimeoutSeconds = 5;

    // `params` become the JSON value of the one form field (empty name) of a POST.
    void Send(const std::string& url, Callback callBack, int timeout, bool isPost,
              const std::optional<std::map<std::string, std::string>>& params);
    void DownTexture(const std::string& url, TextureCallback callback, bool isCache);

    std::size_t CachedTextureCount() const { return textureCache_.size(); }

private:
    engine::Routine RequestRoutine(std::shared_ptr<engine::WebRequest> webReq, Callback callBack);
    engine::Routine TextureRoutine(std::string webUrl, TextureCallback callback, bool isCache);

    std::map<std::string, std::shared_ptr<engine::Texture>> textureCache_;
};

}  // namespace tovrane
