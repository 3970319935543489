/*
 * Runs a table of 47 ZanduSDK operations against the simulated native SDK and compares the method
 * and arguments that reach the bridge, checking after each one that no local reference is left.
 * The same table is replayed with the native methods failing and with the native class gone.
 * Separate tests cover the log lines, the receiver's creation, event maps, replaced callbacks and
 * the session token. Many tests call Sdk() first, because the first ZanduSDK::Instance() creates
 * the receiver and logs lines that would otherwise mix with those under test.
 */
#include "channel/publisher/ZanduAndroid.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/GameObject.h"
#include "tests/channel/publisher/PublisherFixture.h"

namespace tovrane::channel::test {
namespace {

using native::NativeArgs;
using native::NativeBridge;
using native::NativeObjects;
using native::SimulatedPublisherSdk;

// An argument list as text: objects by class, the null reference as "null".
std::string Render(const NativeArgs& args) {
    std::string text;
    for (const auto& arg : args) {
        // Non-empty text means that this is not the first argument. That holds because each
        // argument renders to at least one character: even an empty string gives ''.
        if (!text.empty()) text += ",";
        // The quotes keep text apart from numbers: level "3" renders as '3', the banner position
        // as 1. Floats get six decimals and an f, so 0.5 reads 0.500000f. An object shows only
        // that it is not null; what a map holds is checked through LoggedEvents() instead.
        if (const auto* s = std::get_if<std::string>(&arg)) text += "'" + *s + "'";
        else if (const auto* i = std::get_if<std::int32_t>(&arg)) text += std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&arg)) text += std::to_string(*f) + "f";
        else if (const auto* b = std::get_if<bool>(&arg)) text += *b ? "true" : "false";
        else if (const auto* o = std::get_if<native::ObjectRef>(&arg)) text += *o ? "object" : "null";
        else text += "?";
    }
    return text;
}

// A text copy of one bridge call, so it stays usable after the bridge's list is cleared.
struct PluginCall {
    std::string method;
    std::string args;
};

// Calls on other classes are left out, so a size of 1 means exactly one call to the plug-in.
std::vector<PluginCall> PluginCalls() {
    std::vector<PluginCall> out;
    for (const auto& call : NativeBridge::Instance().Calls())
        if (call.className == ZanduAndroid::kPluginClass) out.push_back({call.method, Render(call.args)});
    return out;
}

// One table row: how to run the operation, and what the native side must then see. The native name
// can differ from the SDK's, as showRewardVideoAd calls showVideoAd.
struct Operation {
    // Also used to build the expected failure line, after cutting it at a "(". It must therefore
    // match the name ZanduAndroid logs, not the native one.
    const char* name;
    std::function<void(ZanduSDK&)> run;
    const char* method;  // none: the operation reaches no native method
    // Written in Render's format. An empty text means no arguments; one empty string would be ''.
    const char* args;
};

// Gives a function that is set but does nothing, unlike a default-constructed ZanduFn. Ignore<>()
// is the form without parameters.
template <typename... A>
ZanduFn<A...> Ignore() {
    return ZanduFn<A...>::FromLambda([](A...) {});
}

