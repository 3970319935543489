// The receiver driven with literal payload texts, never through the simulated SDK, so the two
// cannot drift together.
#include "channel/publisher/ZanduCallbackManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/channel/publisher/PublisherFixture.h"

namespace tovrane::channel::test {
namespace {

// All six keys are present, but the exception is empty. The expected text that follows has no
// exception part, so an empty one is left out.
constexpr const char* kError =
    R"({"errorDomain":"net","domainCode":3,"domainMessage":"timeout","clientCode":7,"clientMessage":"no network","exception":""})";
// Compared character for character, so the uneven spacing counts: there is no space before
// domainCode, but one before each later field. Other tests show that errorDomain and domainCode
// are written even when empty or zero, while the remaining fields drop out when unset.
constexpr const char* kErrorText = "{errorDomain=net,domainCode=3, domainMessage=timeout, clientCode=7, clientMessage=no network}";
// Two linked accounts give the trailing 2 in "login acc-1 tok-SECRET-42 2" and the "sdkLogin:2"
// log line. The session token has a distinctive text so that a later test can search the whole log
// for it.
constexpr const char* kToken =
    R"({"accountID":"acc-1","sessionToken":"tok-SECRET-42","linkedAccount":{"accounts":[{"accountType":1},{"accountType":4}]},"lastLoginTimestamp":"1704067200","currentNickName":"nick"})";
// The recorders print this as the entry followed by network/unit/placement, hence "wheel
// admob/unit-7/p-1".
constexpr const char* kAdEvent =
    R"({"gameEntry":"wheel","adInfo":{"networkType":"admob","adUnitId":"unit-7","placementId":"p-1"}})";
// Of these fields the recorded line shows three, the item, the SDK order and the price:
// "processing coins_100 o-9 99".
constexpr const char* kPaymentInfo =
    R"({"itemID":"coins_100","cpOrderID":"cp-1","sdkOrderID":"o-9","price":99,"currency":"USD","characterName":"c","characterID":"1","serverName":"s","serverID":"2"})";

class ZanduCallbackManagerTest : public PublisherFixture {
protected:
    // The base fixture must be ready before the SDK instance is asked for, and the recorders go in
    // last. After this a receiver exists, which the tests on Instance() rely on, and each stored
    // function appends one line to calls.
    void SetUp() override {
        PublisherFixture::SetUp();
        ZanduSDK::Instance();
        RecordEverything();
    }
};

TEST_F(ZanduCallbackManagerTest, EveryAnswerMethodDecodesItsPayloadAndCallsItsStoredFunction) {
    // One row is one native message. An empty expected list means that the method reaches no
    // stored function at all, as with sdkLog.
    struct Case {
        const char* method;
        std::string payload;
        std::vector<std::string> expected;
    };
    // The list arrives doubly encoded: a JSON array whose elements are strings, each holding a
    // JSON object of its own. That is why the inner quotes are escaped. The second record omits
    // both times and must still be delivered.
    const std::string purchased =
        R"(["{\"itemID\":\"coins_100\",\"sdkOrderID\":\"o-1\",\"purchaseTimeMS\":1704067200000,\"consumeTimeMS\":0,\"consumeState\":0}","{\"itemID\":\"coins_100\",\"sdkOrderID\":\"o-2\",\"consumeState\":1}"])";
    // The negative state has to survive decoding, so the recorded line ends in -2.
    const std::string subscriptions =
        R"(["{\"itemID\":\"vip_week\",\"sdkOrderID\":\"s-1\",\"validTimeMS\":1,\"invalidTimeMS\":2,\"state\":-2}"])";
    // The second item has neither displayName nor currency. Absent fields do not cost the record,
    // and it is recorded as vip_week:499:$4.99:2.
    const std::string details =
        R"(["{\"itemID\":\"coins_100\",\"displayName\":\"100 coins\",\"price\":99,\"currency\":\"USD\",\"formattedPrice\":\"$0.99\",\"type\":1}","{\"itemID\":\"vip_week\",\"price\":499,\"formattedPrice\":\"$4.99\",\"type\":2}"])";
    // Joined, the pieces form one object with two keys, and both values are JSON objects written
    // as text. The receiver has to decode twice: first the outer object, then each text.
    const std::string failed = std::string(R"({"ZanduSDKError":")") + R"({\"clientCode\":2,\"clientMessage\":\"declined\"})" +
                               R"(","paymentInfo":")" + R"({\"itemID\":\"coins_100\",\"sdkOrderID\":\"\"})" + R"("})";
    // Some rows pin special handling. A success answer such as sdkLinkFacebookSuccess does not
    // look at its payload. rewardedVideoDidFailToPlay takes the bare entry name instead of JSON.
    // An empty purchase list is still delivered, as a call with no records. In the conversion
    // data, true becomes "True", the number 3 becomes "3" and null becomes an empty text, and the
    // recorded pairs come out in key order instead of payload order.
    const Case cases[] = {
        {"sdkLog", "native says hi", {}},
        {"sdkInitSuccess", "", {"initSuccess"}},
        {"sdkInitFailed", kError, {std::string("initFailed ") + kErrorText}},
        {"sdkLoginSuccess", kToken, {"login acc-1 tok-SECRET-42 2"}},
        {"sdkLoginFailed", kError, {std::string("loginFailed ") + kErrorText}},
        {"sdkLoginDeviceSuccess", kToken, {"loginDevice acc-1 tok-SECRET-42 2"}},
        {"sdkLoginDeviceFailed", kError, {std::string("loginDeviceFailed ") + kErrorText}},
        {"sdkLinkGameCenterSuccess", "", {"linkGameCenter"}},
        {"sdkLinkGameCenterSuccessFailed", kError, {std::string("linkGameCenterFailed ") + kErrorText}},
        {"sdkLinkFacebookSuccess", "ignored", {"linkFacebook"}},
        {"sdkLinkFacebookSuccessFailed", kError, {std::string("linkFacebookFailed ") + kErrorText}},
        {"sdkLinkWeChatSuccess", "", {"linkWeChat"}},
        {"sdkLinkWeChatSuccessFailed", kError, {std::string("linkWeChatFailed ") + kErrorText}},
        {"rewardedVideoDidAppear", kAdEvent, {"started wheel admob/unit-7/p-1"}},
        {"rewardedVideoDidFinishPlay", kAdEvent, {"completed wheel admob/unit-7/p-1"}},
        {"rewardedVideoDidReceiveTap", kAdEvent, {"clicked wheel admob/unit-7/p-1"}},
        {"rewardedVideoDidDisappear", kAdEvent, {"closed wheel admob/unit-7/p-1"}},
        {"rewardedVideoDidFailToPlay", "wheel", {"playbackError wheel 1 error"}},
        {"interstitialDidAppear", kAdEvent, {"shown wheel admob/unit-7/p-1"}},
        {"interstitialDidReceiveTap", kAdEvent, {"tapped wheel admob/unit-7/p-1"}},
        {"interstitialDidDisappear", kAdEvent, {"dismissed wheel admob/unit-7/p-1"}},
        {"onNativeAdDidShown", "native_1", {"nativeShown native_1"}},
        {"onNativeAdDismissed", "native_1", {"nativeDismissed native_1"}},
        {"onNativeAdClicked", "native_1", {"nativeClicked native_1"}},
        {"fetchPaymentItemDetailsSuccess", details, {"details coins_100:99:$0.99:1 vip_week:499:$4.99:2"}},
        {"fetchPaymentItemDetailsFailed", kError, {std::string("detailsFailed ") + kErrorText}},
        {"fetchUnconsumedPurchasedItems", purchased, {"unconsumed coins_100:o-1:0 coins_100:o-2:1"}},
        {"fetchAllPurchasedItems", purchased, {"allPurchased coins_100:o-1:0 coins_100:o-2:1"}},
        {"unconsumedItemUpdated", purchased, {"unconsumedUpdated coins_100:o-1:0 coins_100:o-2:1"}},
        {"unconsumedItemUpdated", "[]", {"unconsumedUpdated"}},
        {"paymentProcessing", kPaymentInfo, {"processing coins_100 o-9 99"}},
        {"paymentFailed", failed, {"paymentFailed coins_100 {errorDomain=,domainCode=0, clientCode=2, clientMessage=declined}"}},
        {"subscriptionItemUpdated", subscriptions, {"subscriptionsUpdated vip_week:s-1:-2"}},
        {"fetchAllPurchasedSubscriptionItems", subscriptions, {"allSubscriptions vip_week:s-1:-2"}},
        {"restoreSubscriptionSuccess", "", {"restored"}},
        {"restoreSubscriptionFailed", kError, {std::string("restoreFailed ") + kErrorText}},
        {"inGameOnlineParams", R"({"level_cap":"30","mode":"fast"})", {"ingame level_cap=30 mode=fast"}},
        {"advertisingInGameOnlineParams", R"({"ad_gap":"45"})", {"adIngame ad_gap=45"}},
        {"aFInstallConversionData", R"({"af_status":"Organic","is_first_launch":true,"clicks":3,"media":null})",
         {"af af_status=Organic clicks=3 is_first_launch=True media="}},
    };
    // A set, because unconsumedItemUpdated has two rows and must count once in the comparison
    // after the loop.
    std::set<std::string> methods;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        methods.insert(c.method);
        // The fixture lives for the whole loop, so the previous row's calls have to go first.
        calls.clear();
        Send(c.method, c.payload);
        // Sending just queues the message. Delivery inside Send would run game code in the middle
        // of the native call instead of on a frame.
        EXPECT_TRUE(calls.empty()) << "delivered before the frame";
        Frame();
        // The whole list is compared, so an extra or repeated call fails as well as an absent one.
        EXPECT_EQ(calls, c.expected);
        // Decoding failures are logged under this prefix. The log is not cleared between rows, so
        // one stray line also fails the rows after it.
        EXPECT_EQ(LinesWith("[ZanduCallbackManager]"), 0u);
    }
    // Ties the table to the receiver: an answer method added there without a row here makes the
    // counts differ.
    EXPECT_EQ(methods.size(), ZanduCallbackManager::AnswerMethodCount());
    // The log is the sole visible effect of sdkLog, whose row expects no call.
    EXPECT_TRUE(LogContains("native says hi"));
}

