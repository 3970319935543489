/*
 * Feeds server texts to InfoCtrl and checks how each one changes the held info and which events
 * follow. The fixture records events as texts such as "Ctrl:9", with their parameters in `params`.
 * An absent part or key keeps what is held, parts such as gifts are replaced whole, the values in
 * basic are merged one by one, and an answer with err changes nothing. Ctrl:9 comes after the more
 * specific events, so its listeners see the finished state. A login reply takes a path of its own
 * through MergeLoginInfo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/info/InfoCtrl.h"
#include "net/session/WSNetMgr.h"
#include "tests/net/info/InfoTestSupport.h"

namespace tovrane::test {
namespace {

using Events = std::vector<std::string>;

// The data is pasted in as it stands, so it must itself be valid JSON text.
std::string Info(const std::string& data) { return R"({"type":"S2C_info","data":)" + data + "}"; }

class InfoCtrlTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        // Each test starts from these values, with the events they raised forgotten. gifts_switch
        // starts at false, so feeding true counts as a change.
        Feed(Info(R"({"basic":{"USD":7.5,"IDP":30,"gifts_switch":false}})"));
        events.clear();
        params.clear();
    }
    Basic& HeldBasic() { return *Held().basic; }
};

// Presence is read from the text: a key left out keeps the held value, one present sets it even to
// 0, and one of the wrong kind (null included) is refused with an error line.
TEST_F(InfoCtrlTest, BasicValuesFollowThePresenceOfTheirKeys) {
    struct Case {
        const char* basic;
        double usd;
        double idp;
        bool error;
    };
    const Case cases[] = {
        {R"({})", 7.5, 30, false},
        {R"({"credit":5})", 7.5, 30, false},
        {R"({"USD":0})", 0, 30, false},
        {R"({"IDP":0})", 7.5, 0, false},
        {R"({"USD":12.25,"IDP":50})", 12.25, 50, false},
        {R"({"USD":null})", 7.5, 30, true},
        {R"({"USD":"9"})", 7.5, 30, true},
        {R"({"IDP":true})", 7.5, 30, true},
    };
    for (const Case& c : cases) {
        // Puts 7.5 and 30 back before each case, since an earlier one may have left 0 or 12.25.
        // The log is cleared after it, so that an error line can come from this case alone.
        Feed(Info(R"({"basic":{"USD":7.5,"IDP":30}})"));
        engine::LogSink::Instance().Clear();
        FeedIfRead(Info(std::string(R"({"basic":)") + c.basic + "}"));
        EXPECT_DOUBLE_EQ(HeldBasic().USD, c.usd) << c.basic;
        EXPECT_DOUBLE_EQ(HeldBasic().IDP, c.idp) << c.basic;
        EXPECT_EQ(!ErrorLines().empty(), c.error) << c.basic;
    }
}

TEST_F(InfoCtrlTest, ChangedGiftsSwitchRaisesOnceBeforeInfoUpdated) {
    Feed(Info(R"({"basic":{"gifts_switch":true}})"));
    Feed(Info(R"({"basic":{"gifts_switch":true}})"));
    // The first message turns the switch from false to true and raises Ctrl:27; the second repeats
    // true and raises just the update.
    EXPECT_EQ(events, (Events{"Ctrl:27", "Ctrl:9", "Ctrl:9"}));
    EXPECT_TRUE(HeldBasic().gifts_switch);
    events.clear();
    Feed(Info(R"({"basic":{"gifts_switch":false}})"));
    Feed(Info(R"({"basic":{}})"));
    EXPECT_EQ(events, (Events{"Ctrl:27", "Ctrl:9", "Ctrl:9"}));
    EXPECT_FALSE(HeldBasic().gifts_switch);
}

TEST_F(InfoCtrlTest, InviteOnlyReplacesInviteAndLeavesBasic) {
    Feed(Info(R"({"invite":{"count":4}})"));
    EXPECT_EQ(events, (Events{"Ctrl:26", "Ctrl:9"}));
    // The count must travel as a std::int32_t; the check stops the test before a null is
    // dereferenced.
    ASSERT_NE(ParamAs<std::int32_t>(params[0]), nullptr);
    EXPECT_EQ(*ParamAs<std::int32_t>(params[0]), 4);
    ASSERT_NE(InfoModel::Current()->GetInvite(), nullptr);
    EXPECT_EQ(InfoModel::Current()->GetInvite()->count, 4);
    EXPECT_DOUBLE_EQ(HeldBasic().USD, 7.5);
}

TEST_F(InfoCtrlTest, PartsAreReplacedWholeAndAbsentPartsKept) {
    Feed(Info(R"({"gifts":[{"id":1},{"id":2}],"personal":{"nick":"a","invited":2},"rank_commision":[{"r":1}],
                 "SPEC_COINs":{"PP":1},"redeem_spec_coin_history":[{"h":1}],"invite_wakeup":{"w":1}})"));
    // Six parts arrive together, yet there is one Ctrl:28 and one closing Ctrl:9.
    EXPECT_EQ(events, (Events{"Ctrl:28", "Ctrl:9"}));
    Feed(Info(R"({"gifts":[{"id":3}]})"));
    ASSERT_TRUE(Held().gifts);
    // One entry, not three: the new gifts replace the two held ones instead of being added to
    // them.
    ASSERT_EQ(Held().gifts->size(), 1u);
    EXPECT_EQ((*Held().gifts)[0].get()["id"], 3);
    ASSERT_TRUE(Held().personal);
    EXPECT_EQ(Held().personal->nick, "a");
    EXPECT_TRUE(Held().rank_commision && Held().SPEC_COINs && Held().redeem_spec_coin_history &&
                Held().invite_wakeup);
    // `credits` is declared but never merged.
    Feed(Info(R"({"credits":[{"id":1,"time":2,"from":"x","change":3,"amount":4}]})"));
    EXPECT_FALSE(Held().credits);
}

TEST_F(InfoCtrlTest, SpecCoinInInfoRaisesSpecCoinChanged) {
    Feed(Info(R"({"basic":{"SPEC_COIN":{"PP":1.5,"GP":2,"AWS":3}}})"));
    EXPECT_EQ(events, (Events{"Model:4", "Ctrl:9"}));
    ASSERT_TRUE(HeldBasic().SPEC_COIN);
    EXPECT_FLOAT_EQ(HeldBasic().SPEC_COIN->PP, 1.5f);
    EXPECT_FLOAT_EQ(HeldBasic().SPEC_COIN->AWS, 3.0f);
}

TEST_F(InfoCtrlTest, RefusedAnswerChangesNothingAndRaisesNothing) {
    Feed(
        R"({"type":"S2C_info","err":"busy","data":{"basic":{"USD":99,"gifts_switch":true},"invite":{"count":9}}})");
    // The err member decides: the data beside it is well formed and would otherwise change the
    // USD, the switch and the invite.
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(HeldBasic().USD, 7.5);
    EXPECT_FALSE(HeldBasic().gifts_switch);
    EXPECT_EQ(InfoModel::Current()->GetInvite(), nullptr);
}

// Parts of the wrong kind are logged by the record reader and never replace what is held.
TEST_F(InfoCtrlTest, PartsOfTheWrongKindKeepTheHeldOnes) {
    Feed(Info(R"({"invite":{"count":2},"personal":{"nick":"kept"},"gifts":[{"id":1}]})"));
    engine::LogSink::Instance().Clear();
    events.clear();
    // A text of the wrong shape for its class is dropped whole, with its log line.
    EXPECT_EQ(ProtoCodec::ReadServerText(Info(R"({"invite":"x","personal":5,"gifts":{"id":2},"basic":[1]})")), nullptr);
    EXPECT_FALSE(ErrorLines().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(InfoModel::Current()->GetInvite()->count, 2);
    EXPECT_EQ(Held().personal->nick, "kept");
    EXPECT_EQ(Held().gifts->size(), 1u);
    EXPECT_DOUBLE_EQ(HeldBasic().USD, 7.5);
}

TEST_F(InfoCtrlTest, InvitedSetsTheHeldProfileWhateverTheCredit) {
    Feed(R"({"type":"S2C_invited","data":{"invited":5,"credit":100}})");
    EXPECT_TRUE(events.empty()) << "no profile held yet";

    Feed(Info(R"({"personal":{"nick":"n","invited":1}})"));
    events.clear();
    Feed(R"({"type":"S2C_invited","data":{"invited":5,"credit":100}})");
    // The number is written into the held profile, which is why the same message did nothing
    // before there was one. The credit beside it raises no event of its own.
    EXPECT_EQ(Held().personal->invited, 5);
    EXPECT_EQ(events, (Events{"Ctrl:9"}));

    events.clear();
    Feed(R"({"type":"S2C_invited","err":"no","data":{"invited":8}})");
    // Neither the refused answer nor the null count gets through, and 5 stays.
    Feed(R"({"type":"S2C_invited","data":{"invited":null}})");
    EXPECT_EQ(Held().personal->invited, 5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ErrorLines().empty());
}

std::shared_ptr<BaseS2CJsonProto> LoginReply(const std::string& data) {
    return ProtoCodec::ReadServerText(R"({"type":"S2C_reg_login","data":)" + data + "}");
}

TEST_F(InfoCtrlTest, LoginMergeTakesBasicThenExtraFields) {
    auto reply = LoginReply(R"({"basic":{"USD":3,"gifts_switch":true,"credit":40,"SPEC_COIN":{"PP":2}},
        "personal":{"nick":"outer"},"invite_wakeup":{"outer":true},
        "extra_fields":{"invite":{"count":6},"invite_wakeup":{"inner":true},"personal":{"nick":"inner"},
                        "rank_commision":[{"r":1}],"SPEC_COIN_records":{"x":1}}})");
    ASSERT_NE(reply, nullptr);
    InfoCtrl::Instance()->MergeLoginInfo(*reply);
    // No InviteCountChanged and no SpecCoinChanged from the login reply.
    EXPECT_EQ(events, (Events{"Ctrl:27", "Ctrl:28", "Ctrl:9"}));
    // Ctrl:27 came because the switch went from false to true. Where a part stands both beside
    // extra_fields and inside it, as personal and invite_wakeup do, the inner one is kept; the
    // next test shows that an outer personal is not merged even when it stands alone.
    EXPECT_DOUBLE_EQ(HeldBasic().USD, 3);
    EXPECT_EQ(HeldBasic().credit, 0) << "the diamond balance is the balance store's";
    ASSERT_TRUE(HeldBasic().SPEC_COIN);
    EXPECT_EQ(Held().personal->nick, "inner");
    EXPECT_TRUE(Held().invite_wakeup->get().contains("inner"));
    EXPECT_EQ(InfoModel::Current()->GetInvite()->count, 6);
    EXPECT_TRUE(Held().SPEC_COIN_records);
}

TEST_F(InfoCtrlTest, LoginMergeWithoutExtraFieldsMergesBasicOnly) {
    auto reply = LoginReply(R"({"basic":{"IDP":15},"personal":{"nick":"outer"}})");
    InfoCtrl::Instance()->MergeLoginInfo(*reply);
    EXPECT_EQ(events, (Events{"Ctrl:9"}));
    EXPECT_DOUBLE_EQ(HeldBasic().IDP, 15);
    EXPECT_DOUBLE_EQ(HeldBasic().USD, 7.5);
    EXPECT_FALSE(Held().personal);
}

TEST_F(InfoCtrlTest, PushTokenGoesAloneInSetPersonal) {
    EXPECT_TRUE(InfoCtrl::Instance()->SendPushToken());
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"type":"C2S_set_personal","data":{"firebase_token":"push-token-1"}})"}));
    // Through the session itself, which refuses while it is not connected.
    Port<InfoSessionPort>::Reset();
    EXPECT_FALSE(InfoCtrl::Instance()->SendPushToken());
    // By now the token has been sent once and refused once, and neither path may write it to the
    // log.
    EXPECT_FALSE(LogContains("push-token-1"));
}

TEST_F(InfoCtrlTest, SetPersonalCopiesTheProfile) {
    Personal p;
    p.nick = "n";
    p.sex = "2";
    p.mobile = "123";
    p.redeem_email = "not copied";
    C2S_set_personal message;
    // The profile is copied field by field: redeem_email is left behind, and email goes out empty
    // instead of taking its value. The icon was never set and is still written as an empty text.
    message.data.emplace().SetData(p);
    EXPECT_EQ(
        *ProtoCodec::ToJsonText(message),
        R"({"type":"C2S_set_personal","data":{"nick":"n","icon":"","sex":"2","mobile":"123","email":""}})");
}

TEST_F(InfoCtrlTest, ListenersLeaveWithTheController) {
    Mgr().DisposeAllModule();
    // Events raised by the disposal itself are dropped here, so the check covers the message
    // alone.
    events.clear();
    Feed(Info(R"({"invite":{"count":1}})"));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tovrane::test