// Builds a new table on each call. Native names are compared letter for letter, so a row must
// spell and capitalise the method exactly as the plug-in call does, as with
// setSubscriptionIntemUpdatedlistener.
std::vector<Operation> Operations() {
    using Items = const std::vector<ZanduSDKPurchasedItem>&;
    using Subs = const std::vector<ZanduSDKSubscriptionItem>&;
    // The two helpers are locals, and the rows outlive this function, so the rows that use them
    // capture by value; a reference would dangle once the table is returned.
    auto err = [] { return Ignore<const ZanduSDKError&>(); };
    auto params = [] { return Ignore<const ZanduParams&>(); };
    // Four rows have no native method: the three ad listeners and the advertising parameters
    // listener are kept on the game's side. An init without a version passes null, while an event
    // without data still passes an object. Enum positions travel as their numbers, as 1 for
    // topCenter in showBanner and 0 for bottomCenter in showNativeAdFixed.
    return {
        {"init", [=](ZanduSDK& s) { s.init(Ignore<const InitSuccessResult&>(), err()); }, "init", "null"},
        {"init(version)", [=](ZanduSDK& s) { s.init("1.0", Ignore<const InitSuccessResult&>(), err()); }, "init", "'1.0'"},
        {"login", [=](ZanduSDK& s) { s.login(Ignore<const LoginSuccessResult&>(), err()); }, "login", ""},
        {"loginWithDevice", [=](ZanduSDK& s) { s.loginWithDevice(Ignore<const LoginSuccessResult&>(), err()); }, "loginWithDevice", ""},
        {"currentAccessToken", [](ZanduSDK& s) { s.currentAccessToken(); }, "currentAccessToken", ""},
        {"linkWithGameCenter", [=](ZanduSDK& s) { s.linkWithGameCenter(Ignore<const ZanduSDKLinkWithGameCenterResult&>(), err()); }, "linkGoogle", ""},
        {"linkWithFacebook", [=](ZanduSDK& s) { s.linkWithFacebook(Ignore<const ZanduSDKLinkWithFacebookResult&>(), err()); }, "linkFacebook", ""},
        {"linkWithWeChat", [=](ZanduSDK& s) { s.linkWithWeChat(Ignore<const ZanduSDKLinkWithWeChatResult&>(), err()); }, "linkWeChat", ""},
        {"setUnconsumedItemUpdatedListener", [](ZanduSDK& s) { s.setUnconsumedItemUpdatedListener(Ignore<Items>()); }, "setUnconsumedItemUpdatedListener", ""},
        {"fetchPaymentItemDetails", [=](ZanduSDK& s) { s.fetchPaymentItemDetails(Ignore<const std::vector<ZanduSDKPaymentItemDetails>&>(), err()); }, "fetchPaymentItemDetails", ""},
        {"fetchUnconsumedPurchasedItems", [=](ZanduSDK& s) { s.fetchUnconsumedPurchasedItems(Ignore<Items>(), err()); }, "fetchUnconsumedPurchasedItems", ""},
        {"fetchAllPurchasedItems", [=](ZanduSDK& s) { s.fetchAllPurchasedItems(Ignore<Items>(), err()); }, "fetchAllPurchasedItems", ""},
        {"consumePurchase", [](ZanduSDK& s) { s.consumePurchase("o-1"); }, "consumePurchase", "'o-1'"},
        {"startPayment", [](ZanduSDK& s) {
             // The six constructor values must arrive in this order as separate strings.
             s.startPayment(ZanduSDKStartPaymentInfo("coins_100", "cp-1", "hero", "7", "asia", "3"),
                            Ignore<const ZanduSDKPaymentInfo&>(), Ignore<const ZanduSDKPaymentInfo&, const ZanduSDKError&>());
         }, "startPayment", "'coins_100','cp-1','hero','7','asia','3'"},
        {"setSubscriptionItemUpdatedListener", [](ZanduSDK& s) { s.setSubscriptionItemUpdatedListener(Ignore<Subs>()); }, "setSubscriptionIntemUpdatedlistener", ""},
        {"restoreSubscription", [=](ZanduSDK& s) { s.restoreSubscription(Ignore<>(), err()); }, "restoreSubscription", ""},
        {"fetchAllPurchasedSubscriptionItems", [](ZanduSDK& s) { s.fetchAllPurchasedSubscriptionItems(Ignore<Subs>()); }, "fetchAllPurchasedSubscriptionItems", ""},
        {"setRewardedVideoListener", [](ZanduSDK& s) { s.setRewardedVideoListener(nullptr); }, nullptr, ""},
        {"hasRewardedVideo", [](ZanduSDK& s) { s.hasRewardedVideo("wheel"); }, "hasRewardedVideo", "'wheel'"},
        {"showRewardVideoAd", [](ZanduSDK& s) { s.showRewardVideoAd("wheel"); }, "showVideoAd", "'wheel'"},
        {"setInterstitialAdListener", [](ZanduSDK& s) { s.setInterstitialAdListener(nullptr); }, nullptr, ""},
        {"hasInterstitial", [](ZanduSDK& s) { s.hasInterstitial("wheel"); }, "hasInterstitial", "'wheel'"},
        {"showInterstitialAd", [](ZanduSDK& s) { s.showInterstitialAd("wheel"); }, "showInterstitialAd", "'wheel'"},
        {"showBanner", [](ZanduSDK& s) { s.showBanner(ZanduBannerPosition::topCenter); }, "showBanner", "1"},
        {"dismissBanner", [](ZanduSDK& s) { s.dismissBanner(); }, "dismissBanner", ""},
        {"setNativeAdListener", [](ZanduSDK& s) { s.setNativeAdListener(nullptr); }, nullptr, ""},
        {"hasNativeAd", [](ZanduSDK& s) { s.hasNativeAd("native_1"); }, "hasNativeAd", "'native_1'"},
        {"showNativeAdFixed", [](ZanduSDK& s) { s.showNativeAdFixed("native_1", ZanduNativeAdPosition::bottomCenter, 0.5f); }, "showNativeAdFixed", "'native_1',0,0.500000f"},
        {"closeNativeAd", [](ZanduSDK& s) { s.closeNativeAd("native_1"); }, "closeNativeAd", "'native_1'"},
        {"logPlayerInfo", [](ZanduSDK& s) { s.logPlayerInfo("a", "b", 3, "d", "e"); }, "logPlayerInfo", "'a','b',3,'d','e'"},
        {"logCustomEvent", [](ZanduSDK& s) { s.logCustomEvent("spin", ZanduEventData{{"k", "v"}}); }, "logCustomEvent", "'spin',object"},
        {"logCustomAFEvent", [](ZanduSDK& s) { s.logCustomAFEvent("af_spin", std::nullopt); }, "logCustomAFEvent", "'af_spin',object"},
        {"logStartLevel", [](ZanduSDK& s) { s.logStartLevel("3"); }, "logStartLevel", "'3'"},
        {"logFinishLevel", [](ZanduSDK& s) { s.logFinishLevel("3"); }, "logFinishLevel", "'3'"},
        {"logUnlockLevel", [](ZanduSDK& s) { s.logUnlockLevel("4"); }, "logUnlockLevel", "'4'"},
        {"logSkipLevel", [](ZanduSDK& s) { s.logSkipLevel("4"); }, "logSkipLevel", "'4'"},
        {"logSkinUsed", [](ZanduSDK& s) { s.logSkinUsed("gold"); }, "logSkinUsed", "'gold'"},
        {"logAdEntrancePresent", [](ZanduSDK& s) { s.logAdEntrancePresent("wheel"); }, "logAdEntrancePresent", "'wheel'"},
        {"logEvent", [](ZanduSDK& s) { s.logEvent("open"); }, "logCustomEvent", "'open',object"},
        {"getInGameOnlineParams", [=](ZanduSDK& s) { s.getInGameOnlineParams(params()); }, "getInGameOnlineParams", ""},
        {"setAdvertisingInGameParamsListener", [=](ZanduSDK& s) { s.setAdvertisingInGameParamsListener(params()); }, nullptr, ""},
        {"getAFInstallConversionData", [=](ZanduSDK& s) { s.getAFInstallConversionData(params()); }, "getAFInstallConversionData", ""},
        {"openJoinChatGroup", [](ZanduSDK& s) { s.openJoinChatGroup(); }, "openJoinChatGroup", ""},
        {"openRatingView", [](ZanduSDK& s) { s.openRatingView(); }, "openRatingView", ""},
        {"addLocalNotification", [](ZanduSDK& s) { s.addLocalNotification(ZanduSDKLocalMsg("t", "c", "2024-01-02", "9", "30")); }, "addLocalNotification", "'t','c','2024-01-02','9','30'"},
        {"getAppDistributor", [](ZanduSDK& s) { s.getAppDistributor(); }, "getAppDistributor", ""},
        {"getPuid", [](ZanduSDK& s) { s.getPuid(); }, "getPuid", ""},
    };
}