TEST_F(ZanduCallbackManagerTest, MalformedPayloadsDeliverNothingAndLogOneLine) {
    struct Case {
        const char* method;
        const char* payload;
    };
    // The rows cover text that does not parse, valid JSON of the wrong outer kind, a required key
    // left out, and a nested value of the wrong kind. "\"[]\"" is a JSON string that merely
    // contains a list. paymentFailed needs both of its keys, and both as text, so real objects are
    // refused. The ad parameters refuse the number 45, although the conversion data accepts
    // numbers.
    const Case cases[] = {
        {"sdkLoginFailed", "not json"},
        {"sdkLoginSuccess", "[1,2]"},
        {"fetchUnconsumedPurchasedItems", R"({"itemID":"coins_100"})"},
        {"unconsumedItemUpdated", "\"[]\""},
        {"rewardedVideoDidAppear", R"({"adInfo":{"networkType":"admob"}})"},
        {"interstitialDidAppear", R"({"gameEntry":"wheel"})"},
        {"rewardedVideoDidDisappear", R"({"gameEntry":"wheel","adInfo":"admob"})"},
        {"paymentFailed", R"({"ZanduSDKError":"{}"})"},
        {"paymentFailed", R"({"paymentInfo":"{}"})"},
        {"paymentFailed", R"({"ZanduSDKError":{},"paymentInfo":{}})"},
        {"inGameOnlineParams", R"(["a"])"},
        {"advertisingInGameOnlineParams", R"({"ad_gap":45})"},
        {"restoreSubscriptionFailed", "{\"clientCode\":"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.payload);
        calls.clear();
        // Without this the line count would include lines from setup and from earlier rows.
        engine::LogSink::Instance().Clear();
        Send(c.method, c.payload);
        Frame();
        EXPECT_TRUE(calls.empty());
        // Together with the next check this means that the one line logged is the failure line,
        // and that it names the method.
        EXPECT_EQ(LineCount(), 1u);
        EXPECT_EQ(LinesWith(std::string("[ZanduCallbackManager]") + c.method + ": "), 1u);
    }
}

