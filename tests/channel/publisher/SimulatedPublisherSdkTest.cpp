// The simulated native SDK keeps the promises the game relies on, seen through the plug-in and the
// receiver as the game sees them.
#include "platform/native/SimulatedPublisherSdk.h"

#include <gtest/gtest.h>

#include "tests/channel/publisher/PublisherFixture.h"

namespace tovrane::channel::test {
namespace {

using native::PublisherSdkError;
using native::SimulatedPublisherSdk;

// Plays the game's part: calls go out through ZanduSDK, and the answers that Frame() delivers are
// added to calls as short lines, so one comparison checks content, number and order.
class SimulatedPublisherSdkTest : public PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        // One listener object serves both kinds of ad, so their answers share a single ordered
        // list.
        ZanduSDK::Instance().setRewardedVideoListener(listener_);
        ZanduSDK::Instance().setInterstitialAdListener(listener_);
    }
    ZanduSDK& Sdk() { return ZanduSDK::Instance(); }

    // Adds nothing by itself; the line appears when a Frame() delivers the answer. An error
    // without a client message reads "init failed " with nothing after it.
    void Init() {
        Sdk().init("1.0", ZanduFn<const InitSuccessResult&>::FromLambda([this](const InitSuccessResult&) { calls.push_back("init ok"); }),
                   ZanduErrorFn::FromLambda([this](const ZanduSDKError& e) { calls.push_back("init failed " + e.clientMessage.value_or("")); }));
    }
    // Only the item varies. The success line ends with the order id given by the SDK, not with the
    // "cp-1" passed in here.
    void Pay(const std::string& item) {
        Sdk().startPayment(ZanduSDKStartPaymentInfo(item, "cp-1", "hero", "7", "asia", "3"),
                           ZanduFn<const ZanduSDKPaymentInfo&>::FromLambda([this](const ZanduSDKPaymentInfo& i) {
                               calls.push_back("processing " + i.itemID + " " + i.sdkOrderID);
                           }),
                           ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&>::FromLambda(
                               [this](const ZanduSDKPaymentInfo& i, const ZanduSDKError& e) {
                                   calls.push_back("failed " + i.itemID + " " + e.clientMessage.value_or(""));
                               }));
    }
    // Asks for the purchases and waits for the answer within the call. The lambda writes to a
    // local by reference, so the Frame() below must deliver it before the return; do not use this
    // helper while answers are delayed. An error answer is dropped and gives an empty list.
    std::vector<std::string> Unconsumed() {
        std::vector<std::string> orders;
        Sdk().fetchUnconsumedPurchasedItems(
            ZanduFn<const std::vector<ZanduSDKPurchasedItem>&>::FromLambda([&orders](const std::vector<ZanduSDKPurchasedItem>& items) {
                for (const auto& i : items) orders.push_back(i.sdkOrderID);
            }),
            ZanduErrorFn{});
        Frame();
        return orders;
    }

    // Built with the test object, so it exists before SetUp runs, and each test starts with fresh
    // switches and order numbers.
    SimulatedPublisherSdk sdk_;
};

// Both answers read the same, so the first comparison proves their number, not which caller's
// function received which.
TEST_F(SimulatedPublisherSdkTest, EachInitGetsExactlyOneAnswer) {
    Init();
    Init();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"init ok", "init ok"}));
    calls.clear();
    // From here on init fails. The last field is the client message, which is why the line below
    // ends in "offline".
    sdk_.State().initError = PublisherSdkError{"ZanduSDK", 1, "", 5, "offline"};
    Init();
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"init failed offline"});
}

TEST_F(SimulatedPublisherSdkTest, ARewardedVideoAppearsFinishesWhenWatchedAndDisappears) {
    EXPECT_TRUE(Sdk().hasRewardedVideo("wheel"));
    Sdk().showRewardVideoAd("wheel");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"started wheel simulated/unit-wheel/wheel", "completed wheel simulated/unit-wheel/wheel",
                                               "closed wheel simulated/unit-wheel/wheel"}));
    calls.clear();
    // Leaving early removes only the "completed" line. "closed" still arrives, so closing alone
    // does not tell that the video was watched.
    sdk_.State().videoWatchedToEnd = false;
    Sdk().showRewardVideoAd("wheel");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"started wheel simulated/unit-wheel/wheel", "closed wheel simulated/unit-wheel/wheel"}));
    calls.clear();
    // With no video ready, showing one gives a single playback error and neither "started" nor
    // "closed".
    sdk_.State().videoReady = false;
    EXPECT_FALSE(Sdk().hasRewardedVideo("wheel"));
    Sdk().showRewardVideoAd("wheel");
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"playbackError wheel 1 error"});
}

TEST_F(SimulatedPublisherSdkTest, AnInterstitialAppearsOptionallyTakesATapAndDisappears) {
    // The tap is reported between appearing and closing, not after the ad is gone.
    sdk_.State().interstitialTapped = true;
    Sdk().showInterstitialAd("wheel");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"shown wheel simulated/unit-wheel/wheel", "tapped wheel simulated/unit-wheel/wheel",
                                               "dismissed wheel simulated/unit-wheel/wheel"}));
}

