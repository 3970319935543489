#include "channel/core/Channel.h"

#include "channel/core/AndroidChannel.h"
#include "channel/core/BaseChannel.h"
#include "channel/core/ChannelCallBackApi.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/LauncherComponents.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::channel {

std::shared_ptr<BaseChannel> Channel::owned_;

void Channel::Init(std::shared_ptr<BaseChannel> channel) {
    static const engine::RegisterReset reset("Channel", &Channel::Dispose);
    Dispose();
    LogUtil::Log("[Channel]Init");
    // A second start replaces the first root, so only one receiver answers "[Channel]".
    if (auto* old = FrameRoot::channelRoot.Get()) engine::Object::DestroyImmediate(old);
    engine::GameObject* root = FrameRoot::CreateRoot(kRootName);
    FrameRoot::channelRoot = root;

    if (!channel) channel = std::make_shared<AndroidChannel>();
    owned_ = std::move(channel);
    current_.store(owned_.get(), std::memory_order_release);
    owned_->Init(root);

    netMode_ = owned_->IsDebug() ? NetMode::LocalDebug : NetMode::NetRelease;
    // The loading window's and the watermark's test mark read the framework's copy.
    CurrentChannel::Type = netMode_;
    isRelease_ = owned_->BuildType() == BuildType::Release;
    // A release build hides the log viewer behind a longer gesture. The launcher made the viewer
    // before the channel started, so the live one is told as well.
    LauncherSetting::LogViewerCircleCount = isRelease_ ? kReleaseLogViewerCircles : kDebugLogViewerCircles;
    if (auto* launcher = EngineLauncher::Instance())
        if (auto* viewer = launcher->logViewer.Get()) viewer->circleCount = LauncherSetting::LogViewerCircleCount;
    AppSetting::IsDebugChannel = owned_->IsDebug();
}

void Channel::Dispose() {
    current_.store(nullptr, std::memory_order_release);
    owned_.reset();
    netMode_ = NetMode::LocalDebug;
    CurrentChannel::Type = NetMode::LocalDebug;
}

const std::string& Channel::ChannelName() {
    static const std::string none;
    BaseChannel* current = Current();
    return current ? current->ChannelName() : none;
}

ChannelCallBackApi* Channel::CallBackApi() {
    BaseChannel* current = Current();
    return current ? current->CallBackApi() : nullptr;
}

engine::GameObject* Channel::Root() { return FrameRoot::channelRoot.Get(); }

}  // namespace tovrane::channel
