/*
 * Checks the channel manager from the outside: each test makes a request or posts a raw channel
 * message, steps frames, and compares the recorded calls, messages and answers with exact lists.
 * Posted channel messages are followed by Frame() before their effects are checked, while toast
 * requests and refusals are checked at once. Ads come first, then timing and analytics events,
 * sharing, push and referrer requests, and last the raw messages that the manager stores, turns
 * into typed records or passes on. Tests that change static settings or install a core SDK undo
 * that themselves where the fixture does not.
 */
#include "channel/game/ChannelMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "channel/core/CoreSDK.h"
#include "framework/launch/AppSetting.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/config/AppStatics.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/app/AppFacade.h"
#include "tests/channel/game/ChannelMgrFixture.h"

namespace tovrane::test {
namespace {

// The default channel, except that its video neither rewards nor closes by itself.
class SilentVideoChannel : public RecordingChannel {
public:
    // Leaves out the base call on purpose: the request then stays pending until the test posts the
    // rewarded, closed or failed message itself.
    void ShowVideoAd(const std::string& key, std::int32_t viewId) override {
        calls.push_back("ShowVideoAd:" + key + "," + std::to_string(viewId));
    }
};

class ChannelMgrTest : public ChannelMgrFixture {
protected:
    void Post(ChannelMsgId id, std::any payload = {}) { ChannelDispatcher::Instance().Dispatch(id, std::move(payload)); }
    // Swaps the installed channel in the middle of a test. Calls made after this go to silent_ and
    // no longer to rec(), so checks must go through channel().
    void UseSilentVideo() {
        silent_ = std::make_shared<SilentVideoChannel>();
        channel::Channel::Init(silent_);
    }
    RecordingChannel& channel() { return silent_ ? *silent_ : rec(); }
    // Keeps the entries that begin with "OnEvent", which takes in OnEventParam and OnEventValue as
    // well; Facebook entries begin with "OnFBEvent" and are left out. The const_cast is there
    // because rec() is not a const method.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        const auto& calls = silent_ ? silent_->calls : const_cast<ChannelMgrTest*>(this)->rec().calls;
        for (const auto& c : calls)
            if (c.rfind("OnEvent", 0) == 0) events.push_back(c);
        return events;
    }
    std::size_t AppCount(const std::string& entry) const { return static_cast<std::size_t>(std::count(app.begin(), app.end(), entry)); }