TEST_F(ZanduCallbackManagerTest, AListElementThatYieldsNoRecordIsSkippedAndTheRestDelivered) {
    // Four elements: text that does not parse, a bare number, a good record, and an object whose
    // order ID is a list. The third alone yields a record. It has no consumeState, so the expected
    // line ends in 0.
    Send("fetchAllPurchasedItems", R"(["{bad", 5, "{\"itemID\":\"coins_100\",\"sdkOrderID\":\"o-3\"}", "{\"sdkOrderID\":[7],\"itemID\":\"x\"}"])");
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"allPurchased coins_100:o-3:0"});
}

TEST_F(ZanduCallbackManagerTest, AnAdEventWhoseEntryIsNotATextPassesTheEntryAsAbsent) {
    // The key is present but holds a number, which is tolerated. Leaving the key out altogether is
    // refused, as the malformed rows show. The two absent adInfo fields print as empty texts,
    // giving "//p".
    Send("rewardedVideoDidAppear", R"({"gameEntry":12,"adInfo":{"placementId":"p"}})");
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"started <absent> //p"});
}

TEST_F(ZanduCallbackManagerTest, WithoutAListenerAnAdEventIsNotDecoded) {
    // Removes the listener that setup installed.
    ZanduCallbackManager::rewardedVideoListener.reset();
    engine::LogSink::Instance().Clear();
    // This payload would log a failure line if it were decoded, so finding no such line shows that
    // the listener is checked first.
    Send("rewardedVideoDidAppear", "not json");
    Send("rewardedVideoDidFailToPlay", "wheel");
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(LinesWith("[ZanduCallbackManager]"), 0u);
}

