/*
 * Clears the process-wide dispatchers, native registries and SDK state, then builds the phone, the
 * native SDK, the channel and the core SDK in that order and starts ChannelMgr on top of them. A
 * test acts through the accessors, calls Frame() to have queued messages delivered, and then reads
 * raw, common, events, ads or the bridge's call list. TearDown takes the same singletons down
 * again, so that the next test in the process starts from the same state.
 */
#pragma once
// The publisher's channel on a simulated phone: the app's plug-in and the publisher's native SDK
// stand behind the bridge, the current channel is the publisher's (noting the analytics calls it
// is asked for), a core SDK notes its ad events, and the channel manager is started. The raw
// channel messages and the common control messages are recorded as they are delivered. Base is
// the engine fixture to build on (the session fixture where a logged-in session is needed).
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "channel/core/AndroidChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/CoreSDK.h"
#include "channel/game/ChannelMgr.h"
#include "channel/publisher/HalvenorChannel.h"
#include "channel/publisher/SdkMgr.h"
#include "channel/publisher/ZanduCallbackManager.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoRegistry.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeMessenger.h"
#include "platform/native/NativeObjects.h"
#include "platform/native/Reachability.h"
#include "platform/native/RuntimePlatform.h"
#include "platform/native/SimulatedAndroidApp.h"
#include "platform/native/SimulatedPublisherSdk.h"
#include "services/module/ModuleMgr.h"
#include "tests/channel/game/ChannelMgrFixture.h"

namespace tovrane::channel::test {

// The publisher's channel, its analytics calls noted as "Call:argument" before they go native.
class RecordingHalvenor : public HalvenorChannel {
public:
    using AndroidChannel::OnFBEvent;
    // Grows in call order. SetUp clears the bridge's calls but not this list, so analytics calls
    // made during the start stay at its front.
    std::vector<std::string> events;
    void OnEvent(const std::string& key) override {
        // Noted before forwarding, so further noted calls made by the base method come after this
        // entry.
        events.push_back("OnEvent:" + key);
        HalvenorChannel::OnEvent(key);
    }
    void OnEventParam(const std::string& key, const std::string& value) override {
        // OnEventParam("level", "3") is noted as "OnEventParam:level,3".
        events.push_back("OnEventParam:" + key + "," + value);
        HalvenorChannel::OnEventParam(key, value);
    }
};

// Unlike RecordingHalvenor, this one does not forward: LogAd ends here and the list is its only
// effect.
class RecordingCoreSDK : public BaseCoreSDK {
public:
    std::vector<std::string> ads;
    void LogAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventname, double revenue) override {
        // std::to_string prints a double with six decimals, so a revenue of 0.01 has to be
        // expected as "0.010000".
        ads.push_back(sdk + "," + type + "," + id + "," + name + "," + eventname + "," + std::to_string(revenue));
    }
};