    std::shared_ptr<SilentVideoChannel> silent_;
};

// Runs the same request for an old and a new user; only the prefix of the play and complete events
// differs, while the button event has the same name for both.
TEST_F(ChannelMgrTest, AWatchedVideoAnswersTrueOnceInTheNextFrameAndCountsOneWatch) {
    struct Case {
        bool newUser;
        const char* play;
        const char* complete;
    };
    for (const Case& c : {Case{false, "OnEvent:video_ad_play", "OnEvent:video_ad_complete"},
                          Case{true, "OnEvent:new_user_video_ad_play", "OnEvent:new_user_video_ad_complete"}}) {
        rec().calls.clear();
        app.clear();
        common.clear();
        login->isFirstLoginDay = c.newUser;
        std::vector<bool> answers;
        mgr().ShowVideoAd(Answers(answers));
        // Nothing may be answered inside the call itself: the result has to come back as a channel
        // message in a later frame.
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(rec().Has("ShowVideoAd:RewardVideo_fs_mediation,0"));
        EXPECT_EQ(app, (std::vector<std::string>{"ShowGameLoadingTimed:5.000000"}));
        EXPECT_EQ(Events(), (std::vector<std::string>{"OnEvent:video_sdk_touch_button", c.play}));
        Frame();
        Frame();
        // After two frames there is still a single true, so the close that follows the reward did
        // not answer a second time.
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(Events(), (std::vector<std::string>{"OnEvent:video_sdk_touch_button", c.play, c.complete}));
        EXPECT_EQ(common, std::vector<std::string>{"WatchVideo:1"});
        EXPECT_EQ(AppCount("HideGameLoading"), 1u);
        EXPECT_FALSE(mgr().HasPendingVideo());
    }
}

// The refusal comes before any frame is stepped: the caller hears false inside ShowVideoAd, and
// the load that is asked for serves a later try, not this one.
TEST_F(ChannelMgrTest, AVideoNotLoadedAsksForOneLoadShowsOneToastAndAnswersFalseAtOnce) {
    rec().videoReady = false;
    std::vector<bool> answers;
    mgr().ShowVideoAd(Answers(answers));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(rec().Count("PreLoadVideoAd:RewardVideo_fs_mediation"), 1u);
    EXPECT_FALSE(rec().Has("ShowVideoAd:RewardVideo_fs_mediation,0"));
    // One toast request reaches the channel once, and the default channel's toast opens one tips
    // window: nothing goes round again.
    EXPECT_EQ(app, (std::vector<std::string>{"ShowToast:Watch video loading, Please try again.",
                                             "ShowTips:Watch video loading, Please try again."}));
    EXPECT_EQ(rec().Count("Toast:Watch video loading, Please try again."), 1u);
    // A further frame must not bring a second answer, which would mean that the refused request
    // had been left pending.
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ChannelMgrTest, TheGmPassAnswersTrueWithoutTheChannelOutsideReleaseBuilds) {
    mgr().gmPassAds = true;
    std::vector<bool> answers;
    mgr().ShowVideoAd(Answers(answers));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(LogContains("[ChannelMgr]ShowVideoAd: Is GM Pass Ads."));
    // The button event is the only channel call, so the pass is taken before the readiness
    // question and before the play event.
    EXPECT_EQ(rec().calls, std::vector<std::string>{"OnEvent:video_sdk_touch_button"});
    EXPECT_TRUE(app.empty());

    // A release build shows the video whatever the switch says.
    AppSetting::BuildType = static_cast<int>(channel::BuildType::Release);
    // The silent channel starts with an empty list, so the show found in it can only come from the
    // second request. gmPassAds is still true at this point.
    UseSilentVideo();
    answers.clear();
    mgr().ShowVideoAd(Answers(answers));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(channel().Has("ShowVideoAd:RewardVideo_fs_mediation,0"));
}

// Runs once for a close without a reward and once for a failed load. Both must end the request
// with one false, and neither may count a watch.
TEST_F(ChannelMgrTest, ACloseAloneOrAFailureAnswersFalseAndTheTimeOutOnlyShowsItsText) {
    UseSilentVideo();
    for (ChannelMsgId end : {ChannelRawMsg::OnVideoAdClosed, ChannelRawMsg::OnVideoAdFailToLoad}) {
        app.clear();
        std::vector<bool> answers;
        mgr().ShowVideoAd(Answers(answers));
        ASSERT_TRUE(waitMaskAction);
        // Plays the wait mask running out. It raises the failure toast but leaves the request
        // open, because the channel may still report an end; answering here as well would give the
        // caller two answers.
        waitMaskAction();
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(AppCount("ShowToast:Watching video failed, Please try again."), 1u);
        EXPECT_TRUE(mgr().HasPendingVideo());
        Post(end, std::string("RewardVideo_fs_mediation"));
        Frame();
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(AppCount("HideGameLoading"), 1u);
    }
    // The WatchVideo message belongs to rewarded videos only, so neither ending may have raised
    // it.
    EXPECT_TRUE(common.empty());
}

// Only one video request can be pending. The second call answers the first with false at once, and
// the reward that follows goes to the second alone.
TEST_F(ChannelMgrTest, RewardedThenClosedAnswersOnceAndANewerRequestAnswersTheOlderFalse) {
    UseSilentVideo();
    std::vector<bool> first;
    std::vector<bool> second;
    mgr().ShowVideoAd(Answers(first));
    mgr().ShowVideoAd(Answers(second));
    EXPECT_EQ(first, std::vector<bool>{false});
    // The reward decides the answer and the close after it must not turn it into false or answer
    // again, so one true, one WatchVideo and one complete event are expected.
    Post(ChannelRawMsg::OnVideoAdRewarded, std::string("RewardVideo_fs_mediation"));
    Post(ChannelRawMsg::OnVideoAdClosed, std::string("RewardVideo_fs_mediation"));
    Frame();
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(common, std::vector<std::string>{"WatchVideo:1"});
    EXPECT_EQ(channel().Count("OnEvent:video_ad_complete"), 1u);
}

TEST_F(ChannelMgrTest, ThePollTimerStartsPausedAndPausesOnceAWaitingListenerHearsTheVideoReady) {
    ASSERT_TRUE(mgr().VideoPollTimer());
    EXPECT_FALSE(mgr().VideoPollTimer()->isRunning());
    rec().videoReady = false;
    std::vector<bool> heard;
    mgr().SetVideoReadyListener(Answers(heard));
    // Setting the listener answers it at once with the present state, and since that is false the
    // timer starts to run.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(mgr().VideoPollTimer()->isRunning());
    // Sixty frames of 0.1 seconds are six seconds of polling. The listener hears nothing more
    // while the state stays false, so it is told of the change and not of each poll.
    StepFrames(60, 0.1f);
    EXPECT_EQ(heard, std::vector<bool>{false});
    rec().videoReady = true;
    StepFrames(60, 0.1f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(mgr().VideoPollTimer()->isRunning());
    // Clearing the listener must not wake a timer that has already paused.
    mgr().ClearVideoReadyListener();
    EXPECT_FALSE(mgr().VideoPollTimer()->isRunning());
}

// IDP is the chance in percent. The two ends are tested because they leave nothing to luck: 0 must
// refuse and 100 must pass whatever number is rolled.
TEST_F(ChannelMgrTest, IdpZeroRefusesEveryInterstitialAndAHundredPassesEveryRoll) {
    struct Case {
        const char* login;
        bool shows;
    };
    for (const Case& c : {Case{R"({"basic":{"IDP":0}})", false}, Case{R"({"basic":{"IDP":100}})", true}}) {
        SetLoginData(c.login);
        rec().calls.clear();
        common.clear();
        // Forty requests for each value, since a comparison that is wrong only at the edge would
        // let a single roll come out right most of the time.
        for (int i = 0; i < 40; ++i) {
            std::vector<bool> answers;
            mgr().ShowCloseInterstitial(Answers(answers));
            Frame();
            Frame();
            EXPECT_EQ(answers, std::vector<bool>{c.shows}) << c.login << " roll " << i;
        }
        EXPECT_EQ(rec().Count("ShowInterstitialAd:Interstitial_fs_close"), c.shows ? 40u : 0u);
        EXPECT_EQ(common.size(), c.shows ? 40u : 0u);
        if (c.shows) {
            EXPECT_EQ(common.front(), "WatchInterstitial:1");
        }
    }
    EXPECT_TRUE(LogContains("[ChannelMgr]CanShowInterstitial 不显示插屏 IDP:0 probability:0"));
}

// IDP is 100 here, so the false can only come from readiness. A game-over request asks about the
// close key, although the show itself would use a key of its own.
TEST_F(ChannelMgrTest, AnInterstitialNotReadyAnswersFalseAndTheReadinessKeyIsAlwaysTheCloseOne) {
    SetLoginData(R"({"basic":{"IDP":100}})");
    rec().interstitialReady = false;
    std::vector<bool> answers;
    mgr().ShowGameOverInterstitial(Answers(answers));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(rec().Has("IsPreLoadInterstitialAd:Interstitial_fs_close"));
    EXPECT_FALSE(rec().Has("ShowInterstitialAd:gameover_fs_close"));
}

// The upper limit is inclusive: with a maximum of 120000 a duration of 120000 is sent and 120001
// is dropped, as is 0. Ending twice after 5000 sends once, because the first end uses up the
// start.
TEST_F(ChannelMgrTest, ADurationIsSentOnlyWhenAboveZeroAndWithinItsMaximum) {
    struct Case {
        std::int64_t elapsedMs;
        int ends;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{{120000, 1, {"OnEventValue:login_succeed,120000,log"}},
                                  {120001, 1, {}},
                                  {0, 1, {}},
                                  {5000, 2, {"OnEventValue:login_succeed,5000,log"}}};
    for (const Case& c : cases) {
        rec().calls.clear();
        // Sets the clock back for each case, so the time moved afterwards is exactly the duration
        // that is measured.
        engine::Clock::SetNowUnixMs(kStartUnixMs);
        mgr().StartEventTimer("login_succeed");
        engine::Clock::AdvanceMs(c.elapsedMs);
        for (int i = 0; i < c.ends; ++i) mgr().EndEventTimer("login_succeed", 120000, true);
        EXPECT_EQ(rec().calls, c.sent) << c.elapsedMs;
    }
    rec().calls.clear();
    // An end without a start is ignored; it sends nothing, not even a zero.
    mgr().EndEventTimer("never_started", 120000, true);
    EXPECT_TRUE(rec().calls.empty());
}

// std::map orders its keys, so fb_content_id comes before fb_content_type in the text although it
// is written second here. The overload without a value sends the key and the text alone.
TEST_F(ChannelMgrTest, FacebookEventsWithAMapSendItsJsonText) {
    const std::map<std::string, JsonValue> parameters{{"fb_content_type", "Coin"}, {"fb_content_id", "Coin_Null"}};
    mgr().LogFBEvent("fb_mobile_spent_credits", -30.0, parameters);
    mgr().LogFBEvent("fb_mobile_level_achieved", std::map<std::string, JsonValue>{{"fb_level", "3"}});
    EXPECT_EQ(rec().calls,
              (std::vector<std::string>{
                  R"(OnFBEvent:fb_mobile_spent_credits,-30.000000,{"fb_content_id":"Coin_Null","fb_content_type":"Coin"})",
                  R"(OnFBEvent:fb_mobile_level_achieved,{"fb_level":"3"})"}));
}

// Joins the six values with bars, so an empty one still shows as a gap between two bars and
// swapped arguments would be noticed.
class RecordingCoreSDK : public channel::BaseCoreSDK {
public:
    std::vector<std::string> ads;
    void LogAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventname, double revenue) override {
        ads.push_back(sdk + "|" + type + "|" + id + "|" + name + "|" + eventname + "|" + std::to_string(revenue));
    }
};

TEST_F(ChannelMgrTest, AnAdEventReachesTheCoreSdkWithItsSixValuesAndTheChannelAsAKeyedEvent) {
    auto core = std::make_shared<RecordingCoreSDK>();
    channel::CoreSDK::Init(core);
    mgr().SendAdEvent("halvenor", "interstitial", "", "wheel", "click", 0);
    EXPECT_EQ(core->ads, std::vector<std::string>{"halvenor|interstitial||wheel|click|0.000000"});
    // The channel's key is built from the type, "_sdk_" and the event name, giving
    // "interstitial_sdk_click", with the SDK name as its value. The id, name and revenue reach
    // only the core SDK.
    EXPECT_EQ(rec().calls, std::vector<std::string>{"OnEventParam:interstitial_sdk_click,halvenor"});
    EXPECT_TRUE(LogContains("[ChannelMgr]SendAdEvent:interstitial_sdk_click | halvenor"));
    channel::CoreSDK::Dispose();
}

// In each head {0} becomes the app name and {1} the code; then the target's link and the code once
// more are added. For AB12 on the white list the head reads "Play tovrane with AB12! " and its
// link ends in AB12. One such text is made for each entry in share_links.
TEST_F(ChannelMgrTest, EachShareTextIsTheHeadThenItsLinkThenTheCode) {
    AppCommonVOStatic::values().ShareContentWhiteList = "Play {0} with {1}! ";
    AppCommonVOStatic::values().ShareContentBlackList = "Join {0}: {1} ";
    AppCommonVOStatic::values().ShareContentPayPalTrial = "Trial {0} {1} ";
    SetLoginData(R"({"invite_code":"ZX9","conf":{"share_links":{"whatsapp":"https://wa.test/?c=","more":"https://m.test/?c="}}})");
    struct Case {
        std::function<void()> share;
        std::string json;
        std::string event;
    };
    const std::vector<Case> cases{
        {[] { mgr().ShareInviteCode("AB12", true); },
         R"({"whatsapp":"Play tovrane with AB12! https://wa.test/?c=AB12","more":"Play tovrane with AB12! https://m.test/?c=AB12"})",
         "OnEvent:share"},
        {[] { mgr().ShareInviteCode("AB12", false); },
         R"({"whatsapp":"Join tovrane: AB12 https://wa.test/?c=AB12","more":"Join tovrane: AB12 https://m.test/?c=AB12"})",
         "OnEvent:share"},
        {[] { mgr().SharePayPalTrial(); },
         R"({"whatsapp":"Trial tovrane ZX9 https://wa.test/?c=ZX9","more":"Trial tovrane ZX9 https://m.test/?c=ZX9"})",
         "OnEvent:paypaltrial_share"},
    };
    for (const Case& c : cases) {
        rec().calls.clear();
        c.share();
        EXPECT_EQ(rec().calls, (std::vector<std::string>{"Share:" + c.json, c.event}));
    }
    EXPECT_TRUE(LogContains("[ChannelMgr]分享 code:AB12 isWhitelist:True"));
    EXPECT_TRUE(LogContains("[ChannelMgr]PayPal体验卡分享 code:ZX9 "));
    // The first login day changes the event name in the same way as for videos, by the new_user_
    // prefix.
    login->isFirstLoginDay = true;
    rec().calls.clear();
    mgr().ShareInviteCode("AB12", true);
    EXPECT_TRUE(rec().Has("OnEvent:new_user_share"));
    // The three texts are static and would otherwise carry over into later tests.
    AppCommonVOStatic::ResetDefaults();
}

// The `data` of each request sent, as JSON text.
std::vector<std::string> DataOf(const std::vector<std::string>& sent) {
    std::vector<std::string> data;
    for (const auto& text : sent) {
        auto tree = JsonUtil::Parse(text);
        data.push_back(tree && tree->contains("data") ? (*tree)["type"].get<std::string>() + " " + (*tree)["data"].dump() : text);
    }
    return data;
}

TEST_F(ChannelMgrTest, PushRequestsLeaveAnEmptyTitleAndAZeroStartOutAndAClearAlwaysCarriesItsList) {
    const std::int64_t now = ServerTimeMgr::GetLocalTimestamp();
    // The last argument is added to the present time, so minus now gives a start of 0, the value
    // that must be left out of the request.
    mgr().SendTestPush("daily", "come back", "", static_cast<std::int32_t>(-now));
    mgr().SendOncePush("once", "hi", "Title", 2);
    // One day, two hours and three minutes after today's midnight: 86400 + 7200 + 180 = 93780
    // seconds. The end lies 1296000 seconds, fifteen days, after the same midnight, and 86400 is
    // the interval, one day.
    mgr().SendPush("week", "body", "", 1, 2, 3, 86400);
    // An empty list must still be written as "types":[], unlike the title and start, which are
    // dropped when empty or zero.
    mgr().ClearPush({});
    mgr().ClearPush({"daily", "week"});
    // The fixture's clock stands at midnight UTC, so today's midnight is now.
    const std::int64_t base = now;
    EXPECT_EQ(DataOf(send.sent),
              (std::vector<std::string>{
                  R"(C2S_push {"type":"daily","content":"come back"})",
                  R"(C2S_push {"type":"once","content":"hi","title":"Title","start":)" + std::to_string(now + 7200) + "}",
                  R"(C2S_push {"type":"week","content":"body","start":)" + std::to_string(base + 86400 + 7200 + 180) +
                      R"(,"end":)" + std::to_string(base + 1296000) + R"(,"interval":86400})",
                  R"(C2S_clear_push {"types":[]})",
                  R"(C2S_clear_push {"types":["daily","week"]})",
              }));
    EXPECT_TRUE(LogContains("[ChannelMgr]清除推送"));
    EXPECT_TRUE(LogContains("[ChannelMgr]SendOncePush 推送消息将于："));
}

TEST_F(ChannelMgrTest, TheReferrerIsSentOnlyWhenTheChannelHasOne) {
    // Calls the method directly while the referrer is empty; the second half takes the way through
    // the raw message, so both the guard and the listener are covered.
    mgr().OnSendAdwords();
    EXPECT_TRUE(send.sent.empty());
    rec().adWords = "utm_source=test";
    Post(ChannelRawMsg::OnSendAdwords);
    Frame();
    EXPECT_EQ(DataOf(send.sent), std::vector<std::string>{R"(C2S_adwords {"referrer":"utm_source=test"})"});
    EXPECT_TRUE(LogContains("[ChannelMgr]OnSendAdwords adwords:utm_source=test"));
}

TEST_F(ChannelMgrTest, AnOrganicSdkChannelInAnyCaseIsNotStored) {
    // The empty name is treated like the organic one: storing it would leave a key in the prefs
    // that says nothing.
    for (const char* organic : {"organic", "Organic", "ORGANIC", ""}) {
        Post(ChannelRawMsg::OnSdkChannel, std::string(organic));
        Frame();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(ChannelMgr::kSdkChannelKey))) << organic;
    }
    Post(ChannelRawMsg::OnSdkChannel, std::string("facebook"));
    Frame();
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(ChannelMgr::kSdkChannelKey)), "facebook");
}

