/*
 * Checks the two ways user events and statuses leave the game. On the SDK path calls go straight
 * to the hooks and end up in `sdk`; on the batching path they gather in two maps, which timers
 * send as messages into `sessionSent`. What cannot be sent at a pause or on dispose is saved in
 * preferences and merged back when the main screen shows. Tests choose the path first, then show
 * the main screen, since that is what restores saved batches and starts the timers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/message/ids/AppMsg.h"
#include "services/config/PrefsUtil.h"
#include "tests/net/startup/StartupFixture.h"
#include "tests/support/ScriptedNetPorts.h"

namespace tovrane {
namespace {

class UserSessionCtrlTest : public test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        test::UserSession().logUserEvent = [this](const std::string& name, std::int32_t count) {
            sdk.push_back("event:" + name + ":" + std::to_string(count));
        };
        test::UserSession().logUserStatus = [this](const std::string& name, const std::string& value) {
            sdk.push_back("status:" + name + ":" + value);
        };
        // A fixed start time makes the session_time field of the event message predictable.
        test::UserSession().sessionStartTime = [] { return std::int64_t{1704067000}; };
    }

    // The batching path, as a fresh start of the controller would have it.
    void UseBatching() { UserSessionCtrl::useCoreSdk = false; }
    static UserSessionCtrl& Session() { return *UserSessionCtrl::Instance(); }
    static void ShowMainScreen() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep2); }
    static void Pause() { AppDispatcher::Instance().Dispatch(AppMsg::AppPaused); }

    std::vector<std::string> sdk;
};

TEST_F(UserSessionCtrlTest, OnTheCoreSdkPathEveryCallGoesStraightToTheSdk) {
    for (int i = 0; i < 3; ++i) Session().CountEvent("PayPal_click");
    Session().SetStatus("PayPal_turn_on", 1);
    ShowMainScreen();
    // Five seconds, well past the two second batching interval, so a timer running by mistake
    // would have sent something.
    StepFrames(20, 0.25f);
    EXPECT_EQ(sdk, (std::vector<std::string>{"event:PayPal_click:1", "event:PayPal_click:1", "event:PayPal_click:1",
                                             "status:PayPal_turn_on:1"}));
    EXPECT_TRUE(sessionSent.empty());
    EXPECT_FALSE(Session().TimersRunning());
}

TEST_F(UserSessionCtrlTest, BatchingSendsOneEventAndOneStatusMessageWithinTwoSeconds) {
    UseBatching();
    ShowMainScreen();
    EXPECT_TRUE(Session().TimersRunning());
    // Events add up and statuses overwrite: three clicks become "times":3, and of the values 0 and
    // 1 just the later one is sent.
    for (int i = 0; i < 3; ++i) Session().CountEvent("PayPal_click");
    Session().SetStatus("PayPal_turn_on", 0);
    Session().SetStatus("PayPal_turn_on", 1);
    // Eight frames of a quarter second make two seconds.
    StepFrames(8, 0.25f);
    EXPECT_EQ(sessionSent,
              (std::vector<std::string>{R"({"type":"C2S_user_status","data":{"status":[{"name":"PayPal_turn_on","value":"1"}]}})",
                                        R"({"type":"C2S_user_event","data":{"session_time":1704067000,"events":[{"e":"PayPal_click","times":3}]}})"}));
    EXPECT_TRUE(Session().StatusMap().empty());
    EXPECT_TRUE(Session().EventCounts().empty());
    StepFrames(16, 0.25f);
    EXPECT_EQ(sessionSent.size(), 2u) << "nothing more to send";
    EXPECT_TRUE(sdk.empty());
}

// Each map is saved on its own. When the status is refused but the events go out, the status alone
// is stored; storing both would send the events a second time after a restart.
TEST_F(UserSessionCtrlTest, WhatAPauseCannotSendIsSavedPerMap) {
    struct Case {
        const char* name;
        bool online;
        bool refuseStatus;
        bool withStatus;
        bool statusSaved;
        bool eventsSaved;
    };
    const Case cases[] = {
        {"offline, one event", false, false, false, false, true},
        {"offline, event and status", false, false, true, true, true},
        {"online, the status refused", true, true, true, true, false},
        {"online, both sent", true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys saved by the previous case would otherwise satisfy the HasKey checks of this one.
        PrefsUtil::DeleteAll();
        UseBatching();
        online = c.online;
        test::UserSession().send = [this, &c](const BaseC2SJsonProto& m) {
            if (c.refuseStatus && m.type == "C2S_user_status") return false;
            return Capture(sessionSent, m, online);
        };
        Session().CountEvent("PayPal_click");
        if (c.withStatus) Session().SetStatus("sdkChannel", "store");
        Pause();
        EXPECT_EQ(PrefsUtil::HasKey(UserSessionCtrl::kStatusKey), c.statusSaved);
        EXPECT_EQ(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey), c.eventsSaved);
        if (c.eventsSaved) {
            EXPECT_EQ(PrefsUtil::ReadString(UserSessionCtrl::kEventsKey), R"({"PayPal_click":1})");
        }
        // Empties the event map for the next case. With the click of the first case left over, the
        // second would save a count of 2 where 1 is expected.
        online = true;
        Session().SendStatus();
        Session().SendEvents();
    }
}

// Saved event counts are added to this run's, 2 + 1 = 3, but for a status present in both the
// value of this run wins. A name found just in the saved copy is kept as it is.
TEST_F(UserSessionCtrlTest, SavedBatchesAreRestoredOnceMergedWithThisRunsAndNotSentAgain) {
    UseBatching();
    PrefsUtil::WriteString(UserSessionCtrl::kEventsKey, R"({"PayPal_click":2,"Paypal_homepage":1})");
    PrefsUtil::WriteString(UserSessionCtrl::kStatusKey, R"({"sdkChannel":"old","PayPal_turn_on":"0"})");
    Session().CountEvent("PayPal_click");
    Session().SetStatus("sdkChannel", "new");
    // Being offline holds the merged maps back from sending, so that they can be inspected first.
    online = false;
    ShowMainScreen();
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey)) << "taken out as read";
    EXPECT_EQ(Session().EventCounts().at("PayPal_click"), 3);
    EXPECT_EQ(Session().EventCounts().at("Paypal_homepage"), 1);
    EXPECT_EQ(Session().StatusMap().at("sdkChannel"), "new") << "this run's value is newer";
    EXPECT_EQ(Session().StatusMap().at("PayPal_turn_on"), "0");
    online = true;
    StepFrames(8, 0.25f);
    EXPECT_EQ(sessionSent.size(), 2u);

    // The next start finds nothing to send again.
    Dispose();
    EXPECT_EQ(UserSessionCtrl::Instance(), nullptr) << "cleared with the controller";
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey));
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kStatusKey));
}

// If the saved copy outlived the sending, the next start would restore it and count the same click
// twice.
TEST_F(UserSessionCtrlTest, ACopySavedAtAPauseIsDroppedOnceItsBatchIsSent) {
    UseBatching();
    ShowMainScreen();
    online = false;
    Session().CountEvent("PayPal_click");
    Pause();
    ASSERT_TRUE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey));
    online = true;
    StepFrames(8, 0.25f);
    EXPECT_EQ(sessionSent.size(), 1u);
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey));
}

TEST_F(UserSessionCtrlTest, DisposingStopsTheTimersAndSavesWhatIsUnsent) {
    UseBatching();
    ShowMainScreen();
    online = false;
    Session().CountEvent("PayPal_click");
    // Disposed while offline, so the click has to go to preferences.
    Dispose();
    EXPECT_TRUE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey));
    online = true;
    // The network is back and the interval passes, yet nothing is sent, so no timer outlived the
    // controller.
    StepFrames(8, 0.25f);
    EXPECT_TRUE(sessionSent.empty());
}

}  // namespace
}  // namespace tovrane
