/*
 * Drives the offline-time controller purely through dispatched messages and checks what it stores
 * in the preferences and what it announces. A pause or a quit writes the current server time to
 * offline_timestamp; the next resume or main-screen message reports the seconds since that stamp
 * once. The tests log in first and set the server time before each message, because both the stamp
 * and the difference are taken from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/MsgParam.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "tests/net/startup/StartupFixture.h"

namespace tovrane {
namespace {

class OfflineTimeCtrlTest : public test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Ctrl().AddListener(CtrlMsg::OfflineDuration, CtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
                               const auto* span = ParamAs<std::int64_t>(p);
                               // A payload that is not a std::int64_t is recorded as -999, so a
                               // changed payload type shows up as a failed comparison and not as a
                               // null dereference.
                               reported.push_back(span != nullptr ? *span : -999);
                           }));
    }

    static void Pause() { AppDispatcher::Instance().Dispatch(AppMsg::AppPaused); }
    static void Resume() {
        MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::AppResumed);
        // The update runs here so that the resume has been handled by the time the caller checks
        // its results.
        MainThreadDispatcher::Instance().OnUpdate();
    }
    static void ShowMainScreen() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShownLate); }

    std::vector<std::int64_t> reported;
};

TEST_F(OfflineTimeCtrlTest, APauseStampsAndSendsAtOnceAndTheResumeReportsTheTimeAway) {
    LogIn("{}");
    SetServerTime(4000);
    Pause();
    SetServerTime(5000);
    Pause();
    EXPECT_EQ(Prefs().offline_timestamp(), 5000) << "the second stamp replaces the first";
    ASSERT_FALSE(prefsSent.empty());
    EXPECT_NE(prefsSent.back().find(R"("offline_timestamp":5000)"), std::string::npos) << prefsSent.back();
    // 5125 - 5000 gives 125; counting from the first pause would give 1125.
    SetServerTime(5125);
    Resume();
    EXPECT_EQ(reported, (std::vector<std::int64_t>{125}));
    EXPECT_EQ(Prefs().offline_timestamp(), 0);
    Resume();
    EXPECT_EQ(reported.size(), 1u) << "a resume without a pause reports nothing";
}

TEST_F(OfflineTimeCtrlTest, AfterAQuitTheNextStartReportsOnceAndStampsBeingOnlineEveryTenSeconds) {
    LogIn(R"({"offline_timestamp":8000})");
    SetServerTime(8300);
    ShowMainScreen();
    EXPECT_EQ(reported, (std::vector<std::int64_t>{300}));
    EXPECT_EQ(Prefs().lastOnline_timestamp(), 8300) << "stamped at once";
    SetServerTime(8309);
    // Server time stands still while frames run. Steps of 0.25 are exact in binary, so 36 frames
    // make exactly 9 s, short of the ten, and the next four complete them.
    StepFrames(4 * 9, 0.25f);
    EXPECT_EQ(Prefs().lastOnline_timestamp(), 8300);
    StepFrames(4, 0.25f);
    EXPECT_EQ(Prefs().lastOnline_timestamp(), 8309);
    ShowMainScreen();
    EXPECT_EQ(reported.size(), 1u) << "nothing new";
    SetServerTime(8320);
    StepFrames(4 * 10, 0.25f);
    EXPECT_EQ(Prefs().lastOnline_timestamp(), 8320);
}

TEST_F(OfflineTimeCtrlTest, AQuitStampsLikeAPause) {
    LogIn("{}");
    SetServerTime(8000);
    AppDispatcher::Instance().Dispatch(AppMsg::AppQuit);
    EXPECT_EQ(Prefs().offline_timestamp(), 8000);
}

TEST_F(OfflineTimeCtrlTest, AStampAfterNowReportsNoTimeAway) {
    LogIn(R"({"offline_timestamp":9000})");
    SetServerTime(8000);
    // 8000 - 9000 would be -1000. The report is still made, as 0, and the stamp is still cleared.
    Resume();
    EXPECT_EQ(reported, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(Prefs().offline_timestamp(), 0);
}

TEST_F(OfflineTimeCtrlTest, BeforeTheRecordIsLoadedNothingIsStampedOrReported) {
    SetServerTime(8000);
    Pause();
    Resume();
    ShowMainScreen();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(Prefs().offline_timestamp(), 0);
    EXPECT_TRUE(prefsSent.empty());
}

}  // namespace
}  // namespace tovrane
