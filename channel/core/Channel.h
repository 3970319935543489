#pragma once
// The static holder of the one current channel and of the "[Channel]" root object that carries its
// receiver. Game code reaches the phone through Channel::Current() (mostly via the channel manager).
#include <atomic>
#include <memory>
#include <string>

#include "channel/core/ChannelTypes.h"

namespace tovrane::engine {
class GameObject;
}

namespace tovrane::channel {

class BaseChannel;
class ChannelCallBackApi;

class Channel {
public:
    static void PreInit() {}
    // Main thread, once per start. Null picks the default, the Android channel.
    static void Init(std::shared_ptr<BaseChannel> channel);
    static void Dispose();

    // Null before Init and after Dispose. Readable from any thread (the receiver asks it).
    static BaseChannel* Current() { return current_.load(std::memory_order_acquire); }
    static const std::string& ChannelName();
    static ChannelCallBackApi* CallBackApi();
    static engine::GameObject* Root();
    static tovrane::channel::NetMode NetMode() { return netMode_; }
    static bool IsRelease() { return isRelease_; }

    static constexpr const char* kRootName = "[Channel]";
    // Circles to draw before the in-game log viewer opens.
    static constexpr int kDebugLogViewerCircles = 10;
    static constexpr int kReleaseLogViewerCircles = 50;

private:
    // Defined where BaseChannel is complete, so this header needs only its name.
    static std::shared_ptr<BaseChannel> owned_;
    static inline std::atomic<BaseChannel*> current_{nullptr};
    static inline tovrane::channel::NetMode netMode_ = tovrane::channel::NetMode::LocalDebug;
    static inline bool isRelease_ = false;
};

}  // namespace tovrane::channel