class ZanduAndroidTest : public PublisherFixture {
protected:
    ZanduSDK& Sdk() { return ZanduSDK::Instance(); }
    // Provides the plug-in's native class while the test object lives; failures and delays are set
    // on it.
    SimulatedPublisherSdk native_;
};

TEST_F(ZanduAndroidTest, EachOperationCallsItsNativeMethodWithItsArgumentsAndReleasesEveryReference) {
    const auto operations = Operations();
    // Pins the size of the table: adding or removing a row means changing this number too.
    ASSERT_EQ(operations.size(), 47u);
    // Makes the instance before the loop, so that nothing done by its creation counts towards the
    // first operation.
    Sdk();
    for (const auto& op : operations) {
        SCOPED_TRACE(op.name);
        // Cleared for each row, so the count below belongs to this operation alone. No Frame()
        // runs in the loop: only the outgoing call is checked, not the answers.
        NativeBridge::Instance().ClearCalls();
        op.run(Sdk());
        const auto made = PluginCalls();
        if (!op.method) {
            EXPECT_TRUE(made.empty());
        } else {
            // Stops the test before made[0] is read from an empty list.
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0].method, op.method);
            EXPECT_EQ(made[0].args, op.args);
        }
        // Checked inside the loop, so the trace names the operation that kept a reference.
        EXPECT_EQ(NativeObjects::Instance().LiveLocalRefs(), 0u);
        // Failures are logged with this prefix, so no such line means that no native call failed
        // unnoticed.
        EXPECT_EQ(LinesWith("[ZanduAndroid]"), 0u);
    }
}