TEST_F(ZanduCallbackManagerTest, AnEmptyParameterMapNeitherCachesNorCalls) {
    Send("inGameOnlineParams", "{}");
    Frame();
    EXPECT_TRUE(calls.empty());
    // Had the empty map been cached, a listener set later would be called at once with nothing in
    // it.
    EXPECT_FALSE(ZanduCallbackManager::ingameParams.has_value());
}

TEST_F(ZanduCallbackManagerTest, ALateParameterListenerGetsTheCachedMapAtOnce) {
    // Setup stored recorders in both slots. They are emptied so that the two maps arrive with
    // nobody to take them and can only be cached.
    ZanduCallbackManager::ingameParamsListener = {};
    ZanduCallbackManager::afDataListener = {};
    Send("inGameOnlineParams", R"({"mode":"fast"})");
    Send("aFInstallConversionData", R"({"af_status":"Organic"})");
    Frame();
    EXPECT_TRUE(calls.empty());
    // No frame runs between this call and the check, so the setter itself must call the new
    // function with the cached map.
    ZanduCallbackManager::setIngameParamsUpdatedListenerDelegate(
        ZanduParamsFn::FromLambda([this](const ZanduParams& p) { calls.push_back("late " + p.at("mode")); }));
    EXPECT_EQ(calls, std::vector<std::string>{"late fast"});
    EXPECT_TRUE(LogContains("set ingame params listener"));
    EXPECT_TRUE(LogContains(R"(call as the ingameParams is not null {"mode":"fast"})"));
    calls.clear();
    // Each kind of parameters has its own cache. Just the in-game map and the conversion data were
    // sent, so this setter stores the function without calling it.
    ZanduCallbackManager::setAdvertisingIngameParamsUpdatedListenerDelegate(
        ZanduParamsFn::FromLambda([this](const ZanduParams&) { calls.push_back("ad"); }));
    EXPECT_TRUE(calls.empty()) << "nothing cached for the ad parameters";
    EXPECT_TRUE(LogContains("set ad ingame params listener"));
    ZanduCallbackManager::setAFDataUpdatedListenerDelegate(
        ZanduParamsFn::FromLambda([this](const ZanduParams& p) { calls.push_back("af " + p.at("af_status")); }));
    EXPECT_EQ(calls, std::vector<std::string>{"af Organic"});
    EXPECT_TRUE(LogContains("set af data listener"));
    EXPECT_TRUE(LogContains("call as the afData is not null "));
}

TEST_F(ZanduCallbackManagerTest, InitFailedLogsItsStepsWithAndWithoutAFunction) {
    Send("sdkInitFailed", kError);
    Frame();
    EXPECT_TRUE(LogContains("sdkInitFailed1: no network"));
    EXPECT_TRUE(LogContains("sdkInitFailed3: will callback"));
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    // An empty function stands for a game that never registered one.
    ZanduCallbackManager::initFailedDelegate = {};
    // Drops the lines of the first half, otherwise its sdkInitFailed3 would fail the last check.
    engine::LogSink::Instance().Clear();
    Send("sdkInitFailed", kError);
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(LogContains("sdkInitFailed4: callback null"));
    EXPECT_FALSE(LogContains("sdkInitFailed3"));
}

