/*
 * Checks how PlayerInviteInfo combines the login reply with the info model into reward texts,
 * counts and the share link. A hook returns the fixture's `loginData`, while the helpers change
 * the shared info model directly, so a test sets both sources and then reads the getters. The
 * getters must also cope with absent or badly typed parts, and fall back to the login model when
 * no hook is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "net/config/AppStatics.h"
#include "tests/net/startup/StartupFixture.h"
#include "tests/support/ScriptedNetPorts.h"

namespace tovrane {
namespace {

class PlayerInviteInfoTest : public test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        AppCommonVOStatic::ResetDefaults();
        // The lambda reads the member at call time, so a test may assign `loginData` after SetUp.
        test::UserSession().loginData = [this] { return loginData; };
        PlayerInviteInfo::Instance()->Init();
    }

    static S2C_info_data& Info() { return InfoModel::Current()->Info(); }
    static PlayerInviteInfo& Invite() { return *PlayerInviteInfo::Instance(); }

    void SetGifts(bool on) { InfoModel::Current()->EnsureBasic().gifts_switch = on; }
    // The parse result is dereferenced unchecked, so `json` must be valid JSON text.
    void SetSummary(const char* json) { Info().invite_wakeup = std::make_shared<JsonTree>(*JsonUtil::Parse(json)); }

    std::optional<JsonValue> loginData;
};

TEST_F(PlayerInviteInfoTest, RewardTextsInCashModeCarryTheCurrencyAndTwoDecimals) {
    loginData = JsonUtil::Parse(
        R"({"invite_code":"AB12","conf":{"invite":{"credit":5,"USD":0.5,"invited_credit":300},)"
        R"("redeem_cash":{"currency":"$","USD_rate":1},"share_links":{"more":"https://x.test/i?c="}}})");
    Info().invite = std::make_shared<tovrane::Invite>();
    Info().invite->count = 3;
    SetSummary(R"({"summary":{"count":2,"credit":9,"total":40,"pending":15,"active":1}})");

    SetGifts(true);
    EXPECT_DOUBLE_EQ(Invite().GetRewardPerFriend(), 0.5);
    EXPECT_EQ(Invite().GetRewardPerFriendText(), "$0.50");
    EXPECT_EQ(Invite().GetTotalRewardText(), "$1.50");

    SetGifts(false);
    EXPECT_EQ(Invite().GetRewardPerFriendText(), "800");
    EXPECT_EQ(Invite().GetTotalRewardText(), "1600");

    EXPECT_EQ(Invite().GetFriendCount(), 2);
    // Two friends, one of them active, leave 2 - 1 = 1 inactive.
    EXPECT_EQ(Invite().GetInactiveCount(), 1);
    EXPECT_EQ(Invite().GetWakeupTotal(), 40);
    EXPECT_EQ(Invite().GetWakeupPending(), 15);
    EXPECT_DOUBLE_EQ(Invite().GetInvitedCredit(), 300);
    EXPECT_EQ(Invite().GetShareLink(), "https://x.test/i?c=AB12");
}

TEST_F(PlayerInviteInfoTest, InvitedOnlyForExactlyOne) {
    struct Case {
        std::optional<int> invited;
        bool expected;
    };
    // The 2 matters: a test for any nonzero value would wrongly count it as invited. An absent
    // personal record counts as not invited.
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        if (c.invited) {
            Info().personal = std::make_shared<Personal>();
            Info().personal->invited = *c.invited;
        } else {
            Info().personal.reset();
        }
        EXPECT_EQ(Invite().IsInvited(), c.expected) << (c.invited ? *c.invited : -1);
    }
}

TEST_F(PlayerInviteInfoTest, AbsentPartsReadZeroAndTheEmptyText) {
    EXPECT_EQ(Invite().GetShareLink(), "");
    EXPECT_EQ(Invite().GetInviteCode(), "");
    EXPECT_DOUBLE_EQ(Invite().GetInvitedCredit(), 0);
    EXPECT_EQ(Invite().GetFriendCount(), 0);
    EXPECT_EQ(Invite().GetInactiveCount(), 0);
    // Without a "more" link the share link is the bare code.
    loginData = JsonUtil::Parse(R"({"invite_code":"AB12","conf":{"share_links":{}}})");
    // A count given as text is read as 0, not reported as an error.
    SetSummary(R"({"summary":{"count":"two"}})");
    EXPECT_EQ(Invite().GetShareLink(), "AB12");
    EXPECT_EQ(Invite().GetFriendCount(), 0);
    SetGifts(true);
    // No currency is configured here, so the amount stands without a symbol.
    EXPECT_EQ(Invite().GetRewardPerFriendText(), "0.00");
}

TEST_F(PlayerInviteInfoTest, WithoutAHookTheLoginModelsReplyIsRead) {
    // An empty hook makes the getters read LoginModel instead.
    test::UserSession().loginData = nullptr;
    auto* model = Mgr().GetModel<LoginModel>("LoginModel");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Invite().GetShareLink(), "") << "no login yet";
    // Each optional level has to be created before its members are assigned.
    model->loginData.emplace();
    model->loginData->invite_code = "ZZ9";
    model->loginData->conf.emplace();
    model->loginData->conf->share_links.emplace();
    model->loginData->conf->share_links->more = "https://x.test/?c=";
    EXPECT_EQ(Invite().GetShareLink(), "https://x.test/?c=ZZ9");
}

}  // namespace
}  // namespace tovrane
