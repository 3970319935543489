#pragma once
// Pictures from the web as sprites for the UI: one download per address at a time, shared by every
// caller asking for it meanwhile, and optionally kept for the rest of the run. Main thread only.
//
// A download gives up after kTimeoutSeconds of real time without a byte, so a stalled server
// cannot hold an address for ever. An address that is not http(s), a body over kMaxBodyBytes and
// bytes that do not decode are failed downloads: logged, the waiting callbacks dropped uncalled,
// the address free for a later request.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/SimpleSingleton.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Routine.h"

namespace tovrane {

// A sprite over a whole downloaded texture: rectangle (0, 0, width, height), pivot at its centre,
// 100 pixels per unit.
struct RemoteSprite {
    static constexpr float kPixelsPerUnit = 100.0f;

    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Sprite> sprite;
    float x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    float pixelsPerUnit = kPixelsPerUnit;
};
using RemoteSpritePtr = std::shared_ptr<const RemoteSprite>;

class SpriteDownloader : public SimpleSingleton<SpriteDownloader> {
public:
    using Callback = std::function<void(const RemoteSpritePtr&)>;

    static constexpr int kTimeoutSeconds = 5;
    static constexpr std::size_t kMaxBodyBytes = std::size_t{8} << 20;

    // Returns at once. A cached address calls back inside this call; otherwise the callback runs
    // on the main thread in a later frame when the download ends. The first request of a download
    // decides whether its sprite is kept. A request without a callback does nothing.
    void DownloadSprite(const std::string& url, Callback callback, bool isCache);

    bool IsCached(const std::string& url) const { return spriteCache_.contains(url); }
    bool IsDownloading(const std::string& url) const { return waitingCallbacks_.contains(url); }

private:
    friend class SimpleSingleton<SpriteDownloader>;
    SpriteDownloader() = default;

    engine::Routine Download(std::string url, bool isCache);
    void Succeed(const std::string& url, bool isCache, const RemoteSpritePtr& sprite);
    void Fail(const std::string& url);

    std::map<std::string, RemoteSpritePtr, std::less<>> spriteCache_;
    std::map<std::string, std::vector<Callback>, std::less<>> waitingCallbacks_;
};

}  // namespace tovrane
