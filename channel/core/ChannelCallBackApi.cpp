#include "channel/core/ChannelCallBackApi.h"

#include <any>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>

#include "channel/core/ChannelRecords.h"
#include "channel/core/ChannelTypes.h"
#include "channel/core/PlatformInfo.h"
#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/native/NativeMessenger.h"

namespace tovrane::channel {

namespace {

using Method = void (*)(ChannelCallBackApi&, const std::string&);
struct NativeMethod {
    const char* name;
    Method call;
};

// clang-format off
constexpr NativeMethod kNativeMethods[] = {
    {"onSdkChannel", [](ChannelCallBackApi& r, const std::string& t) { r.onSdkChannel(t); }},
    {"onAccountKitMobile", [](ChannelCallBackApi& r, const std::string& t) { r.onAccountKitMobile(t); }},
    {"onLoginBindToken", [](ChannelCallBackApi& r, const std::string& t) { r.onLoginBindToken(t); }},
    {"onAndroidLifecycleListener", [](ChannelCallBackApi& r, const std::string& t) { r.onAndroidLifecycleListener(t); }},
    {"shareSuccess", [](ChannelCallBackApi& r, const std::string& t) { r.shareSuccess(t); }},
    {"networkStatusChanged", [](ChannelCallBackApi& r, const std::string& t) { r.networkStatusChanged(t); }},
    {"onFirebaseToken", [](ChannelCallBackApi& r, const std::string& t) { r.onFirebaseToken(t); }},
    {"updatePersonInfo", [](ChannelCallBackApi& r, const std::string& t) { r.updatePersonInfo(t); }},
    {"updateAppLists", [](ChannelCallBackApi& r, const std::string& t) { r.updateAppLists(t); }},
    {"sendAdwords", [](ChannelCallBackApi& r, const std::string&) { r.sendAdwords(); }},
    {"onInterstitialAdLoadStart", [](ChannelCallBackApi& r, const std::string& t) { r.onInterstitialAdLoadStart(t); }},
    {"onInterstitialAdLoaded", [](ChannelCallBackApi& r, const std::string& t) { r.onInterstitialAdLoaded(t); }},
    {"onInterstitialAdFailedToLoad", [](ChannelCallBackApi& r, const std::string& t) { r.onInterstitialAdFailedToLoad(t); }},
    {"onInterstitialAdOpen", [](ChannelCallBackApi& r, const std::string& t) { r.onInterstitialAdOpen(t); }},
    {"onInterstitialAdClick", [](ChannelCallBackApi& r, const std::string& t) { r.onInterstitialAdClick(t); }},
    {"onInterstitialAdClose", [](ChannelCallBackApi& r, const std::string& t) { r.onInterstitialAdClose(t); }},
    {"onVideoAdLoadStart", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdLoadStart(t); }},
    {"onVideoAdLoaded", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdLoaded(t); }},
    {"onVideoAdFaiToLoaded", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdFaiToLoaded(t); }},
    {"onVideoAdOpen", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdOpen(t); }},
    {"onVideoAdClick", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdClick(t); }},
    {"onVideoAdRewarded", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdRewarded(t); }},
    {"onVideoAdClosed", [](ChannelCallBackApi& r, const std::string& t) { r.onVideoAdClosed(t); }},
    {"onAdEvent", [](ChannelCallBackApi& r, const std::string& t) { r.onAdEvent(t); }},
    {"onHandlePurchase", [](ChannelCallBackApi& r, const std::string& t) { r.onHandlePurchase(t); }},
    {"onBillingPurchasesResult", [](ChannelCallBackApi& r, const std::string& t) { r.onBillingPurchasesResult(t); }},
    {"onBillingSubscribePurchased", [](ChannelCallBackApi& r, const std::string& t) { r.onBillingSubscribePurchased(t); }},
    {"onBillingIapPurchased", [](ChannelCallBackApi& r, const std::string& t) { r.onBillingIapPurchased(t); }},
};
// clang-format on

void Post(ChannelMsgId id, std::any payload = {}) { ChannelDispatcher::Instance().Dispatch(id, std::move(payload)); }

void Info(std::string_view head, std::string_view tail) {
    std::string line(head);
    line += tail;
    LogUtil::Log(line);
}

// Every callback runs under this: the caller is the phone's runtime or an SDK thread, which must
// never see a C++ exception.
template <typename Body>
void Guard(const char* method, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("[ChannelCB]") + method + " failed: " + e.what());
    } catch (...) {
        LogUtil::LogError(std::string("[ChannelCB]") + method + " failed");
    }
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Phone numbers and tokens never reach the log whole.
std::string Mask(std::string_view secret) {
    if (secret.empty()) return {};
    if (secret.size() < 8) return "****";
    return "****" + std::string(secret.substr(secret.size() - 2));
}

