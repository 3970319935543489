/*
 * Runs each request as a coroutine: the public call builds or starts it, the routine waits for the
 * answer, sorts success from failure and calls back. Textures pass through textureCache_, which is
 * read before a download starts and filled after one succeeds.
 */
#include "framework/http/HttpMgr.h"

#include <exception>
#include <utility>

#include "framework/util/JsonUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebRequest.h"

namespace tovrane {

namespace {
constexpr const char* kTag = "[HttpMgr]";

void LogError(std::string line) {
    std::string text = kTag;
    text.append(line);
    engine::LogSink::Error(text);
}
}  // namespace

const std::string& HttpBody::text() const { return request_.text(); }
std::vector<std::uint8_t> HttpBody::data() const { return request_.data(); }

void HttpMgr::Send(const std::string& url, Callback callBack, int timeout, bool isPost,
                   const std::optional<std::map<std::string, std::string>>& params) {
    // Without a callback no request is sent at all, not even a POST.
    if (!callBack) return;
    std::shared_ptr<engine::WebRequest> request;
    if (isPost) {
        // Absent params send an empty field value, while an empty map is still passed through
        // ToJson.
        std::string json = params ? JsonUtil::ToJson(*params) : std::string();
        request = engine::WebRequest::PostForm(url, {{std::string(), std::move(json)}});
    } else {
        request = engine::WebRequest::Get(url);
    }
    request->timeout = timeout;
    StartCoroutine(RequestRoutine(std::move(request), std::move(callBack)));
}

// Both parameters are taken by value because the coroutine outlives the Send call that started it.
engine::Routine HttpMgr::RequestRoutine(std::shared_ptr<engine::WebRequest> webReq, Callback callBack) {
    webReq->SendWebRequest();
    co_await webReq;
    bool isError = false;
    // Only 200 passes: a 204, for example, is reported as an error too.
    if (webReq->isNetworkError() || webReq->isHttpError() || webReq->responseCode() != 200) {
        isError = true;
        std::string line = webReq->url();
        line.append(" Error: ").append(webReq->error());
        line.append(" Code: ").append(std::to_string(webReq->responseCode()));
        line.append(" Text: ").append(webReq->text());
        // A 200 answer whose whole body is "error" also counts as a failure; the callback still
        // gets that body.
        LogError(std::move(line));
    } else if (webReq->text() == "error") {
        isError = true;
        LogError("请求失败");
    }
    // A std::exception thrown by the callback is logged here and does not leave the routine.
    try {
        callBack(isError, HttpBody(*webReq));
    } catch (const std::exception& e) {
        std::string line = " callback error: ";
        line.append(e.what());
        LogError(std::move(line));
    }
}

void HttpMgr::DownTexture(const std::string& url, TextureCallback callback, bool isCache) {
    if (!callback) return;
    // A hit calls back at once, before DownTexture returns, and whatever isCache says; that flag
    // only decides whether a new download is stored.
    if (auto cached = textureCache_.find(url); cached != textureCache_.end()) {
        callback(cached->second);
        return;
    }
    StartCoroutine(TextureRoutine(url, std::move(callback), isCache));
}

engine::Routine HttpMgr::TextureRoutine(std::string webUrl, TextureCallback callback, bool isCache) {
    auto uwr = engine::WebRequest::GetTexture(webUrl);
    uwr->timeout = kTextureTimeoutSeconds;
    uwr->SendWebRequest();
    co_await uwr;
    if (uwr->isNetworkError() || uwr->isHttpError() || !uwr->texture()) {
        LogError(uwr->error());
        // Failures reach the callback as null and are not cached, so the next call for this
        // address downloads again.
        callback(nullptr);
        co_return;
    }
    auto texture = uwr->texture();
    callback(texture);
    // Two downloads of one address may overlap; the first one stored stays in the cache.
    if (isCache && !textureCache_.contains(webUrl)) textureCache_.emplace(webUrl, texture);
}

}  // namespace tovrane
