/*
 * Prepares and cleans up the process-wide objects that channel tests touch: dispatcher, messenger,
 * reachability and settings. Listeners are added before the channel starts, so messages from its
 * start are recorded too. Deliveries pile up in delivered_ until a test clears it.
 */
#pragma once
// A started default channel on a fresh engine, with every channel message recorded as it is
// delivered. Frame() is one engine frame followed by the channel dispatcher's delivery.
#include <any>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/ChannelCallBackApi.h"
#include "platform/engine/Delegate.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "platform/native/NativeMessenger.h"
#include "platform/native/Reachability.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::channel::test {

struct Delivered {
    std::uint32_t id;
    std::any payload;
    // The thread the listener ran on, not the one that posted.
    std::thread::id thread;
};

// The static settings a test may change, put back afterwards.
struct SavedAppSetting {
    // Read when the fixture object is built, before SetUp. A further setting changed by a test
    // needs both a field here and a line in Restore.
    bool isDebugChannel = AppSetting::IsDebugChannel;
    int buildType = AppSetting::BuildType;
    bool interstitialReady = AppSetting::InterstitialReady;
    bool rewardedReady = AppSetting::RewardedReady;
    std::string packageId = AppSetting::PackageId;
    std::string defaultCountry = AppSetting::DefaultCountry;
    void Restore() const {
        AppSetting::IsDebugChannel = isDebugChannel;
        AppSetting::BuildType = buildType;
        AppSetting::InterstitialReady = interstitialReady;
        AppSetting::RewardedReady = rewardedReady;
        AppSetting::PackageId = packageId;
        AppSetting::DefaultCountry = defaultCountry;
    }
};

class ChannelFixture : public tovrane::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ChannelDispatcher::Instance().Clear();
        native::NativeMessenger::Instance().Reset();
        native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Both loops include their last id and rely on the ids being consecutive; one added after
        // the last is not recorded.
        for (std::uint32_t id = ChannelRawMsg::OnReportError; id <= ChannelRawMsg::OnBillingIapPurchased; ++id) Listen(ChannelMsgId{id});
        for (std::uint32_t id = ChannelMsg::OnLoginBindToken; id <= ChannelMsg::OnBillingIapPurchased; ++id) Listen(ChannelMsgId{id});
        if (StartChannel()) Channel::Init(std::make_shared<BaseChannel>());
    }

    void TearDown() override {
        // The channel goes first, while the dispatcher and engine it uses are still up.
        Channel::Dispose();
        ChannelDispatcher::Instance().Clear();
        native::NativeMessenger::Instance().Reset();
        native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
        saved_.Restore();
        EngineFixture::TearDown();
        FrameRoot::channelRoot.Reset();
        FrameRoot::platformOSRoot.Reset();
    }

    // Override to return false when a test starts its own channel; until then Receiver() must not
    // be called.
    virtual bool StartChannel() const { return true; }

    void Frame() {
        Step(1.0f / 60.0f);
        // Runs after the step, so messages posted during it arrive in the same frame.
        ChannelDispatcher::Instance().OnUpdate();
    }

    ChannelCallBackApi& Receiver() { return *Channel::CallBackApi(); }

    std::vector<std::uint32_t> DeliveredIds() const {
        std::vector<std::uint32_t> ids;
        for (const auto& d : delivered_) ids.push_back(d.id);
        return ids;
    }

    std::vector<Delivered> delivered_;

private:
    void Listen(ChannelMsgId id) {
        // The listener holds this fixture's pointer, so TearDown clears the dispatcher before the
        // fixture is destroyed.
        ChannelDispatcher::Instance().AddListener(id, Delegate<void(const std::any&)>::FromLambda([this, id](const std::any& p) {
            delivered_.push_back({id, p, std::this_thread::get_id()});
        }));
    }

    SavedAppSetting saved_;
};

}  // namespace tovrane::channel::test