// A record's JSON for the log, with its secret members masked; none when the text is not that record.
template <typename Record>
std::optional<std::string> CheckedForLog(const std::string& text, std::initializer_list<const char*> secrets) {
    if (!JsonUtil::FromJson<Record>(text)) return std::nullopt;
    auto tree = JsonUtil::ParseObject(text);
    if (!tree) return std::nullopt;
    for (const char* key : secrets) {
        auto it = tree->find(key);
        if (it != tree->end() && it->is_string()) *it = Mask(it->template get<std::string>());
    }
    return JsonUtil::Dump(*tree);
}

void BadText(const char* method, std::string_view expected) {
    LogUtil::LogError(std::string("[ChannelCB]") + method + ": the text is not " + std::string(expected) +
                      "; nothing posted");
}

}  // namespace

void ChannelCallBackApi::Awake() {
    engine::Handle<ChannelCallBackApi> self(this);
    auto& messenger = native::NativeMessenger::Instance();
    for (const auto& method : kNativeMethods) {
        messenger.Register(
            gameObject()->name(), method.name,
            [self, call = method.call](const std::string& text) {
                if (auto* receiver = self.Get()) call(*receiver, text);
            },
            this);
    }
}

void ChannelCallBackApi::OnDestroy() { native::NativeMessenger::Instance().UnregisterOwner(this); }

void ChannelCallBackApi::Update() {
    // Native messages reach the game in the receiver's frame, on the main thread; a second
    // receiver's call finds the queue already empty.
    native::NativeMessenger::Instance().Deliver();
    if (watching_ && TimeSource::FrameCount() % kReachabilitySampleFrames == 0)
        SetReachability(native::Reachability::Internet());
}

void ChannelCallBackApi::InitCallBack(const std::string& channelDefine) {
    channelDefine_ = channelDefine;
    if (channelDefine_ != ChannelName::Base) return;
    // The first set only seeds the value; the second raises nothing unless it moved in between.
    reachability_ = native::Reachability::Internet();
    watching_ = true;
    SetReachability(native::Reachability::Internet());
}

void ChannelCallBackApi::SetReachability(native::NetworkReachability value) {
    if (reachability_ == value) return;
    reachability_ = value;
    networkStatusChanged(value != native::NetworkReachability::NotReachable ? "true" : "false");
}

void ChannelCallBackApi::onSdkChannel(const std::string& sdkChannel) {
    Guard("onSdkChannel", [&] {
        Info("[ChannelCB]响应SDK渠道回调 sdkChannel: ", sdkChannel);
        Post(ChannelRawMsg::OnSdkChannel, sdkChannel);
    });
}

void ChannelCallBackApi::onAccountKitMobile(const std::string& mobile) {
    Guard("onAccountKitMobile", [&] {
        Info("[ChannelCB]响应验证手机号 mobile: ", Mask(mobile));
        Post(ChannelRawMsg::OnAccountKitMobile, mobile);
    });
}

void ChannelCallBackApi::onLoginBindToken(const std::string& info) {
    Guard("onLoginBindToken", [&] {
        auto shown = CheckedForLog<FirebaseUserInfo>(info, {"mobile", "firebase_token"});
        if (!shown) return BadText("onLoginBindToken", "a FirebaseUserInfo JSON object");
        Info("[ChannelCB]响应登入后绑定Token info: ", *shown);
        Post(ChannelRawMsg::OnLoginBindToken, info);
    });
}

void ChannelCallBackApi::onAndroidLifecycleListener(const std::string& /*name*/) {}

void ChannelCallBackApi::shareSuccess(const std::string& s) {
    Guard("shareSuccess", [&] {
        auto isSuccess = ParseBool(s);
        if (!isSuccess) return BadText("shareSuccess", "a boolean");
        Info("[ChannelCB]响应是否分享成功 isSuccess:", *isSuccess ? "True" : "False");
        Post(ChannelRawMsg::OnShareSuccess, *isSuccess);
    });
}

void ChannelCallBackApi::networkStatusChanged(const std::string& param) {
    Guard("networkStatusChanged", [&] {
        auto connected = ParseBool(param);
        if (!connected) return BadText("networkStatusChanged", "a boolean");
        Info("[ChannelCB]响应网络连接状态变化:", *connected ? "已连接" : "已断开");
        // The payload is what the channel says now, which may already differ from the report.
        bool available = PlatformInfo::IsNetworkAvailable();
        Post(*connected ? ChannelRawMsg::OnNetConnected : ChannelRawMsg::OnNetDisconnected, available);
    });
}

void ChannelCallBackApi::onFirebaseToken(const std::string& s) {
    Guard("onFirebaseToken", [&] { Info("[ChannelCB]响应FirebaseToken s:", Mask(s)); });
}

void ChannelCallBackApi::updatePersonInfo(const std::string& s) {
    Guard("updatePersonInfo", [&] { Info("[ChannelCB]响应更新用户信息 s:", s); });
}

