/*
 * Checks how callbacks arriving as text from the phone's SDKs become log lines and channel
 * messages. A callback only queues its message; delivery happens when the dispatcher updates, so
 * the tests call the receiver, run Frame() and then read delivered_. Callbacks that expect a
 * boolean, a number or JSON post nothing when the text does not parse, and log the method name
 * instead. The later tests reach the receiver in other ways: from a worker thread, through the
 * native messenger by object and method name, and through its own sampling of reachability.
 */
#include "channel/core/ChannelCallBackApi.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "channel/core/ChannelRecords.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Log.h"
#include "tests/channel/core/ChannelFixture.h"

namespace tovrane::channel::test {
namespace {

using Callback = void (ChannelCallBackApi::*)(const std::string&);

class ChannelCallBackApiTest : public ChannelFixture {};

TEST_F(ChannelCallBackApiTest, PlainCallbacksLogTheirLineAndPostTheTextInTheNextFrame) {
    struct Case {
        Callback method;
        // Null when no line is checked, as for onAdEvent.
        const char* line;
        std::uint32_t id;
    };
    // Method and message names do not always match, for example onVideoAdFaiToLoaded posts
    // OnVideoAdFailToLoad, so each pair is spelled out.
    const Case cases[] = {
        {&ChannelCallBackApi::onSdkChannel, "[ChannelCB]响应SDK渠道回调 sdkChannel: ", ChannelRawMsg::OnSdkChannel},
        {&ChannelCallBackApi::onInterstitialAdLoadStart, "[ChannelCB]响应插屏广告开始加载 sdk:", ChannelRawMsg::OnInterstitialAdLoadStart},
        {&ChannelCallBackApi::onInterstitialAdLoaded, "[ChannelCB]响应插屏广告开始成功 sdk:", ChannelRawMsg::OnInterstitialAdLoaded},
        {&ChannelCallBackApi::onInterstitialAdFailedToLoad, "[ChannelCB]响应插屏广告加载失败 sdk:", ChannelRawMsg::OnInterstitialAdFailedToLoad},
        {&ChannelCallBackApi::onInterstitialAdOpen, "[ChannelCB]响应插屏广告展示 sdk:", ChannelRawMsg::OnInterstitialAdOpen},
        {&ChannelCallBackApi::onInterstitialAdClick, "[ChannelCB]响应插屏广告点击 sdk:", ChannelRawMsg::OnInterstitialAdClick},
        {&ChannelCallBackApi::onInterstitialAdClose, "[ChannelCB]响应插屏广告结束 sdk:", ChannelRawMsg::OnInterstitialAdClose},
        {&ChannelCallBackApi::onVideoAdLoadStart, "[ChannelCB]响应视频广告开始加载 sdk:", ChannelRawMsg::OnVideoAdLoadStart},
        {&ChannelCallBackApi::onVideoAdLoaded, "[ChannelCB]响应视频广告加载成功 sdk:", ChannelRawMsg::OnVideoAdLoaded},
        {&ChannelCallBackApi::onVideoAdFaiToLoaded, "[ChannelCB]响应视频广告加载失败 sdk:", ChannelRawMsg::OnVideoAdFailToLoad},
        {&ChannelCallBackApi::onVideoAdOpen, "[ChannelCB]响应开始播放视频广告 sdk:", ChannelRawMsg::OnVideoAdOpen},
        {&ChannelCallBackApi::onVideoAdClick, "[ChannelCB]响应点击了视频广告 sdk:", ChannelRawMsg::OnVideoAdClick},
        {&ChannelCallBackApi::onVideoAdRewarded, "[ChannelCB]响应视频广告看完得到奖励 sdk:", ChannelRawMsg::OnVideoAdRewarded},
        {&ChannelCallBackApi::onVideoAdClosed, "[ChannelCB]响应视频广告关闭 sdk:", ChannelRawMsg::OnVideoAdClosed},
        {&ChannelCallBackApi::onAdEvent, nullptr, ChannelRawMsg::OnAdEvent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        delivered_.clear();
        engine::LogSink::Instance().Clear();
        (Receiver().*c.method)("placement_1");
        // The message must still be waiting at this point. Callbacks may come from other threads,
        // and delivery inside the call would run the listeners there.
        EXPECT_TRUE(delivered_.empty()) << "delivered inside the call";
        if (c.line) {
            EXPECT_TRUE(LogContains(std::string(c.line) + "placement_1"));
        }
        Frame();
        // Exactly one message per callback, carrying the text unchanged.
        ASSERT_EQ(delivered_.size(), 1u);
        EXPECT_EQ(delivered_[0].id, c.id);
        EXPECT_EQ(std::any_cast<std::string>(delivered_[0].payload), "placement_1");
    }
}

TEST_F(ChannelCallBackApiTest, ShareSuccessParsesABooleanOrPostsNothing) {
    struct Case {
        const char* text;
        // Empty means that nothing may be posted, which is different from posting false.
        std::optional<bool> posted;
        const char* line;
    };
    // Case and surrounding white space are ignored, so " false\n" is read as false. The log shows
    // the parsed value, which is why "TRUE" appears as True. Text such as "yes" is not a boolean
    // and leaves only the line with the method name.
    const Case cases[] = {
        {"True", true, "[ChannelCB]响应是否分享成功 isSuccess:True"},
        {" false\n", false, "[ChannelCB]响应是否分享成功 isSuccess:False"},
        {"TRUE", true, "[ChannelCB]响应是否分享成功 isSuccess:True"},
        {"yes", std::nullopt, "[ChannelCB]shareSuccess"},
        {"", std::nullopt, "[ChannelCB]shareSuccess"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        delivered_.clear();
        engine::LogSink::Instance().Clear();
        Receiver().shareSuccess(c.text);
        // The frame runs for the failing cases too; without it an unwanted message would still be
        // queued and the list would be empty for the wrong reason.
        Frame();
        EXPECT_TRUE(LogContains(c.line));
        if (c.posted) {
            ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnShareSuccess});
            EXPECT_EQ(std::any_cast<bool>(delivered_[0].payload), *c.posted);
        } else {
            EXPECT_TRUE(delivered_.empty());
        }
    }
}

TEST_F(ChannelCallBackApiTest, NetworkChangeCarriesWhatTheChannelSaysNow) {
    // The text chooses the message, while the payload is asked of the channel at that moment. The
    // device is still on the local network from SetUp, so a "false" report posts OnNetDisconnected
    // with the payload true.
    Receiver().networkStatusChanged("false");
    Frame();
    EXPECT_TRUE(LogContains("[ChannelCB]响应网络连接状态变化:已断开"));
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnNetDisconnected});
    EXPECT_TRUE(std::any_cast<bool>(delivered_[0].payload));
    // Two names for one id, so a listener on either gets this message.
    EXPECT_EQ(ChannelRawMsg::NetworkLost, ChannelRawMsg::OnNetDisconnected);

