/*
 * Checks how loading a login record turns into day changes. The stored date is compared with the
 * device's calendar day and the stored lastLoginDays with the reply's login_days, each
 * independently of the other. LogIn() loads a record through the preferences manager, and the
 * controller, initialised before any load, reacts to it. Messages land in heard in the order they
 * arrive; some come out during the load, others only once ShowMainScreen() is called.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/util/JsonUtil.h"
#include "net/prefs/PreferencesDataReadyCtrl.h"
#include "net/prefs/PreferencesMgr.h"
#include "platform/engine/Clock.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// 2024-01-01 23:30:00 UTC: still the 1st in UTC, already the 2nd at UTC+8.
constexpr std::int64_t kLateOnNewYearsDay = 1704151800;

class PreferencesDataReadyCtrlTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PreferencesMgr::SetLoginDataSource([this] { return login; });
        PreferencesMgr::SetSender([](const BaseC2SJsonProto&) { return true; });
        Port<NewDayPort>::StandIn(newDay_);
        // Each listener holds its own copy of id, so the one vector shows both which messages came
        // and in what order.
        for (CtrlMsgId id : {CtrlMsg::NewDay, CtrlMsg::LoginDaysChanged, CtrlMsg::NewLoginDay}) {
            CtrlDispatcher::Instance().AddListener(
                id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any&) { heard.push_back(id.value()); }));
        }
        ctrl = std::make_shared<PreferencesDataReadyCtrl>();
        ctrl->Init();
        PreferencesMgr::Instance()->Init();
    }

    void TearDown() override {
        ctrl->Dispose();
        // The login source captures this fixture, so it is removed before the fixture is
        // destroyed.
        PreferencesMgr::SetLoginDataSource({});
        PreferencesMgr::SetSender({});
        EngineFixture::TearDown();
    }

    // A login whose stored record holds `date` and `lastLoginDays`.
    void LogIn(const std::string& date, int lastLoginDays, int loginDays, std::int64_t now = kLateOnNewYearsDay) {
        login = PreferencesLoginData{};
        login->now = now;
        login->login_days = loginDays;
        // The counters start at 4 and 9 so that each outcome is distinct: loginGameTodayTimes
        // becomes 5 on the same calendar day and 1 on a new one, while gameStartCount becomes 10
        // in both cases.
        login->preferences = JsonUtil::Parse(
            R"({"date":")" + date + R"(","lastLoginDays":)" + std::to_string(lastLoginDays) +
            R"(,"loginGameTodayTimes":4,"gameStartCount":9})");
        PreferencesMgr::Instance()->LoadFromLogin();
    }

    void ShowMainScreen() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep2); }

    PreferencesMgr& prefs() { return *PreferencesMgr::Instance(); }

    std::optional<PreferencesLoginData> login;
    std::shared_ptr<PreferencesDataReadyCtrl> ctrl;
    std::vector<std::uint32_t> heard;
    int newDayFlags = 0;
    struct NewDay final : NewDayPort {
        // The port counts into the fixture's own newDayFlags by reference, so a test can read the
        // count without touching the port.
        explicit NewDay(int& flags) : flags(flags) {}
        void MarkNewDay() override { ++flags; }
        int& flags;
    } newDay_{newDayFlags};
};

TEST_F(PreferencesDataReadyCtrlTest, FirstLoginEverStartsADayWhoseNoticeWaitsForTheMainScreen) {
    // An empty stored date equals no calendar day, while the login days match at 3, so only the
    // calendar-day message 190001 is due.
    LogIn("", 3, 3);
    EXPECT_EQ(prefs().date(), "20240101");
    EXPECT_EQ(prefs().loginGameTodayTimes(), 1);
    EXPECT_EQ(prefs().gameStartCount(), 10);
    EXPECT_EQ(newDayFlags, 1);
    EXPECT_TRUE(heard.empty());
    ShowMainScreen();
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{190001}));
    ShowMainScreen();
    EXPECT_EQ(heard.size(), 1u) << "sent once";
}

TEST_F(PreferencesDataReadyCtrlTest, WhichDayMessagesFollowFromTheTwoKindsOfDay) {
    struct Case {
        const char* name;
        const char* storedDate;
        int storedLoginDays;
        int loginDays;
        int todayTimes;
        std::vector<std::uint32_t> duringReady;
        // This list is cumulative: heard is not cleared between the load and the main screen, so
        // it begins with the entries of duringReady.
        std::vector<std::uint32_t> atMainScreen;
    };
    // A new calendar day leads to 190001, a new login day to 190021 and 190022. Only 190021 is
    // sent during the load; the other two wait, which gives 190021, 190001, 190022 when both days
    // are new.
    const Case cases[] = {
        {"same calendar day, same login day", "20240101", 3, 3, 5, {}, {}},
        {"new calendar day only", "20231231", 3, 3, 1, {}, {190001}},
        {"new login day only", "20240101", 3, 4, 5, {190021}, {190021, 190022}},
        {"both", "20231231", 3, 4, 1, {190021}, {190021, 190001, 190022}},
    };
    for (const auto& c : cases) {
        heard.clear();
        LogIn(c.storedDate, c.storedLoginDays, c.loginDays);
        EXPECT_EQ(heard, c.duringReady) << c.name;
        EXPECT_EQ(prefs().loginGameTodayTimes(), c.todayTimes) << c.name;
        EXPECT_EQ(prefs().lastLoginDays(), c.loginDays) << c.name;
        EXPECT_EQ(prefs().gameStartCount(), 10) << c.name;
        ShowMainScreen();
        EXPECT_EQ(heard, c.atMainScreen) << c.name;
    }
}

TEST_F(PreferencesDataReadyCtrlTest, TheCalendarDayIsTheDevicesZone) {
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    LogIn("20240101", 3, 3);
    EXPECT_EQ(prefs().date(), "20240101");
    EXPECT_EQ(newDayFlags, 0);

    // Same instant and same stored date as above, only the offset differs: 23:30 plus 8 hours is
    // 07:30 on the 2nd. The flag count carries over from the first load, so 1 means this load
    // alone raised it.
    engine::Clock::SetTimeZoneOffsetMinutes(8 * 60);
    LogIn("20240101", 3, 3);
    EXPECT_EQ(prefs().date(), "20240102");
    EXPECT_EQ(prefs().loginGameTodayTimes(), 1);
    EXPECT_EQ(newDayFlags, 1);
}

TEST_F(PreferencesDataReadyCtrlTest, TheDayChangesAreSentLikeAnyOtherChange) {
    std::vector<std::string> sent;
    PreferencesMgr::SetSender([&](const BaseC2SJsonProto& message) {
        // The cast to a reference throws std::bad_cast if any other message type is sent.
        sent.push_back(JsonUtil::Dump(dynamic_cast<const C2S_preferences&>(message).data->get()));
        return true;
    });
    LogIn("20231231", 3, 4);
    prefs().FlushAll();
    ASSERT_EQ(sent.size(), 1u);
    // The stored record has no data_ver, so the first send carries 1. It is added last, behind the
    // changed keys.
    EXPECT_EQ(sent[0],
              R"({"date":"20240101","loginGameTodayTimes":1,"lastLoginDays":4,"gameStartCount":10,"data_ver":1})");
}

}  // namespace
}  // namespace tovrane