// Base must supply SetUp, TearDown and a Step that takes seconds.
template <class Base>
class PublisherRoadFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        // The resets come before anything is built: a later NativeBridge::Reset() would also drop
        // the plug-in class that the simulated SDK provides.
        ChannelDispatcher::Instance().Clear();
        native::NativeMessenger::Instance().Reset();
        native::NativeObjects::Instance().Reset();
        native::NativeBridge::Instance().Reset();
        native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
        ZanduCallbackManager::ResetState();
        SdkMgr::ResetState();
        // Both settings are saved before they are overwritten below, and TearDown puts them back.
        savedTag_ = AppConfig::NativeTag;
        savedClass_ = AppSetting::AndroidPlayerClass;
        AppConfig::NativeTag = "tovrane";
        // The player class and the tag "tovrane" go both to the settings and to the phone built
        // below. Change them together, or the two sides no longer agree.
        AppSetting::AndroidPlayerClass = AndroidChannel::kEnginePlayerClass;
        // Set before the phone, the SDK and the channel exist, so code that chooses by platform
        // while starting already sees Android.
        native::RuntimePlatform::Set(native::Platform::Android);
        phone_ = std::make_unique<native::SimulatedAndroidApp>(AndroidChannel::kEnginePlayerClass, "tovrane", true);
        sdk_ = std::make_unique<native::SimulatedPublisherSdk>();
        channel_ = std::make_shared<RecordingHalvenor>();
        // The fixture keeps its own pointer of the recording type, which is how channel() reaches
        // the events list.
        Channel::Init(channel_);
        core_ = std::make_shared<RecordingCoreSDK>();
        CoreSDK::Init(core_);
        ProtoRegistry::RegisterAll();
        // In place before Init and StartUp, so a send made during the start already goes through
        // send_.
        Port<ChannelMgrSendPort>::StandIn(send_);
        ModuleMgr::Instance()->RegisterModel(LoginModel::kName, std::make_shared<LoginModel>());
        // Both ends are included, and the ids between them are taken as consecutive. A raw message
        // id added outside this range is not recorded until the bounds are moved.
        for (std::uint32_t id = ChannelRawMsg::OnReportError; id <= ChannelRawMsg::OnBillingIapPurchased; ++id) {
            // The id is captured by value, so each listener keeps its own number after the loop
            // has moved on.
            ChannelDispatcher::Instance().AddListener(ChannelMsgId{id}, Delegate<void(const std::any&)>::FromLambda(
                                                                            [this, id](const std::any& p) {
                                                                                const auto* text = ParamAs<std::string>(p);
                                                                                // A payload that is not a string is recorded with
                                                                                // empty text, which looks the same as an empty
                                                                                // string.
                                                                                raw.emplace_back(id, text ? *text : "");
                                                                            }));
        }
        CtrlDispatcher::Instance().AddListener(CtrlMsg::CommonMsg, CtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
            const auto* record = ParamAs<CtrlCommonMsgData>(p);
            // The "?" marks a message that arrived without a CtrlCommonMsgData payload.
            common.push_back(record ? record->msg : "?");
        }));
        // Started only after the listeners are added, so messages sent during the start can be
        // recorded too.
        ChannelMgr::Instance()->Init();
        ChannelMgr::Instance()->StartUp();
        // Last step, so PluginCalls() shows a test only what happened after the start.
        native::NativeBridge::Instance().ClearCalls();
    }

    void TearDown() override {
        // The manager goes first, while the channel and the SDKs it was started on still exist.
        // The check avoids creating an instance only to dispose of it.
        if (ChannelMgr::HasInstance()) ChannelMgr::Instance()->Dispose();
        CoreSDK::Dispose();
        Channel::Dispose();
        sdk_.reset();
        phone_.reset();
        SdkMgr::ResetState();
        ZanduCallbackManager::ResetState();
        native::NativeBridge::Instance().Reset();
        native::RuntimePlatform::Reset();
        AppConfig::NativeTag = savedTag_;
        AppSetting::AndroidPlayerClass = savedClass_;
        savedSettings_.Restore();
        ChannelDispatcher::Instance().Clear();
        native::NativeMessenger::Instance().Reset();
        native::NativeObjects::Instance().Reset();
        Base::TearDown();
        FrameRoot::channelRoot.Reset();
        FrameRoot::platformOSRoot.Reset();
    }

    // One engine frame (the receiver's messages) and the channel dispatcher's delivery.
    void Frame() {
        // Step runs first, so a channel message that the receiver raises in it is delivered by
        // OnUpdate within the same Frame(). The this-> is needed because Base is a template
        // parameter.
        this->Step(1.0f / 60.0f);
        ChannelDispatcher::Instance().OnUpdate();
    }

    // The publisher SDK's native calls, each as "method(first text argument)".
    static std::vector<std::string> PluginCalls() {
        // Only the first argument is looked at, and only if it is text: showing a video for
        // "wheel" reads "showVideoAd(wheel)", while a banner call with the number 1 reads
        // "showBanner()".
        std::vector<std::string> calls;
        for (const auto& call : native::NativeBridge::Instance().Calls()) {
            if (call.className != native::SimulatedPublisherSdk::kPluginClass) continue;
            const auto* first = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
            calls.push_back(call.method + "(" + (first ? *first : "") + ")");
        }
        return calls;
    }

    // Ids in order of delivery, with repeats kept.
    std::vector<std::uint32_t> RawIds() const {
        std::vector<std::uint32_t> ids;
        for (const auto& [id, text] : raw) ids.push_back(id);
        return ids;
    }

    // Relies on the LoginModel registered in SetUp, as the pointer is dereferenced unchecked.
    static LoginModel& Login() { return *LoginModel::Registered(); }

    // The reference is good until TearDown, which destroys the SDK.
    native::SimulatedPublisherSdk& sdk() { return *sdk_; }
    RecordingHalvenor& channel() { return *channel_; }
    RecordingCoreSDK& core() { return *core_; }

    std::vector<std::pair<std::uint32_t, std::string>> raw;
    std::vector<std::string> common;

private:
    std::unique_ptr<native::SimulatedAndroidApp> phone_;
    std::unique_ptr<native::SimulatedPublisherSdk> sdk_;
    std::shared_ptr<RecordingHalvenor> channel_;
    std::shared_ptr<RecordingCoreSDK> core_;
    tovrane::test::RecordingSend send_;
    std::string savedTag_, savedClass_;
    SavedAppSetting savedSettings_;  // the phone's start sets the debug flag and the build type
};

}  // namespace tovrane::channel::test