TEST_F(ZanduAndroidTest, AFailingNativeCallIsCaughtLoggedAndAnswersTheEmptyValue) {
    // Each method the simulated SDK lists now throws when called, so each row with a native method
    // takes its failure path.
    for (const auto& method : SimulatedPublisherSdk::Methods()) native_.Fail(method, "native exception");
    Sdk();
    for (const auto& op : Operations()) {
        SCOPED_TRACE(op.name);
        // Cleared for each row, as the check below expects exactly one line and several rows share
        // a name, such as the two forms of init.
        engine::LogSink::Instance().Clear();
        EXPECT_NO_THROW(op.run(Sdk()));
        EXPECT_EQ(NativeObjects::Instance().LiveLocalRefs(), 0u);
        // logEvent is logCustomEvent without a map, and fails as that.
        const std::string name = std::string(op.name) == "logEvent" ? "logCustomEvent" : op.name;
        // Rows without a native method have nothing that can fail, so no line is expected of them.
        if (op.method) {
            // "init(version)" is cut at its bracket to "init". For a name without one, find gives
            // npos and substr keeps the whole name.
            EXPECT_EQ(LinesWith("[ZanduAndroid]" + name.substr(0, name.find('(')) + " failed: native exception"), 1u);
        }
    }
    // What callers get after a failure: false, an empty string, or a token with empty fields, and
    // no exception.
    EXPECT_FALSE(Sdk().hasRewardedVideo("wheel"));
    EXPECT_FALSE(Sdk().hasInterstitial("wheel"));
    EXPECT_FALSE(Sdk().hasNativeAd("wheel"));
    EXPECT_FALSE(Sdk().openRatingView());
    EXPECT_FALSE(Sdk().addLocalNotification({}));
    EXPECT_EQ(Sdk().getPuid(), "");
    EXPECT_EQ(Sdk().currentAccessToken().accountID, "");
}

