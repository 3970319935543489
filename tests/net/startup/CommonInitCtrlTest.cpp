/*
 * Drives the start-up pop-up flow through messages and compares the ids it sends, in order. Launch
 * supplies a login record, ShowMainScreen starts the flow, and Done reports a window as closed so
 * that the flow moves on. Listeners write the ids into one shared list, and they also decide the
 * path, because a request that nobody listens for is skipped. They therefore have to be added
 * before the main screen is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/net/startup/StartupFixture.h"
#include "tests/support/ScriptedNetPorts.h"

namespace tovrane {
namespace {

// 2024-01-01 00:00:00 UTC, the day the stored records below were last played.
constexpr std::int64_t kToday = 1704067200;

class CommonInitCtrlTest : public test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // These replace answers the base fixture has just installed, so they must follow its
        // SetUp. They read the members when called, so a test can still change vip or
        // checkInAvailable afterwards.
        test::Startup().isCheckInAvailable = [this] { return checkInAvailable; };
        test::Startup().isVip = [this] { return vip; };
        test::Startup().reportTaskCount = [this](const std::string& kind, std::int32_t count) {
            reports.push_back(kind + ":" + std::to_string(count));
        };
        for (CtrlMsgId id : {CtrlMsg::NewDay, CtrlMsg::LoginDaysChanged, CtrlMsg::NewLoginDay}) {
            Heard(id);
        }
    }

    // Records the message among the requests, in order.
    void Heard(CtrlMsgId id) {
        // Adding the listener does more than record: it makes the flow treat the request as
        // answered, so it then waits for PopUpDone.
        Ctrl().AddListener(id, CtrlDispatcher::Listener::FromLambda(
                                   [this, id](const std::any&) { heard.push_back(std::to_string(id.value())); }));
    }
    // The windows that exist for the flow's requests (the check-in, referral and raffle ones).
    void OpenableWindows() {
        for (CtrlMsgId id : {CtrlMsg::PopUpCheckIn, CtrlMsg::PopUpReferralCode, CtrlMsg::PopUpRaffle}) Heard(id);
    }

    // A launch on the same day as the stored record, whose counts are given.
    void Launch(int gameStartCount, int todayTimesBefore, int loginDays = 1, const char* date = "20240101") {
        // Launch(9, 1) stores 9 starts in all and 1 today; the launch itself then makes them 10
        // and 2. A date other than 20240101 makes it the first launch of a new day.
        LogIn(R"({"date":")" + std::string(date) + R"(","lastLoginDays":1,"gameStartCount":)" +
                  std::to_string(gameStartCount) + R"(,"loginGameTodayTimes":)" + std::to_string(todayTimesBefore) +
                  "}",
              kToday, loginDays);
    }
    void ShowMainScreen() { Ctrl().Dispatch(CtrlMsg::ShowSceneStep2); }
    void Done() { Ctrl().Dispatch(CtrlMsg::PopUpDone); }

    void SetInvited(int invited) {
        // The info model starts without a personal record, so one is created before the field is
        // set.
        InfoModel::Current()->Info().personal = std::make_shared<Personal>();
        InfoModel::Current()->Info().personal->invited = invited;
    }
    void SetGifts(bool on) { InfoModel::Current()->EnsureBasic().gifts_switch = on; }

    bool checkInAvailable = true;
    bool vip = true;
    std::vector<std::string> heard;
    std::vector<std::string> reports;
};

TEST_F(CommonInitCtrlTest, ACheckInThenTheReferralWindowForAVipNotInvited) {
    OpenableWindows();
    Launch(9, 1);
    ShowMainScreen();
    EXPECT_EQ(heard, (std::vector<std::string>{"195001"}));
    Done();
    EXPECT_EQ(heard, (std::vector<std::string>{"195001", "195004"})) << "offline skipped, referral by rule 1";
    EXPECT_FALSE(HasLine("游戏启动弹窗流程结束"));
    Done();
    EXPECT_EQ(heard.size(), 2u) << "no raffle with the gifts switch off";
    EXPECT_TRUE(HasLine("游戏启动弹窗流程结束"));
    Done();
    EXPECT_EQ(heard.size(), 2u) << "a PopUpDone after the flow changes nothing";
}

TEST_F(CommonInitCtrlTest, WhichRequestsASwitchOrTheGiftsSwitchLeaves) {
    struct Case {
        const char* name;
        bool gifts;
        int todayTimesBefore;
        bool checkInSwitch;
        bool raffleSwitch;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {"gifts on, second launch today", true, 1, true, true, {"195001", "195007"}},
        {"gifts on, third launch today", true, 2, true, true, {"195001"}},
        {"check-in switched off", false, 1, false, true, {"195004"}},
        {"raffle switched off", true, 1, true, false, {"195001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the whole fixture for each case, since the flow, the switches and the modules
        // keep state. The heard list is cleared by hand because the base SetUp does not know it.
        TearDown();
        heard.clear();
        SetUp();
        OpenableWindows();
        // Set after SetUp, which resets both switches.
        StartupPopupSwitches::checkInPopupEnabled = c.checkInSwitch;
        StartupPopupSwitches::rafflePopupEnabled = c.raffleSwitch;
        SetGifts(c.gifts);
        Launch(9, c.todayTimesBefore);
        ShowMainScreen();
        // One Done per expected window and one to spare: two requests get three. The extra one
        // must add nothing to the list.
        for (std::size_t i = 0; i < c.requests.size() + 1; ++i) Done();
        EXPECT_EQ(heard, c.requests);
        EXPECT_TRUE(HasLine("游戏启动弹窗流程结束"));
    }
}

TEST_F(CommonInitCtrlTest, ALaunchIsCountedOnceSoTheVipOfferAndTheReferralWindowAlternate) {
    OpenableWindows();
    // Without this listener the offer would be skipped as unanswered and would not show up in the
    // list.
    Heard(CtrlMsg::PopUpStep3);
    vip = false;
    checkInAvailable = false;
    std::vector<std::string> offers;
    for (int launch = 0; launch < 4; ++launch) {
        heard.clear();
        // The main screen starts the flow once per process, so every pass has to look like a new
        // process.
        CommonInitCtrl::ResetProcessState();
        // The stored counts 8 to 11 become 9 to 12. Odd counts bring the offer (195003) and even
        // ones the referral window (195004), so counting a launch twice would upset the
        // alternation.
        Launch(8 + launch, 1);
        ShowMainScreen();
        EXPECT_EQ(Prefs().gameStartCount(), 9 + launch) << "one launch, one count";
        ASSERT_FALSE(heard.empty());
        offers.push_back(heard.front());
        Done();
    }
    EXPECT_EQ(offers, (std::vector<std::string>{"195003", "195004", "195003", "195004"}));
}

TEST_F(CommonInitCtrlTest, AFlowStartedWithoutAReadyCountsItsOwnLaunch) {
    OpenableWindows();
    Launch(9, 1);
    ShowMainScreen();
    EXPECT_EQ(Prefs().gameStartCount(), 10);
    // No login precedes this start, so the flow adds the launch itself: 10 becomes 11.
    Ctrl().Dispatch(CommonInitCtrl::kStartPopupFlow);
    EXPECT_EQ(Prefs().gameStartCount(), 11);
    ShowMainScreen();
    EXPECT_EQ(Prefs().gameStartCount(), 11) << "the main screen starts the flow once per process";
}

TEST_F(CommonInitCtrlTest, APopUpThatNoWindowAnswersMovesTheFlowOnWithALine) {
    OpenableWindows();
    vip = false;
    // At count 10 a player who was not invited would get the referral window; an invited one gets
    // the offer, 195003, which has no listener here.
    SetInvited(1);
    Launch(9, 1, 1);
    // Set after Launch, which loads the stored record. A last offline time far before the server
    // time makes the offline step, 195002, due.
    Prefs().offline_timestamp(1000);
    SetServerTime(kToday);
    ShowMainScreen();
    EXPECT_EQ(heard, (std::vector<std::string>{"195001"}));
    // A single Done carries the flow past both unanswered requests to its end; waiting for a
    // further Done at either would leave it stuck.
    Done();
    EXPECT_TRUE(HasLine("[CommonInitCtrl] no window answers 195002, next pop-up"));
    EXPECT_TRUE(HasLine("[CommonInitCtrl] no window answers 195003, next pop-up"));
    EXPECT_TRUE(HasLine("游戏启动弹窗流程结束"));
}

TEST_F(CommonInitCtrlTest, DayNoticesWaitForTheMainScreenAndGoOutBeforeTheFirstPopUp) {
    OpenableWindows();
    // The record is from the day before and holds 1 login day against 2 in the reply, so both the
    // date and the login-day count change.
    Launch(9, 4, 2, "20231231");
    EXPECT_EQ(heard, (std::vector<std::string>{"190021"})) << "the login-day change at once";
    EXPECT_TRUE(StartupState::IsNewDay());
    // The 4 launches belong to the old day, so the count restarts at 1 instead of going to 5.
    EXPECT_EQ(Prefs().loginGameTodayTimes(), 1);
    ShowMainScreen();
    EXPECT_EQ(heard, (std::vector<std::string>{"190021", "190001", "190022", "195001"}));
}

TEST_F(CommonInitCtrlTest, InviteCountsReachTheTaskModelOnlyWhenAboveZero) {
    Ctrl().Dispatch(CtrlMsg::InviteInfoUpdate, std::any(std::int32_t{0}));
    Ctrl().Dispatch(CtrlMsg::InviteInfoUpdate, std::any(std::int32_t{3}));
    InfoModel::Current()->Info().invite = std::make_shared<Invite>();
    InfoModel::Current()->Info().invite->count = 5;
    Launch(9, 1);
    ShowMainScreen();
    // The 0 is dropped and the 3 passes straight through; the 5 comes from the info model when the
    // main screen is shown.
    EXPECT_EQ(reports, (std::vector<std::string>{"Invite_N_Friends:3", "Invite_N_Friends:5"}));
}

TEST_F(CommonInitCtrlTest, ClosingTheUpdateWindowAndStoppingTheAnimationAreAnnounced) {
    Heard(CtrlMsg::UpdateUIClosed);
    Heard(CtrlMsg::StartAnimationStopped);
    StartupState::SetUpdateWindowOpen(true);
    StartupState::SetRewardAnimationShown(true);
    // Opening is silent; it is the change back to false that sends a message.
    EXPECT_TRUE(heard.empty());
    StartupState::SetUpdateWindowOpen(false);
    StartupState::SetRewardAnimationShown(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"190013", "190019"}));
    EXPECT_TRUE(HasLine("我关闭了更新界面"));
    EXPECT_TRUE(HasLine("我停止了动画界面"));
}

}  // namespace
}  // namespace tovrane