    delivered_.clear();
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    Receiver().networkStatusChanged("TRUE");
    // Only the dispatcher is updated here. A full Frame() also steps the engine, where the
    // receiver could sample the changed reachability and post a report of its own into the list.
    ChannelDispatcher::Instance().OnUpdate();
    EXPECT_TRUE(LogContains("[ChannelCB]响应网络连接状态变化:已连接"));
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnNetConnected});
    // The reverse mix: the text says connected, but the device has no network, so the payload is
    // false.
    EXPECT_FALSE(std::any_cast<bool>(delivered_[0].payload));

    delivered_.clear();
    Receiver().networkStatusChanged("maybe");
    ChannelDispatcher::Instance().OnUpdate();
    EXPECT_TRUE(delivered_.empty());
    EXPECT_TRUE(LogContains("[ChannelCB]networkStatusChanged"));
}

TEST_F(ChannelCallBackApiTest, BillingResultParsesASigned32BitInteger) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> code;
    };
    // Spaces around the number, a plus sign and leading zeros are accepted, and "007" is decimal
    // 7. 2147483647 is the largest 32-bit value; one more is rejected instead of wrapping to a
    // negative number, as are fractions and empty text.
    const Case cases[] = {{"-3", -3}, {"0", 0}, {" 7 ", 7}, {"+12", 12}, {"007", 7}, {"2147483647", 2147483647},
                          {"2147483648", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        delivered_.clear();
        engine::LogSink::Instance().Clear();
        Receiver().onBillingPurchasesResult(c.text);
        Frame();
        if (c.code) {
            // The whole line ends with the text as sent (" 7 ", "+12"), not the number it was parsed to.
            const std::string line = std::string("[ChannelCB]IAP结果回调 onBillingPurchasesResult:") + c.text;
            bool found = false;
            for (const auto& l : engine::LogSink::Instance().Lines()) found = found || l.text == line;
            EXPECT_TRUE(found) << line;
            ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnBillingPurchasesResult});
            // The payload is a 32-bit integer, not the text. any_cast needs the exact type, so a
            // listener has to ask for std::int32_t.
            EXPECT_EQ(std::any_cast<std::int32_t>(delivered_[0].payload), *c.code);
        } else {
            EXPECT_TRUE(delivered_.empty());
            // On failure the method name follows the tag directly. The success line has other
            // words between the two, so it cannot satisfy this check.
            EXPECT_TRUE(LogContains("[ChannelCB]onBillingPurchasesResult"));
        }
    }
}