TEST_F(ChannelMgrTest, LoginAndPurchaseTextsArePostedAgainAsRecordsAndBadOnesAreNot) {
    struct Case {
        ChannelMsgId raw;
        ChannelMsgId typed;
        const char* good;
    };
    const std::vector<Case> cases{
        {ChannelRawMsg::OnLoginBindToken, ChannelMsg::OnLoginBindToken, R"({"isSuccess":true,"nick":"n"})"},
        {ChannelRawMsg::OnHandlePurchase, ChannelMsg::OnHandlePurchase, R"({"productId":"subs_1"})"},
        {ChannelRawMsg::OnBillingSubscribePurchased, ChannelMsg::OnBillingSubscribePurchased, R"({"productId":"subs_2"})"},
        {ChannelRawMsg::OnBillingIapPurchased, ChannelMsg::OnBillingIapPurchased, R"({"packageName":"p"})"},
    };
    // The typed ids are pinned as numbers, so a new id put in between them would fail here.
    EXPECT_EQ(ChannelMsg::OnLoginBindToken, 10001u);
    EXPECT_EQ(ChannelMsg::OnBillingIapPurchased, 10004u);
    for (const Case& c : cases) {
        // Emptied for each case, so after the loop it holds only what the last case, the IAP
        // purchase, delivered.
        delivered_.clear();
        Post(c.raw, std::string(c.good));
        Post(c.raw, std::string("{not json"));
        // One valid JSON text with the wrong type for the fields used above: a text for the flag,
        // a number for productId and a list for packageName. That makes it a bad record for each
        // of the four cases.
        Post(c.raw, std::string(R"({"isSuccess":"yes","productId":7,"packageName":[]})"));
        // The first frame hands the raw text to the manager and the second delivers the typed
        // message that it posts in turn.
        Frame();
        Frame();
        std::vector<std::uint32_t> typed;
        for (const auto& d : delivered_)
            if (d.id == c.typed) typed.push_back(d.id);
        EXPECT_EQ(typed.size(), 1u) << c.raw.value();
    }
    EXPECT_TRUE(LogContains("[ChannelMgr]OnHandlePurchase: the text is not a PurchaseData; not re-posted"));
    for (const auto& d : delivered_)
        if (d.id == ChannelMsg::OnBillingIapPurchased) {
            ASSERT_NE(ParamAs<channel::IapPurchaseData>(d.payload), nullptr);
            EXPECT_EQ(ParamAs<channel::IapPurchaseData>(d.payload)->packageName, std::optional<std::string>("p"));
        }
}