TEST_F(SimulatedPublisherSdkTest, APurchaseIsReportedUntilItsOrderIsConsumed) {
    std::vector<std::string> updates;
    Sdk().setUnconsumedItemUpdatedListener(
        ZanduFn<const std::vector<ZanduSDKPurchasedItem>&>::FromLambda([&updates](const std::vector<ZanduSDKPurchasedItem>& items) {
            // Notes the size of the reported list, so "1" means one purchase waiting, not one
            // call.
            updates.push_back(std::to_string(items.size()));
        }));
    Pay("coins_100");
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"processing coins_100 order-1"});
    EXPECT_EQ(updates, std::vector<std::string>{"1"});
    EXPECT_EQ(Unconsumed(), std::vector<std::string>{"order-1"});
    // Fetching does not consume: the second fetch still finds the order.
    EXPECT_EQ(Unconsumed(), std::vector<std::string>{"order-1"}) << "still reported while not consumed";
    // Takes the SDK's order id, not the item or "cp-1". No Frame() is needed before the next fetch
    // for the order to be gone.
    Sdk().consumePurchase("order-1");
    EXPECT_TRUE(Unconsumed().empty());
}

// All three answers wait for one Frame() and come in call order. The first payment still succeeds
// although paymentFails is set before delivery, so the outcome is settled when the payment is
// started, not when it is delivered.
TEST_F(SimulatedPublisherSdkTest, EveryPaymentAnswersProcessingOrFailed) {
    Pay("coins_100");
    Pay("no_such_item");
    sdk_.State().paymentFails = true;
    Pay("coins_100");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"processing coins_100 order-1", "failed no_such_item unknown item",
                                               "failed coins_100 payment failed"}));
}

TEST_F(SimulatedPublisherSdkTest, AnswersCanBeOmittedDuplicatedReorderedMalformedOrLate) {
    // The switches go by the name of the native callback. Normally the lines are started,
    // completed, closed; omitting and duplicating make that started, started, closed, and
    // reversing gives closed, started, started.
    sdk_.Omit("rewardedVideoDidFinishPlay");
    sdk_.Duplicate("rewardedVideoDidAppear");
    sdk_.SetReversed(true);
    Sdk().showRewardVideoAd("wheel");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"closed wheel simulated/unit-wheel/wheel", "started wheel simulated/unit-wheel/wheel",
                                               "started wheel simulated/unit-wheel/wheel"}));
    calls.clear();
    // The omission and the duplicate stay set, but they name video callbacks and do not touch the
    // init and payment below.
    sdk_.SetReversed(false);
    sdk_.Malform("sdkInitSuccess");
    sdk_.Malform("paymentProcessing");
    // The broken payload calls neither the success nor the failure function; the only trace is the
    // log line checked below.
    Pay("coins_100");
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(LinesWith("[ZanduCallbackManager]paymentProcessing: the payload is not JSON"), 1u);
    // Set after the payment was delivered, so only the init answer is held back and Flush()
    // returns 1. Flush() only releases it; the Frame() after it delivers it.
    sdk_.SetDelayed(true);
    Init();
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sdk_.Flush(), 1u);
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"init ok"}) << "a malformed success payload is ignored, as the success carries none";
}

TEST_F(SimulatedPublisherSdkTest, LoginsAndLinksReportTheLinkedAccounts) {
    std::vector<std::size_t> counts;
    // Counts the accounts in each login answer, so the list shows how many were linked at each
    // login.
    auto onLogin = ZanduFn<const LoginSuccessResult&>::FromLambda(
        [&counts](const LoginSuccessResult& r) { counts.push_back(r.accessToken.linkedAccount.accounts.size()); });
    Sdk().loginWithDevice(onLogin, ZanduErrorFn{});
    // Called before the first login's answer is delivered, yet that answer still counts 1 account:
    // its content is fixed when the login is made. The second login then counts 2.
    Sdk().linkWithFacebook(ZanduFn<const ZanduSDKLinkWithFacebookResult&>::FromLambda(
                               [this](const ZanduSDKLinkWithFacebookResult&) { calls.push_back("linked"); }),
                           ZanduErrorFn{});
    Frame();
    Sdk().login(onLogin, ZanduErrorFn{});
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"linked"});
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2}));
    const auto token = Sdk().currentAccessToken();
    // An ASSERT, because the next line indexes the second account and must not run on a shorter
    // list.
    ASSERT_EQ(token.linkedAccount.accounts.size(), 2u);
    EXPECT_EQ(token.linkedAccount.accounts[1].accountType, ZanduAccountType::FACEBOOK);
}

TEST_F(SimulatedPublisherSdkTest, ParameterMapsReachTheirListeners) {
    sdk_.State().ingameParams = {{"mode", "fast"}};
    sdk_.State().afData = {{"af_status", "Organic"}};
    sdk_.State().adIngameParams = {{"ad_gap", "45"}};
    // Registering makes no request of its own. The parameters come with the answer to init, which
    // is why "ad 45" follows "init ok" and precedes the two maps asked for later.
    Sdk().setAdvertisingInGameParamsListener(ZanduParamsFn::FromLambda([this](const ZanduParams& p) { calls.push_back("ad " + p.at("ad_gap")); }));
    Init();
    Sdk().getInGameOnlineParams(ZanduParamsFn::FromLambda([this](const ZanduParams& p) { calls.push_back("ingame " + p.at("mode")); }));
    Sdk().getAFInstallConversionData(ZanduParamsFn::FromLambda([this](const ZanduParams& p) { calls.push_back("af " + p.at("af_status")); }));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"init ok", "ad 45", "ingame fast", "af Organic"}));
}

}  // namespace
}  // namespace tovrane::channel::test