TEST_F(ChannelCallBackApiTest, SendAdwordsPostsWithoutPayloadAndInformationalCallbacksPostNothing) {
    Receiver().sendAdwords();
    Receiver().onFirebaseToken("secret-firebase-token");
    Receiver().updatePersonInfo("{}");
    Receiver().updateAppLists("[]");
    Receiver().onAndroidLifecycleListener("onResume");
    Frame();
    // Five callbacks were made and only sendAdwords posted; the other four are informational.
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnSendAdwords});
    // The message has an empty payload, so a listener must not cast it to a type.
    EXPECT_FALSE(delivered_[0].payload.has_value());
    EXPECT_TRUE(LogContains("[ChannelCB]响应发送Adwords"));
    EXPECT_TRUE(LogContains("[ChannelCB]响应FirebaseToken s:"));
    // The line for the token ends after its label, and the value itself stays out of the log.
    EXPECT_FALSE(LogContains("secret-firebase-token"));
    EXPECT_TRUE(LogContains("[ChannelCB]响应更新用户信息 s:{}"));
    EXPECT_TRUE(LogContains("[ChannelCB]响应更新应用列表 s:[]"));
}

TEST_F(ChannelCallBackApiTest, JsonCallbacksPostTheTextAndKeepSecretsOutOfTheLog) {
    const std::string login =
        R"({"isSuccess":true,"type":"google","id":"9","mobile":"15551234567","firebase_token":"tok-abcdefgh"})";
    const std::string purchase = R"({"productId":"subs_week","purchaseToken":"purchase-token-123"})";
    // The purchase data is JSON stored as a string inside JSON, so its quotes are escaped. The
    // inner token has to be kept out of the log even in that form.
    const std::string iap = R"({"purchaseData":"{\"purchaseToken\":\"inner-token-xyz\"}","dataSignature":"sig-1234567890","packageName":"com.p"})";

    Receiver().onAccountKitMobile("15551234567");
    Receiver().onLoginBindToken(login);
    Receiver().onHandlePurchase(purchase);
    Receiver().onBillingSubscribePurchased(purchase);
    Receiver().onBillingIapPurchased(iap);
    Frame();

    EXPECT_EQ(DeliveredIds(), (std::vector<std::uint32_t>{ChannelRawMsg::OnAccountKitMobile, ChannelRawMsg::OnLoginBindToken,
                                                          ChannelRawMsg::OnHandlePurchase, ChannelRawMsg::OnBillingSubscribePurchased,
                                                          ChannelRawMsg::OnBillingIapPurchased}));
    // Hiding applies to the log only: listeners receive the full text, because they need the real
    // number and tokens.
    EXPECT_EQ(std::any_cast<std::string>(delivered_[0].payload), "15551234567");
    EXPECT_EQ(std::any_cast<std::string>(delivered_[1].payload), login);
    EXPECT_EQ(std::any_cast<std::string>(delivered_[2].payload), purchase);
    EXPECT_EQ(std::any_cast<std::string>(delivered_[4].payload), iap);

    // Four asterisks and the last two digits: "15551234567" is logged as "****67".
    EXPECT_TRUE(LogContains("[ChannelCB]响应验证手机号 mobile: ****67"));
    // The fields ahead of the mobile number are logged as they were sent, so the expected text
    // stops right before it.
    EXPECT_TRUE(LogContains(R"([ChannelCB]响应登入后绑定Token info: {"isSuccess":true,"type":"google","id":"9")"));
    EXPECT_TRUE(LogContains("[ChannelCB]订阅回调 onHandlePurchase originalJson:"));
    EXPECT_TRUE(LogContains("[ChannelCB]订阅回调 onBillingSubscribePurchased originalJson:"));
    EXPECT_TRUE(LogContains("[ChannelCB]内购回调 onBillingIapPurchased:"));
    for (const char* secret : {"15551234567", "tok-abcdefgh", "purchase-token-123", "inner-token-xyz", "sig-1234567890"})
        EXPECT_FALSE(LogContains(secret)) << secret;
}

