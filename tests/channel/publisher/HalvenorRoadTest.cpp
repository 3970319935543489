// The publisher's channel end to end on the simulation: a feature's rewarded video through the
// channel manager, the plug-in, the simulated SDK, the receiver, the wrapper's listeners and the
// channel messages; interstitial music and pacing; the payment and purchase roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channel/game/InterstitialCtrl.h"
#include "channel/publisher/PurchaseLogCtrl.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/session/LoginState.h"
#include "platform/engine/Log.h"
#include "services/audio/AudioMgr.h"
#include "tests/channel/publisher/PublisherRoadFixture.h"
#include "tests/support/ScriptedPrefs.h"
#include "tests/support/SessionFixture.h"

namespace tovrane::channel::test {
namespace {

constexpr const char* kManager = "ZanduManager";

// Position of the first equal call at or after from, or calls.size() when there is none, so
// comparing with calls.size() tests for presence. from is clamped to the size, which lets a caller
// pass show + 1 even when show is the last entry.
std::size_t IndexOf(const std::vector<std::string>& calls, const std::string& call, std::size_t from = 0) {
    return static_cast<std::size_t>(std::find(calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())),
                                              calls.end(), call) -
                                    calls.begin());
}

std::size_t LinesWith(const std::string& fragment) {
    const auto lines = engine::LogSink::Instance().Lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

// Starts the SDK before each test, so a test body begins with a running SDK and an empty call
// list. answers collects the results given to the game, and toasts the messages meant for the
// player.
class HalvenorRoadTest : public PublisherRoadFixture<tovrane::test::EngineFixture> {
protected:
    void SetUp() override {
        PublisherRoadFixture::SetUp();
        AppDispatcher::Instance().AddListener(AppMsg::ShowToast, AppDispatcher::Listener::FromLambda([this](const std::any& p) {
            // A payload that is not a std::string is recorded as a question mark, so the mismatch
            // shows up when a test compares toasts.
            const auto* text = ParamAs<std::string>(p);
            toasts.push_back(text ? *text : "?");
        }));
        SdkMgr::InitSDK();
        // The start is answered within a frame, so Inited is checked after it. The calls made by
        // the start are then cleared so that tests see just their own.
        Frame();
        ASSERT_TRUE(SdkMgr::Inited());
        native::NativeBridge::Instance().ClearCalls();
    }

    ChannelMgr::ResultCallback Answers() {
        return ChannelMgr::ResultCallback::FromLambda([this](bool ok) { answers.push_back(ok); });
    }
    static void Send(const std::string& method, const std::string& payload) {
        native::NativeMessenger::Instance().Send(kManager, method, payload);
    }
    bool HasEvent(const std::string& event) const {
        const auto& events = const_cast<HalvenorRoadTest*>(this)->channel().events;
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    std::vector<std::pair<std::uint32_t, std::string>> VideoRaw() const {
        std::vector<std::pair<std::uint32_t, std::string>> video;
        // Selects by id range, which relies on the video message ids lying together from
        // OnVideoAdFailToLoad to OnVideoAdClosed.
        for (const auto& r : raw)
            if (r.first >= ChannelRawMsg::OnVideoAdFailToLoad && r.first <= ChannelRawMsg::OnVideoAdClosed) video.push_back(r);
        return video;
    }

    std::vector<bool> answers;
    std::vector<std::string> toasts;
};

TEST_F(HalvenorRoadTest, ARewardedVideoTravelsTheWholeRoadAndComesBackAsOneTrueResult) {
    ChannelMgr::Instance()->ShowVideoAd(Answers());
    Frame();
    Frame();

    const auto calls = PluginCalls();
    const std::size_t show = IndexOf(calls, "showVideoAd(wheel)");
    ASSERT_LT(show, calls.size());
    EXPECT_LT(IndexOf(calls, "hasRewardedVideo(wheel)"), show) << "readiness is asked before the show";
    EXPECT_LT(IndexOf(calls, "hasRewardedVideo(wheel)", show + 1), calls.size()) << "and again after the result";
    // The name RewardVideo_fs_mediation must stay on the game's side: each text argument of each
    // bridge call is searched for it, whichever method carried it.
    for (const auto& call : native::NativeBridge::Instance().Calls()) {
        for (const auto& arg : call.args) {
            if (const auto* text = std::get_if<std::string>(&arg)) {
                EXPECT_EQ(text->find("RewardVideo_fs_mediation"), std::string::npos) << call.method;
            }
        }
    }

    EXPECT_TRUE(HasEvent("OnEvent:video_sdk_touch_button"));
    EXPECT_TRUE(HasEvent("OnEvent:video_ad_play"));
    EXPECT_TRUE(HasEvent("OnEventParam:video_sdk_impression,halvenor"));
    EXPECT_TRUE(HasEvent("OnEvent:video_ad_complete"));
    EXPECT_EQ(core().ads, std::vector<std::string>{"halvenor,video,,wheel,impression,0.000000"});
    using Raw = std::vector<std::pair<std::uint32_t, std::string>>;
    // The order matters: the reward is posted before the close, and the whole road gives a single
    // true answer.
    EXPECT_EQ(VideoRaw(), (Raw{{ChannelRawMsg::OnVideoAdOpen, "wheel"},
                               {ChannelRawMsg::OnVideoAdRewarded, "wheel"},
                               {ChannelRawMsg::OnVideoAdClosed, "wheel"}}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(common, std::vector<std::string>{"WatchVideo"});
}

TEST_F(HalvenorRoadTest, AVideoClosedBeforeItsEndOrFailingToPlayAnswersFalse) {
    using Raw = std::vector<std::pair<std::uint32_t, std::string>>;
    // Without the finish message the show still opens and closes, so the close has to answer false
    // and the WatchVideo message must stay out.
    sdk().Omit("rewardedVideoDidFinishPlay");
    ChannelMgr::Instance()->ShowVideoAd(Answers());
    Frame();
    Frame();
    EXPECT_EQ(VideoRaw(), (Raw{{ChannelRawMsg::OnVideoAdOpen, "wheel"}, {ChannelRawMsg::OnVideoAdClosed, "wheel"}}));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(HasEvent("OnEvent:video_ad_complete"));
    EXPECT_TRUE(common.empty());

    raw.clear();
    answers.clear();
    // The simulated show is made to fail, and the failure message is then sent by hand. Together
    // they give one OnVideoAdFailToLoad and one false answer, with no open or close.
    sdk().Fail("showVideoAd", "no fill");
    ChannelMgr::Instance()->ShowVideoAd(Answers());
    Send("rewardedVideoDidFailToPlay", "wheel");
    Frame();
    Frame();
    EXPECT_EQ(VideoRaw(), (Raw{{ChannelRawMsg::OnVideoAdFailToLoad, "wheel"}}));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// A completion belongs to its own show: the close of a later show whose start was lost grants nothing.
TEST_F(HalvenorRoadTest, ACloseAfterALostStartGrantsNoReward) {
    ChannelMgr::Instance()->ShowVideoAd(Answers());
    Frame();
    Frame();
    ASSERT_EQ(answers, std::vector<bool>{true});

    raw.clear();
    // With start and finish both left out, the close is all that arrives. A completion still
    // remembered from the first show would turn the second answer into true and add another
    // WatchVideo.
    sdk().Omit("rewardedVideoDidAppear");
    sdk().Omit("rewardedVideoDidFinishPlay");
    ChannelMgr::Instance()->ShowVideoAd(Answers());
    Frame();
    Frame();
    using Raw = std::vector<std::pair<std::uint32_t, std::string>>;
    EXPECT_EQ(VideoRaw(), (Raw{{ChannelRawMsg::OnVideoAdClosed, "wheel"}}));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(common, std::vector<std::string>{"WatchVideo"});
}

class HalvenorInterstitialTest : public HalvenorRoadTest {
protected:
    void SetUp() override {
        HalvenorRoadTest::SetUp();
        // The login source is put in place before LoadFromLogin asks for it; a default
        // PreferencesLoginData is enough for the counters to start from.
        tovrane::test::PreferencesLogin().loginData = [] {
            return std::optional<PreferencesLoginData>(PreferencesLoginData{});
        };
        PreferencesMgr::Instance()->LoadFromLogin();
        pacing.Init();
    }
    void TearDown() override {
        // The controller goes first, while the engine fixture is still up. HasInstance keeps the
        // teardown from creating an AudioMgr just to dispose it.
        pacing.Dispose();
        if (AudioMgr::HasInstance()) AudioMgr::Instance()->Dispose();
        HalvenorRoadTest::TearDown();
    }
    InterstitialCtrl pacing;
};

TEST_F(HalvenorInterstitialTest, TheMusicIsMutedWhileShownAndOneDismissalIsCountedOnce) {
    // Both passes share one fixture, so the second one meets the counters and raw messages of the
    // first. That is why the counts are taken as a baseline and raw is cleared in each pass.
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        AudioMgr* audio = AudioMgr::Instance();
        ASSERT_NE(audio, nullptr);
        if (!audio->IsInit()) audio->Init();
        audio->SetIsOpenBGM(musicOn);
        // 0.5 differs from both expected end values: the dismissal sets the volume from the music
        // switch, 1.0 when on and 0.0 when off, and does not bring back the earlier 0.5.
        audio->SetBgmVolume(0.5f);
        auto* prefs = PreferencesMgr::Instance();
        const std::int32_t shows = prefs->interstitial_TodayShowCount();
        const std::int32_t clicks = prefs->interstitial_TodayClickCount();
        raw.clear();

        const std::string event = native::SimulatedPublisherSdk::AdEventJson("wheel");
        // Each message gets a frame of its own, so the mute can be seen between the appearance and
        // the dismissal.
        Send("interstitialDidAppear", event);
        Frame();
        EXPECT_EQ(audio->BgmVolume(), 0.0f);
        Send("interstitialDidReceiveTap", event);
        Frame();
        Send("interstitialDidDisappear", event);
        Frame();
        EXPECT_EQ(audio->BgmVolume(), musicOn ? 1.0f : 0.0f);
        using Raw = std::vector<std::pair<std::uint32_t, std::string>>;
        EXPECT_EQ(raw, (Raw{{ChannelRawMsg::OnInterstitialAdClose, "wheel"}})) << "shown and clicked post nothing";
        EXPECT_EQ(prefs->interstitial_TodayShowCount(), shows + 1);
        EXPECT_EQ(prefs->interstitial_TodayClickCount(), clicks + 1);
    }
}

TEST_F(HalvenorInterstitialTest, AnInterstitialCountsAsLoadedOnceTheSdkWasAsked) {
    // Even with nothing ready the answer is true, while the SDK is still asked once. Both calls
    // use wheel, the placement that Interstitial_fs_close is turned into.
    sdk().State().interstitialReady = false;
    EXPECT_TRUE(channel().IsPreLoadInterstitialAd("Interstitial_fs_close"));
    EXPECT_EQ(PluginCalls(), std::vector<std::string>{"hasInterstitial(wheel)"});
    channel().ShowInterstitialAd("Interstitial_fs_close");
    EXPECT_EQ(PluginCalls(), (std::vector<std::string>{"hasInterstitial(wheel)", "showInterstitialAd(wheel)"}));
}

TEST_F(HalvenorRoadTest, ALoginFetchesTheItemsInOrderAndAnUnknownPaymentFails) {
    SdkMgr::Login();
    Frame();
    const auto calls = PluginCalls();
    const std::size_t login = IndexOf(calls, "login()");
    ASSERT_LT(login, calls.size());
    // Compares all calls after login(), so an extra or reordered fetch fails as well as a missing
    // one.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(login) + 1, calls.end()),
              (std::vector<std::string>{"fetchPaymentItemDetails()", "fetchAllPurchasedItems()",
                                        "fetchUnconsumedPurchasedItems()"}));
    ASSERT_EQ(SdkMgr::ItemDetails().size(), 2u);
    EXPECT_EQ(LinesWith("session-secret-0001"), 0u) << "the token is never logged";

    native::NativeBridge::Instance().ClearCalls();
    // x is not among the known items, so the payment stops in the game: it leaves a log line, an
    // IAP_err event and a toast, and the bridge is not used.
    channel().ClickInAppBtn("x");
    EXPECT_EQ(LinesWith("[HalvenorSDK]StartPayment: I don't have that id x"), 1u);
    EXPECT_TRUE(HasEvent("OnEventParam:IAP_err,x"));
    EXPECT_EQ(toasts, std::vector<std::string>{"Payment Failed"});
    EXPECT_TRUE(PluginCalls().empty()) << "no native call";
}

TEST_F(HalvenorRoadTest, APaymentStartsWithTheInviteCodeAndARefusedOneFails) {
    Login().loginData = S2C_reg_login_data{};
    Login().loginData->invite_code = "INV42";
    SdkMgr::Login();
    Frame();
    native::NativeBridge::Instance().ClearCalls();

    channel().ClickInAppBtn("coins_100");
    Frame();
    // A copy of the calls, so args stays valid while further calls are made.
    const auto bridgeCalls = native::NativeBridge::Instance().Calls();
    ASSERT_EQ(PluginCalls().size(), 1u);
    const auto& args = bridgeCalls.back().args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(std::get<std::string>(args[0]), "coins_100");
    // Argument 1 is not known in advance, so it is checked for being non-empty and then used to
    // build the expected log line.
    EXPECT_FALSE(std::get<std::string>(args[1]).empty());
    EXPECT_EQ(std::get<std::string>(args[2]), "INV42");
    EXPECT_EQ(std::get<std::string>(args[3]), "INV42");
    EXPECT_EQ(std::get<std::string>(args[4]), "world");
    EXPECT_EQ(std::get<std::string>(args[5]), "1");
    EXPECT_EQ(LinesWith("[HalvenorSDK]StartPayment: payment have submit success coins_100 " + std::get<std::string>(args[1])), 1u);
    EXPECT_TRUE(SdkMgr::DeliveredCounts().empty()) << "nothing is granted at the payment";
    EXPECT_TRUE(toasts.empty());

    // The item is the same known one, so this failure comes from the SDK and not from the lookup,
    // as it does with an unknown id.
    sdk().State().paymentFails = true;
    channel().ClickInAppBtn("coins_100");
    Frame();
    EXPECT_TRUE(HasEvent("OnEventParam:IAP_err,coins_100"));
    EXPECT_EQ(toasts, std::vector<std::string>{"Payment Failed"});
    EXPECT_EQ(LinesWith("[HalvenorSDK]StartPayment: payment failed "), 1u);
}

TEST_F(HalvenorRoadTest, PurchasesReportedWhileNotLoggedInAreNeitherDeliveredNorConsumed) {
    // The purchase is waiting at the SDK, but this test sets no game login. It must stay
    // unconsumed there, because an item consumed without delivery would be lost to the player.
    sdk().State().purchases.push_back({"coins_100", "order-1", 1, 0, false});
    SdkMgr::Login();
    Frame();
    EXPECT_EQ(LinesWith("[HalvenorSDK]BatchConsumePurchase Fail: AppGlobal.IsLoginSucceed is False"), 1u);
    EXPECT_EQ(IndexOf(PluginCalls(), "consumePurchase(order-1)"), PluginCalls().size());
    EXPECT_TRUE(SdkMgr::DeliveredCounts().empty());
}

// The publisher credits the goods: the game counts each purchase, consumes it at the SDK and reports
// it as a consume message of its own, which the purchase listener hears exactly as a server's.
class HalvenorPurchaseTest : public PublisherRoadFixture<tovrane::test::SessionFixture> {};

TEST_F(HalvenorPurchaseTest, EachPurchaseIsConsumedAndReportedAsALocalConsumeMessage) {
    auto& server = AddServer(true);
    UseServers({server.BaseUrl()});
    StartSession();
    ASSERT_TRUE(ConnectAndWait());
    // The login flag is set by hand; without a login the purchases would be refused, as the test
    // before shows.
    OnlineState::isLoggedIn = true;
    PurchaseLogCtrl purchases;
    purchases.Init();
    std::vector<std::string> consumed;
    WSNetDispatcher::Instance().AddListener("S2C_consume_IAP_item",
                                            WSNetDispatcher::Listener::FromLambda(
                                                [&](const BaseS2CJsonProto& m) { consumed.push_back(m.GetRawJson()); }));
    SdkMgr::InitSDK();
    Frame();
    // The same product under two order ids: they have to be consumed one by one, in this order,
    // and counted as two deliveries.
    sdk().State().purchases.push_back({"coins_100", "order-1", 1, 0, false});
    sdk().State().purchases.push_back({"coins_100", "order-2", 2, 0, false});
    native::NativeBridge::Instance().ClearCalls();

    SdkMgr::Login();
    Frame();
    Frame();

    const auto calls = PluginCalls();
    EXPECT_LT(IndexOf(calls, "consumePurchase(order-1)"), IndexOf(calls, "consumePurchase(order-2)"));
    EXPECT_LT(IndexOf(calls, "consumePurchase(order-2)"), calls.size());
    EXPECT_EQ(SdkMgr::DeliveredCounts(), (std::map<std::string, std::int32_t>{{"coins_100", 2}}));
    const auto& events = channel().events;
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnEventParam:IAP_succeed,coins_100"), 2);
    // Each purchase gives its own message with count 1, so two orders of one product come as two
    // equal messages and not as one with count 2.
    const std::string message = R"({"type":"S2C_consume_IAP_item","data":{"productId":"coins_100","count":1,"status":0}})";
    EXPECT_EQ(consumed, (std::vector<std::string>{message, message}));
    EXPECT_EQ(LinesWith("[PurchaseLogCtrl]S2C_consume_IAP_item productId:coins_100 count:1 status:0"), 2u);

    // Consumed items are not reported again, so nothing is delivered twice.
    SdkMgr::FetchUnconsumedPurchasedItems();
    Frame();
    EXPECT_EQ(SdkMgr::DeliveredCounts().at("coins_100"), 2);
    purchases.Dispose();
}

}  // namespace
}  // namespace tovrane::channel::test