TEST_F(ZanduAndroidTest, AThrowingAdCheckAnswersFalseInsteadOfReachingTheCaller) {
    // The exception's text must appear unchanged after "failed: " in the log line below.
    native_.Fail("hasRewardedVideo", "java.lang.IllegalStateException: not initialised");
    native_.Fail("logCustomEvent", "java.lang.RuntimeException");
    // Starts as true, so the false checked below can only come from the call.
    bool answer = true;
    EXPECT_NO_THROW(answer = Sdk().hasRewardedVideo("wheel"));
    EXPECT_FALSE(answer);
    // This call fails with a map among its arguments, so it covers releasing the map on the
    // failure path and not only after a successful call.
    EXPECT_NO_THROW(Sdk().logCustomEvent("spin", ZanduEventData{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(LinesWith("[ZanduAndroid]hasRewardedVideo failed: java.lang.IllegalStateException: not initialised"), 1u);
    EXPECT_EQ(LinesWith("[ZanduAndroid]logCustomEvent failed: java.lang.RuntimeException"), 1u);
    EXPECT_EQ(NativeObjects::Instance().LiveLocalRefs(), 0u) << "the class handle and the map are released";
}

TEST_F(ZanduAndroidTest, WithoutTheNativeClassEveryOperationIsSafe) {
    // Drops the class that native_ provided. The calls now fail when the class is looked up, not
    // inside a native method as in the two tests above.
    native::NativeBridge::Instance().Reset();
    Sdk();
    for (const auto& op : Operations()) {
        SCOPED_TRACE(op.name);
        EXPECT_NO_THROW(op.run(Sdk()));
        EXPECT_EQ(NativeObjects::Instance().LiveLocalRefs(), 0u);
    }
    // The log is not cleared in the loop, so it still holds the lines of all the rows.
    EXPECT_TRUE(LogContains("[ZanduAndroid]hasRewardedVideo failed: no such class: com.zandu.ZanduGamePlugin"));
}

TEST_F(ZanduAndroidTest, TheFirstInstanceCreatesTheReceiverOnce) {
    // Two calls, yet each creation line is expected once below: the second call finds the instance
    // made by the first.
    Sdk();
    Sdk();
    const auto lines = engine::LogSink::Instance().Lines();
    std::vector<std::string> texts;
    for (const auto& l : lines) texts.push_back(l.text);
    // Compares the whole log, so one more line logged while the instance is created, by any code,
    // fails this test.
    EXPECT_EQ(texts, (std::vector<std::string>{"static ZanduAndroid", "InitCallbackManager", "PluginSDK-version-1.0.0",
                                                "static ZanduAndroid success"}));
    auto* receiver = ZanduCallbackManager::Instance();
    // The receiver is dereferenced next, so a null must end the test here.
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->gameObject()->name(), "ZanduManager");
    // Finding the object by name must give the very object the receiver sits on, not another one
    // of that name.
    EXPECT_EQ(engine::GameObject::Find("ZanduManager"), receiver->gameObject());
}

TEST_F(ZanduAndroidTest, ASecondReceiverMadeBeforeTheSetUpIsWarnedAbout) {
    Sdk();
    engine::LogSink::Instance().Clear();
    // Sdk() has already made a receiver. This direct call asks for another with no frame in
    // between, and the extra one must give exactly one warning.
    ZanduSDKBase::InitCallbackManager();
    EXPECT_EQ(LinesWith("remove the extra ZanduCallbackManager"), 1u);
}

TEST_F(ZanduAndroidTest, InitLogsItsStepsAndSendsAnAbsentVersionAsNull) {
    Sdk();
    engine::LogSink::Instance().Clear();
    Sdk().init(Ignore<const InitSuccessResult&>(), Ignore<const ZanduSDKError&>());
    // Looks for each line but not for their order. These checks stand before the second init,
    // whose own line also contains "static ZanduAndroid init" and could satisfy the first one.
    for (const char* line : {"static ZanduAndroid init", "static ZanduAndroid _init -1", "static ZanduAndroid _init -2",
                             "static ZanduAndroid _init -3"})
        EXPECT_TRUE(LogContains(line)) << line;
    Sdk().init("1.0", Ignore<const InitSuccessResult&>(), Ignore<const ZanduSDKError&>());
    EXPECT_TRUE(LogContains("static ZanduAndroid init with gameContentVersion"));
}

TEST_F(ZanduAndroidTest, LogEventPassesAnEmptyHashMapAndAMapPassesItsEntries) {
    Sdk().logEvent("open");
    Sdk().logCustomEvent("spin", ZanduEventData{{"a", "1"}, {"b", "2"}});
    // Values of mixed types reach the native map as text: 3 becomes "3", true "true" and 1.5
    // "1.5".
    Sdk().logCustomAFEvent("af", ZanduAFEventData{{"n", std::int64_t{3}}, {"ok", true}, {"s", std::string("x")}, {"d", 1.5}});
    Sdk().logCustomAFEvent("af_none", std::nullopt);
    EXPECT_TRUE(LogContains("static logCustomEvent data is null"));
    EXPECT_TRUE(LogContains("static logCustomEvent data not null"));
    EXPECT_TRUE(LogContains("static logCustomAFEvent data not null"));
    EXPECT_TRUE(LogContains("static logCustomAFEvent data is null"));
    // Read in call order, so the indexes below follow the four calls above.
    const auto events = native_.LoggedEvents();
    // The entries are indexed next, so a missing event must stop the test here.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].method, "logCustomEvent");
    EXPECT_EQ(events[0].name, "open");
    // Both logEvent and an absent map send an empty native map, not null.
    EXPECT_EQ(events[0].data, native::NativeMap{});
    EXPECT_EQ(events[1].data, (native::NativeMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(events[2].data, (native::NativeMap{{"d", "1.5"}, {"n", "3"}, {"ok", "true"}, {"s", "x"}}));
    EXPECT_EQ(events[3].data, native::NativeMap{});
    EXPECT_EQ(NativeObjects::Instance().LiveLocalRefs(), 0u);
}

TEST_F(ZanduAndroidTest, TheLaterCallersFunctionsReplaceTheEarliers) {
    // Holds back both answers, so the second login is made while the first is still unanswered.
    native_.SetDelayed(true);
    Sdk().login(ZanduFn<const LoginSuccessResult&>::FromLambda([this](const LoginSuccessResult&) { calls.push_back("first"); }),
                Ignore<const ZanduSDKError&>());
    Sdk().login(ZanduFn<const LoginSuccessResult&>::FromLambda([this](const LoginSuccessResult&) { calls.push_back("second"); }),
                Ignore<const ZanduSDKError&>());
    EXPECT_EQ(native_.Flush(), 2u);
    Frame();
    // There is one set of login functions, not one per call. The second login replaces the first
    // caller's, so both released answers go to "second" and "first" is never called.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
}

TEST_F(ZanduAndroidTest, NoLineEverShowsTheSessionToken) {
    // Copied at the start, to be searched for in everything the test logs.
    const std::string token = native_.State().sessionToken;
    Sdk().login(Ignore<const LoginSuccessResult&>(), Ignore<const ZanduSDKError&>());
    Sdk().loginWithDevice(Ignore<const LoginSuccessResult&>(), Ignore<const ZanduSDKError&>());
    Frame();
    // Shows that the real token did come through, so its absence from the log means something.
    EXPECT_EQ(Sdk().currentAccessToken().sessionToken, token);
    // A payload that cannot be read is a case where logging the raw text would reveal the token,
    // so that path is run too.
    native_.Malform("sdkLoginSuccess");
    Sdk().login(Ignore<const LoginSuccessResult&>(), Ignore<const ZanduSDKError&>());
    Frame();
    // Covers the failure line of the call that returns the token.
    native_.Fail("currentAccessToken", "broken");
    Sdk().currentAccessToken();
    // Proves that the logins were logged at all; without it the next check would also pass on an
    // empty log.
    EXPECT_TRUE(LogContains("sdkLogin:1"));
    // The log is not cleared anywhere in this test, so this covers the good, malformed and failed
    // calls together.
    EXPECT_EQ(LinesWith(token), 0u);
}

}  // namespace
}  // namespace tovrane::channel::test