TEST_F(ChannelCallBackApiTest, ATextThatIsNotTheRightJsonLogsTheMethodAndPostsNothing) {
    struct Case {
        Callback method;
        const char* name;
        const char* text;
    };
    // Covers plain words, JSON cut off in the middle and empty text, but also "[1,2]" and "null",
    // which are valid JSON without being an object.
    const Case cases[] = {
        {&ChannelCallBackApi::onLoginBindToken, "[ChannelCB]onLoginBindToken", "not json"},
        {&ChannelCallBackApi::onLoginBindToken, "[ChannelCB]onLoginBindToken", "[1,2]"},
        {&ChannelCallBackApi::onHandlePurchase, "[ChannelCB]onHandlePurchase", "{\"productId\":"},
        {&ChannelCallBackApi::onBillingSubscribePurchased, "[ChannelCB]onBillingSubscribePurchased", ""},
        {&ChannelCallBackApi::onBillingIapPurchased, "[ChannelCB]onBillingIapPurchased", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogSink::Instance().Clear();
        // The failure has to be handled inside the callback, so that no exception reaches whoever
        // called it.
        EXPECT_NO_THROW((Receiver().*c.method)(c.text));
        Frame();
        EXPECT_TRUE(delivered_.empty());
        // The line must have the error level and begin with the method name; find returning 0
        // means a match at the very start.
        bool errorLogged = false;
        for (const auto& line : engine::LogSink::Instance().Lines())
            errorLogged = errorLogged || (line.level == engine::LogLevel::Error && line.text.find(c.name) == 0);
        EXPECT_TRUE(errorLogged);
    }
}

TEST_F(ChannelCallBackApiTest, CallsFromAWorkerThreadAreDeliveredOnTheMainThreadInPostingOrder) {
    Receiver().onVideoAdOpen("main-1");
    std::thread worker([this] {
        Receiver().onVideoAdRewarded("worker-1");
        Receiver().shareSuccess("true");
        Receiver().onVideoAdClosed("worker-2");
    });
    // Joining before the last post fixes the order: main-1, the three posts of the worker, then
    // main-2. Without it the order would depend on the scheduler.
    worker.join();
    Receiver().onVideoAdClick("main-2");
    EXPECT_TRUE(delivered_.empty());
    Frame();
    EXPECT_EQ(DeliveredIds(), (std::vector<std::uint32_t>{ChannelRawMsg::OnVideoAdOpen, ChannelRawMsg::OnVideoAdRewarded,
                                                          ChannelRawMsg::OnShareSuccess, ChannelRawMsg::OnVideoAdClosed,
                                                          ChannelRawMsg::OnVideoAdClick}));
    // The recorded thread is the one the listener ran on. It is the main thread even for worker
    // posts, because delivery happens in the dispatcher's update inside Frame().
    for (const auto& d : delivered_) EXPECT_EQ(d.thread, std::this_thread::get_id());
}

TEST_F(ChannelCallBackApiTest, NativeMessagesToTheChannelObjectReachTheNamedMethod) {
    std::thread phone([] {
        auto& messenger = native::NativeMessenger::Instance();
        messenger.Send("[Channel]", "onVideoAdRewarded", "reward_key");
        // sendAdwords takes no argument, so the text of the message is not used. Its payload is
        // empty, as when it is called directly.
        messenger.Send("[Channel]", "sendAdwords", "");
        // The method exists but cannot parse the text, so nothing is posted. The next message
        // names a method that does not exist, which leaves a log line and does not disturb the
        // others.
        messenger.Send("[Channel]", "shareSuccess", "nonsense");
        messenger.Send("[Channel]", "noSuchCallback", "x");
    });
    phone.join();
    Frame();
    EXPECT_EQ(DeliveredIds(), (std::vector<std::uint32_t>{ChannelRawMsg::OnVideoAdRewarded, ChannelRawMsg::OnSendAdwords}));
    EXPECT_EQ(std::any_cast<std::string>(delivered_[0].payload), "reward_key");
    EXPECT_TRUE(LogContains("[NativeMessenger]No receiver for [Channel].noSuchCallback"));
}

TEST_F(ChannelCallBackApiTest, TheDefaultChannelWatchesReachabilityEveryFifteenFrames) {
    // The name decides who watches the network: a receiver set up as "Base" samples reachability
    // itself.
    EXPECT_EQ(Receiver().channelDefine(), "Base");
    // Run to a frame just past a sampling frame, so the next sample is 14 frames away at most.
    while (engine::Time::frameCount() % ChannelCallBackApi::kReachabilitySampleFrames != 1) Frame();
    delivered_.clear();

    // The connection drops and returns within the two frames after the sampling frame, so no
    // sample sees it. The final drop lasts for fifteen frames, which contain exactly one sampling
    // frame, so one report is expected instead of three.
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    Frame();
    native::Reachability::SetInternet(native::NetworkReachability::ReachableViaCarrierDataNetwork);
    Frame();
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    for (int i = 0; i < ChannelCallBackApi::kReachabilitySampleFrames; ++i) Frame();
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnNetDisconnected});
    EXPECT_FALSE(std::any_cast<bool>(delivered_[0].payload));

    delivered_.clear();
    native::Reachability::SetInternet(native::NetworkReachability::ReachableViaCarrierDataNetwork);
    for (int i = 0; i < ChannelCallBackApi::kReachabilitySampleFrames; ++i) Frame();
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnNetConnected});
    // In a sampled report the payload agrees with the message: true with connected, false with
    // disconnected.
    EXPECT_TRUE(std::any_cast<bool>(delivered_[0].payload));

    delivered_.clear();
    native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (int i = 0; i < ChannelCallBackApi::kReachabilitySampleFrames; ++i) Frame();
    // Carrier to local network is still "connected": a change of value, reported as connected again.
    EXPECT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnNetConnected});
}

TEST_F(ChannelCallBackApiTest, OtherChannelsLeaveNetworkReportsToTheNativeSide) {
    auto* root = engine::GameObject::Create("[OtherChannel]");
    auto* receiver = root->AddComponent<ChannelCallBackApi>();
    // Any name other than the default channel's serves the purpose here; with "Android" the
    // receiver must not sample on its own.
    receiver->InitCallBack("Android");
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    // Two full sampling periods give this receiver time to report as well. They also show that an
    // unchanged state is not reported again at the second sample.
    for (int i = 0; i < 2 * ChannelCallBackApi::kReachabilitySampleFrames; ++i) Frame();
    // Only the default channel's own receiver reports the change.
    EXPECT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnNetDisconnected});
}

}  // namespace
}  // namespace tovrane::channel::test