void ChannelCallBackApi::updateAppLists(const std::string& s) {
    Guard("updateAppLists", [&] { Info("[ChannelCB]响应更新应用列表 s:", s); });
}

void ChannelCallBackApi::sendAdwords() {
    Guard("sendAdwords", [&] {
        LogUtil::Log("[ChannelCB]响应发送Adwords");
        Post(ChannelRawMsg::OnSendAdwords);
    });
}

#define TOVRANE_CHANNEL_PLAIN_CALLBACK(method, line, id)                 \
    void ChannelCallBackApi::method(const std::string& sdk) {          \
        Guard(#method, [&] {                                           \
            Info(line, sdk);                                           \
            Post(ChannelRawMsg::id, sdk);                              \
        });                                                            \
    }

TOVRANE_CHANNEL_PLAIN_CALLBACK(onInterstitialAdLoadStart, "[ChannelCB]响应插屏广告开始加载 sdk:", OnInterstitialAdLoadStart)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onInterstitialAdLoaded, "[ChannelCB]响应插屏广告开始成功 sdk:", OnInterstitialAdLoaded)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onInterstitialAdFailedToLoad, "[ChannelCB]响应插屏广告加载失败 sdk:", OnInterstitialAdFailedToLoad)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onInterstitialAdOpen, "[ChannelCB]响应插屏广告展示 sdk:", OnInterstitialAdOpen)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onInterstitialAdClick, "[ChannelCB]响应插屏广告点击 sdk:", OnInterstitialAdClick)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onInterstitialAdClose, "[ChannelCB]响应插屏广告结束 sdk:", OnInterstitialAdClose)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdLoadStart, "[ChannelCB]响应视频广告开始加载 sdk:", OnVideoAdLoadStart)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdLoaded, "[ChannelCB]响应视频广告加载成功 sdk:", OnVideoAdLoaded)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdFaiToLoaded, "[ChannelCB]响应视频广告加载失败 sdk:", OnVideoAdFailToLoad)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdOpen, "[ChannelCB]响应开始播放视频广告 sdk:", OnVideoAdOpen)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdClick, "[ChannelCB]响应点击了视频广告 sdk:", OnVideoAdClick)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdRewarded, "[ChannelCB]响应视频广告看完得到奖励 sdk:", OnVideoAdRewarded)
TOVRANE_CHANNEL_PLAIN_CALLBACK(onVideoAdClosed, "[ChannelCB]响应视频广告关闭 sdk:", OnVideoAdClosed)

#undef TOVRANE_CHANNEL_PLAIN_CALLBACK

void ChannelCallBackApi::onAdEvent(const std::string& s) {
    Guard("onAdEvent", [&] { Post(ChannelRawMsg::OnAdEvent, s); });
}

void ChannelCallBackApi::onHandlePurchase(const std::string& originalJson) {
    Guard("onHandlePurchase", [&] {
        auto shown = CheckedForLog<PurchaseData>(originalJson, {"purchaseToken"});
        if (!shown) return BadText("onHandlePurchase", "a PurchaseData JSON object");
        Info("[ChannelCB]订阅回调 onHandlePurchase originalJson:", *shown);
        Post(ChannelRawMsg::OnHandlePurchase, originalJson);
    });
}

void ChannelCallBackApi::onBillingPurchasesResult(const std::string& resultCode) {
    Guard("onBillingPurchasesResult", [&] {
        auto code = ParseInt32(resultCode);
        if (!code) return BadText("onBillingPurchasesResult", "a 32-bit integer");
        // The line shows the code as the native side sent it; only the message carries the number.
        Info("[ChannelCB]IAP结果回调 onBillingPurchasesResult:", resultCode);
        Post(ChannelRawMsg::OnBillingPurchasesResult, *code);
    });
}

void ChannelCallBackApi::onBillingSubscribePurchased(const std::string& originalJson) {
    Guard("onBillingSubscribePurchased", [&] {
        auto shown = CheckedForLog<PurchaseData>(originalJson, {"purchaseToken"});
        if (!shown) return BadText("onBillingSubscribePurchased", "a PurchaseData JSON object");
        Info("[ChannelCB]订阅回调 onBillingSubscribePurchased originalJson:", *shown);
        Post(ChannelRawMsg::OnBillingSubscribePurchased, originalJson);
    });
}

void ChannelCallBackApi::onBillingIapPurchased(const std::string& iapJson) {
    Guard("onBillingIapPurchased", [&] {
        auto shown = CheckedForLog<IapPurchaseData>(iapJson, {"purchaseData", "dataSignature"});
        if (!shown) return BadText("onBillingIapPurchased", "an IapPurchaseData JSON object");
        Info("[ChannelCB]内购回调 onBillingIapPurchased:", *shown);
        Post(ChannelRawMsg::OnBillingIapPurchased, iapJson);
    });
}

}  // namespace tovrane::channel