// The toast request goes to the channel, whose default toast raises the tips message. If the
// manager also listened to tips, the two would call each other without end.
TEST_F(ChannelMgrTest, OneToastRequestReachesTheChannelOnceAndOpensOneTipsWindow) {
    AppFacade::PostChannelNotice("Payment Failed");
    EXPECT_EQ(app, (std::vector<std::string>{"ShowToast:Payment Failed", "ShowTips:Payment Failed"}));
    EXPECT_EQ(rec().calls, std::vector<std::string>{"Toast:Payment Failed"});
    // The tips message itself is not the manager's.
    app.clear();
    AppFacade::ShowTips("Hello");
    EXPECT_EQ(app, std::vector<std::string>{"ShowTips:Hello"});
    // Still the one toast from before, so the tips message did not reach the channel.
    EXPECT_EQ(rec().calls.size(), 1u);
}

TEST_F(ChannelMgrTest, ErrorReportsGoToTheChannelAndADisposedManagerHearsNothing) {
    Post(ChannelRawMsg::OnReportError, std::string("boom"));
    // A payload that is not text is still reported, with an empty text, rather than dropped.
    Post(ChannelRawMsg::OnReportError, 42);
    Frame();
    EXPECT_EQ(rec().calls, (std::vector<std::string>{"ReportError:boom", "ReportError:"}));
    // After this both routes must be dead: the toast from the app dispatcher and the error report
    // from the channel dispatcher. The list is emptied after the disposal, so only later calls
    // count.
    mgr().Dispose();
    rec().calls.clear();
    AppFacade::PostChannelNotice("after");
    Post(ChannelRawMsg::OnReportError, std::string("late"));
    Frame();
    EXPECT_TRUE(rec().calls.empty());
}

}  // namespace
}  // namespace tovrane::test