TEST_F(ZanduCallbackManagerTest, AnUnreadableInitErrorIsStillReportedAsAFailure) {
    // Other failure answers drop a payload they cannot read. This one passes on a default error,
    // so a failed start is still reported to the game.
    Send("sdkInitFailed", "oops");
    Frame();
    EXPECT_TRUE(LogContains("sdkInitFailed2: error null"));
    EXPECT_EQ(calls, std::vector<std::string>{"initFailed {errorDomain=,domainCode=0}"});
}

TEST_F(ZanduCallbackManagerTest, ALoginLogsTheAccountCountAndIdButNeverThePayloadOrToken) {
    Send("sdkLoginSuccess", kToken);
    Send("sdkLoginDeviceSuccess", R"({"accountID":"acc-2","sessionToken":"tok-SECRET-43"})");
    // The accounts value is a text where a list is expected, so the whole token is refused. The
    // second login has no linkedAccount at all, which is allowed and counts as 0.
    Send("sdkLoginSuccess", R"({"accountID":"acc-3","sessionToken":"tok-SECRET-44","linkedAccount":{"accounts":"x"}})");
    Frame();
    EXPECT_TRUE(LogContains("sdkLogin:2"));
    EXPECT_TRUE(LogContains("acc-1"));
    EXPECT_TRUE(LogContains("sdkLogin:0"));
    EXPECT_TRUE(LogContains("acc-2"));
    EXPECT_EQ(calls.size(), 2u) << "a token of the wrong shape is refused";
    // All three tokens share this beginning, so one search covers them, the refused one included.
    EXPECT_EQ(LinesWith("tok-SECRET"), 0u);
    // The key name would turn up if a raw payload were written to the log, even with its token
    // masked.
    EXPECT_EQ(LinesWith("sessionToken"), 0u);
}

TEST_F(ZanduCallbackManagerTest, StoredFunctionsStaySoASecondAnswerReachesTheSameOne) {
    // Both answers are queued before one frame, which must deliver both. A function cleared after
    // its first use would leave one call.
    Send("sdkInitSuccess", "");
    Send("sdkInitSuccess", "");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"initSuccess", "initSuccess"}));
}

TEST_F(ZanduCallbackManagerTest, AnUnknownMethodIsLoggedAndDropped) {
    engine::LogSink::Instance().Clear();
    Send("sdkSomethingNew", "{}");
    Frame();
    EXPECT_TRUE(calls.empty());
    // The line names the method, so an answer that the receiver does not know can be found in the
    // log.
    EXPECT_EQ(LinesWith("ZanduManager.sdkSomethingNew"), 1u);
}

TEST_F(ZanduCallbackManagerTest, ASecondReceiverRemovesItselfAndTheFirstKeepsItsFunctions) {
    auto* first = ZanduCallbackManager::Instance();
    ASSERT_NE(first, nullptr);
    auto* extra = engine::GameObject::Create(ZanduCallbackManager::kObjectName);
    // The handle can be asked whether the component still exists without touching freed memory. No
    // frame has run, so the second receiver is already gone when AddComponent returns.
    engine::Handle<ZanduCallbackManager> second(extra->AddComponent<ZanduCallbackManager>());
    EXPECT_FALSE(second.Alive());
    EXPECT_EQ(ZanduCallbackManager::Instance(), first);
    Frame();
    Send("sdkInitSuccess", "");
    Frame();
    // Exactly one call: the first receiver still answers with its functions, and the second
    // neither took over nor answers too.
    EXPECT_EQ(calls, std::vector<std::string>{"initSuccess"});
}

TEST_F(ZanduCallbackManagerTest, TheReceiverOutlivesASceneLoadAndForgetsItselfWhenDestroyed) {
    auto* receiver = ZanduCallbackManager::Instance();
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->gameObject()->keepAcrossLoads());
    // Destroys at once, so no frame is needed before the checks. The receiver pointer is dangling
    // from here on and must not be used.
    engine::Object::DestroyImmediate(receiver->gameObject());
    EXPECT_EQ(ZanduCallbackManager::Instance(), nullptr);
    // Clearing the static instance is not enough. A registration left with the messenger would
    // send later messages to a destroyed object.
    EXPECT_FALSE(native::NativeMessenger::Instance().HasReceiver(ZanduCallbackManager::kObjectName, "sdkInitSuccess"));
}

}  // namespace
}  // namespace tovrane::channel::test
