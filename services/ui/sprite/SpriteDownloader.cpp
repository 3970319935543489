/*
 * Turns a picture address into a shared sprite by way of a coroutine. DownloadSprite answers from
 * the cache, joins a download under way or starts one; an address's entry in waitingCallbacks_ is
 * both its list of callers and the mark that it is in flight. Download fetches, decodes and wraps
 * the picture and passes it to Succeed, while its other exits run Fail through the guard.
 */
#include "services/ui/sprite/SpriteDownloader.h"

#include <exception>
#include <utility>

#include "framework/time/CoroutineMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebRequest.h"
#include "platform/image/ImageDecoder.h"

namespace tovrane {

namespace {

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Frees the address when the routine ends without an answer (its manager destroyed at a restart).
struct PendingGuard {
    std::function<void()> onAbandon;
    ~PendingGuard() {
        if (onAbandon) onAbandon();
    }
};

}  // namespace

void SpriteDownloader::DownloadSprite(const std::string& url, Callback callback, bool isCache) {
    if (!callback) return;
    if (const auto cached = spriteCache_.find(url); cached != spriteCache_.end()) {
        callback(cached->second);
        return;
    }
    if (const auto waiting = waitingCallbacks_.find(url); waiting != waitingCallbacks_.end()) {
        waiting->second.push_back(std::move(callback));
        return;
    }
    // Checked before the entry is made: with no routine to remove it, the address would count as
    // downloading and later requests would only queue up.
    CoroutineMgr* routines = CoroutineMgr::Instance();
    if (routines == nullptr) {
        engine::LogSink::Error("[HttpMgr] DownloadSprite() error : no routine manager (quitting)");
        return;
    }
    // The entry must exist before the routine starts, since Succeed and Fail both work by finding
    // it.
    waitingCallbacks_[url].push_back(std::move(callback));
    routines->StartRoutine(Download(url, isCache));
}

engine::Routine SpriteDownloader::Download(std::string url, bool isCache) {
    // Stands ahead of the first exit, so each co_return below, or the destruction of the suspended
    // routine, releases the address.
    PendingGuard guard{[this, url] { Fail(url); }};
    std::shared_ptr<engine::WebRequest> request;
    try {
        if (!IsWebAddress(url)) throw std::invalid_argument("not an http(s) address");
        request = engine::WebRequest::Get(url);
        request->timeout = kTimeoutSeconds;
        request->SendWebRequest();
    } catch (const std::exception& e) {
        std::string line = "[HttpMgr] DownloadSprite() error : ";
        line.append(e.what());
        engine::LogSink::Error(line);
        co_return;
    }
    co_await request;

    std::string error;
    if (request->isNetworkError() || request->isHttpError()) {
        // A failed response without an error text is logged by its status, such as "HTTP 404".
        error = request->error().empty() ? "HTTP " + std::to_string(request->responseCode()) : request->error();
    } else if (request->text().size() > kMaxBodyBytes) {
        error = "picture larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    }
    std::shared_ptr<engine::Texture> texture;
    // An oversized body never reaches the decoder. The texture stays null for a failed request, a
    // refused size and a failed decode alike, so one test covers all three.
    if (error.empty()) texture = image::DecodeRgba(request->text(), url, &error);
    if (!texture) {
        std::string line = "[HttpMgr] DownloadSprite() 下载图片失败， WWW.Error:";
        line.append(error);
        engine::LogSink::Error(line);
        co_return;
    }
    auto sprite = std::make_shared<RemoteSprite>();
    sprite->texture = texture;
    sprite->width = static_cast<float>(texture->width);
    sprite->height = static_cast<float>(texture->height);
    sprite->sprite = std::make_shared<engine::Sprite>();
    sprite->sprite->name = url;
    // Size in units, not pixels: 512 x 256 pixels at 100 per unit make 5.12 x 2.56.
    sprite->sprite->size = {sprite->width / sprite->pixelsPerUnit, sprite->height / sprite->pixelsPerUnit};
    // Disarmed before the callbacks run: one of them may request an uncached address again, and
    // the guard would otherwise erase that new entry when this routine ends.
    guard.onAbandon = nullptr;
    Succeed(url, isCache, sprite);
}

void SpriteDownloader::Succeed(const std::string& url, bool isCache, const RemoteSpritePtr& sprite) {
    auto waiting = waitingCallbacks_.find(url);
    std::vector<Callback> callbacks;
    if (waiting != waitingCallbacks_.end()) {
        // Taken out of the map first, so a callback that calls DownloadSprite cannot change the
        // list being walked.
        callbacks = std::move(waiting->second);
        waitingCallbacks_.erase(waiting);
    }
    // Kept before the callbacks run, so one that asks again is answered from the cache.
    if (isCache && !spriteCache_.contains(url)) spriteCache_.emplace(url, sprite);
    for (const Callback& callback : callbacks) {
        // Caught one by one, so a throwing callback does not keep the sprite from those after it.
        try {
            callback(sprite);
        } catch (const std::exception& e) {
            std::string line = "[HttpMgr] DownloadSprite() callback error : ";
            line.append(e.what());
            engine::LogSink::Error(line);
        }
    }
}

void SpriteDownloader::Fail(const std::string& url) { waitingCallbacks_.erase(url); }

}  // namespace tovrane
