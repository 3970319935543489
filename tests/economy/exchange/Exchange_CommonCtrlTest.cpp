// The cash-out pipeline: the redeem sent for a request, the server's answer, the rest charged
// through the balance front, the messages that close the step and open the success window, and
// the failures that call back false once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/exchange/Exchange_CommonCtrl.h"
#include "economy/exchange/RedeemSessionPort.h"
#include "economy/procedure/ExchangeEmail_CommonUI.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/TimeScaleUtil.h"
#include "tests/economy/support/EconomyFixture.h"
#include "tests/support/CaptureLog.h"

namespace tovrane::test {
namespace {

using Texts = std::vector<std::string>;

// Runs the exchange controller against a fake redeem session, so a test plays both the player and
// the server. A submitted request lands in redeems and tasks; Answer completes the newest task,
// and Feed delivers any other server text, such as the verdict on a balance change. Whatever the
// pipeline then does shows up in sent, heard and callbacks. These lists only grow, so a test
// clears one before the step it wants to measure, and comparing whole lists also catches a message
// or callback that came twice.
class Exchange_CommonCtrlTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Port<RedeemSessionPort>::StandIn(redeemSession_);
        // The added text starts with a comma because it continues the members begun in
        // kCardLocalRows; the two must join into one valid piece of JSON.
        Start(std::string(kCardLocalRows) +
              R"(,"ExchangeCommon":[{"id":7,"staticKey":"InviteRewardPPCash","staticValue":"2"}])");
        SetBalances(10, 10);
        for (UICtrlMsgId id : {UICtrlMsg::OpenExchangeEmail, UICtrlMsg::CloseExchangeEmail, UICtrlMsg::OpenExchangeSuccess,
                               UICtrlMsg::SpecCoinExchangeFinished, UICtrlMsg::GiftExchangeFinished,
                               UICtrlMsg::InviteExchangeFinished, UICtrlMsg::ShowTip}) {
            UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                // The pointer form of any_cast gives null for any other payload type instead of
                // throwing. A message with a string is recorded as "10051:text", the rest as the
                // bare id.
                const auto* tip = std::any_cast<std::string>(&p);
                heard.push_back(std::to_string(id.value()) + (tip ? ":" + *tip : std::string()));
            }));
        }
    }
    void RegisterMoreModules() override {
        // Pipeline() dereferences the controller's instance, so the module has to be registered
        // before a test uses it.
        ModuleMgr::Instance()->RegisterCtrl("Exchange_CommonCtrl", std::make_shared<Exchange_CommonCtrl>());
    }

    static Exchange_CommonCtrl& Pipeline() { return *Exchange_CommonCtrl::Instance(); }

    // A real PayPal request costing 3.50 for a payout of 3.00, which leaves 0.50 to charge after
    // the redeem. Tests change single fields before submitting. The callback captures the fixture
    // and records the outcome together with the address it was given.
    ExchangeRequest SpecCoinRequest() {
        auto r = std::make_shared<ExchangeData_Common>();
        r->isReal = true;
        r->cost = Money::FromCents(350);
        r->amount = Money::FromCents(300);
        r->costType = CardType_Common::PayPal;
        r->cardType = CardType_Common::PayPal;
        r->item_id = 5;
        r->redeem_type = "PP";
        r->exchangeType = ExchangeType_Common::SpecCoin;
        r->exchangeCallback = [this](bool ok, const std::string& account) {
            callbacks.push_back(std::string(ok ? "true " : "false ") + account);
        };
        return r;
    }

    // The answer to the last redeem sent, as the session would deliver it.
    void Answer(std::string_view text) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_FALSE(tasks.empty());
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        // The newest task is completed whatever id the text carries, so the text should name that
        // task's id. The same message is then dispatched as well; a pipeline that acted on both
        // deliveries would show a second callback.
        tasks.back()->Complete(message);
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }
    void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }
    // The id the last balance change went under.
    std::string LastChangeId() const {
        if (sent.empty()) return {};
        const std::string& text = sent.back();
        const auto at = text.find(R"("detail":")");
        if (at == std::string::npos) return {};
        // The searched text is 10 characters long, so at + 10 is the first character of the id,
        // which runs up to the next quote.
        return text.substr(at + 10, text.find('"', at + 10) - at - 10);
    }

    Texts redeems;
    std::vector<RpcTaskPtr> tasks;
    Texts heard;
    Texts callbacks;
    // When false, the session hands back a cancelled task and records nothing.
    bool sendable = true;

private:
    struct Session final : RedeemSessionPort {
        explicit Session(Exchange_CommonCtrlTest& f) : f(f) {}
        RpcTaskPtr SendRpcTask(BaseC2SJsonProto& message) override {
            if (!f.sendable) return RpcTask::MakeCancelled();
            // The id is set before the message is turned into text, so it appears in redeems. It
            // follows the number of tasks: the first send is 700, the second 701, and a cancelled
            // send uses none.
            message.id = 700 + static_cast<std::int64_t>(f.tasks.size());
            auto text = ProtoCodec::ToJsonText(message);
            f.redeems.push_back(text ? *text : std::string("<unregistered>"));
            f.tasks.push_back(RpcTask::Make());
            return f.tasks.back();
        }
        std::string Mobile() override { return "555"; }
        Exchange_CommonCtrlTest& f;
    };
    Session redeemSession_{*this};
};

TEST_F(Exchange_CommonCtrlTest, ARedeemedSpecCoinChargesTheRestOnceThenClosesAndOpensTheSuccessWindow) {
    auto request = SpecCoinRequest();
    // Exchange only opens the email step; the redeem goes out on Submit.
    Pipeline().Exchange(request);
    EXPECT_EQ(heard, (Texts{"200002"}));
    heard.clear();
    ExchangeEmailStep::Submit(request, "a@b.com");
    ASSERT_EQ(redeems.size(), 1u);
    EXPECT_EQ(redeems[0],
              R"({"id":700,"type":"C2S_redeem_spec_coin","data":{"amount":3.0,"redeem_email":"a@b.com","mobile":"555",)"
              R"("type":"PP","country":"US","redeem_type":"PP","item_id":5,"limit_cnt":99999}})");
    EXPECT_TRUE(Pipeline().IsInFlight(request));
    // Drops earlier traffic so that the size check below counts the charge alone.
    sent.clear();

    Answer(R"({"type":"S2C_redeem_spec_coin","id":700,"data":{}})");
    ASSERT_EQ(sent.size(), 1u) << "the rest, 0.5, goes to the balance front";
    // 3.50 cost less the 3.00 the redeem already covered leaves 0.50, sent as a negative change.
    EXPECT_NE(sent[0].find(R"("type":"C2S_update_spec_coin","data":{"change":-0.5,)"), std::string::npos) << sent[0];
    EXPECT_TRUE(callbacks.empty()) << "the exchange waits for the charge's verdict";

    // Only this verdict finishes the exchange: the callback, the three messages and the count for
    // item 5 all follow it.
    Feed(R"({"type":"S2C_update_spec_coin","data":{"type":"PP","change":-0.5,"spec_coin":6.5,"detail":")" +
         LastChangeId() + R"("}})");
    EXPECT_EQ(callbacks, (Texts{"true a@b.com"}));
    EXPECT_EQ(heard, (Texts{"200003", "200004", "200014"}));
    EXPECT_EQ(Prefs().exchangeCountDic()[5], 1);
    EXPECT_FALSE(Pipeline().IsInFlight(request));
}

// The balance named is the one the request spends; with cost equal to amount nothing is charged.
TEST_F(Exchange_CommonCtrlTest, TheRedeemNamesTheBalanceOfItsCostType) {
    auto request = SpecCoinRequest();
    // cardType and redeem_type stay PayPal, so "AWS" can only come from costType. The quote before
    // type in the search keeps "redeem_type" from matching.
    request->costType = CardType_Common::Amazon;
    request->cost = request->amount;
    ExchangeEmailStep::Submit(request, "a@b.com");
    ASSERT_EQ(redeems.size(), 1u);
    EXPECT_NE(redeems[0].find(R"("type":"AWS")"), std::string::npos) << redeems[0];
    sent.clear();
    // An answer with neither data nor err counts as success, and with nothing left to charge the
    // callback comes without a further verdict.
    Answer(R"({"type":"S2C_redeem_spec_coin","id":700})");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(callbacks, (Texts{"true a@b.com"}));
}

TEST_F(Exchange_CommonCtrlTest, ARefusedRedeemChargesNothingCallsBackFalseOnceAndLeavesTheStepOpen) {
    auto request = SpecCoinRequest();
    ExchangeEmailStep::Submit(request, "a@b.com");
    sent.clear();
    CaptureLog log;
    Answer(R"({"type":"S2C_redeem_spec_coin","id":700,"err":"SPEC_COIN NOT ENOUGH"})");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(callbacks, (Texts{"false a@b.com"}));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains("[Exchange_CommonCtrl]特殊货币兑换失败 :SPEC_COIN NOT ENOUGH"));
    EXPECT_FALSE(log.Contains("a@b.com")) << "addresses are masked";
    auto phone = SpecCoinRequest();
    // Of the eleven digits, only the last two stay readable in the log.
    ExchangeEmailStep::Submit(phone, "08123456789");
    EXPECT_FALSE(log.Contains("08123456789")) << "so are phone numbers";
    EXPECT_TRUE(log.Contains("****89"));
    // The player may confirm again.
    EXPECT_FALSE(Pipeline().IsInFlight(request));
    // Waiting is tracked per request: the phone request is still unanswered, yet this one can be
    // sent again.
    ExchangeEmailStep::Submit(request, "a@b.com");
    EXPECT_EQ(redeems.size(), 3u) << "the phone request's, then this one's again";
}

// A second confirm while the first waits sends nothing; a send that cannot go calls back false once
// with a tip; a charge the balance front refuses fails the exchange.
TEST_F(Exchange_CommonCtrlTest, InFlightRequestsCancelledSendsAndRefusedChargesEachFailOnce) {
    auto request = SpecCoinRequest();
    ExchangeEmailStep::Submit(request, "a@b.com");
    ExchangeEmailStep::Submit(request, "a@b.com");
    EXPECT_EQ(redeems.size(), 1u);

    Answer(R"({"type":"S2C_redeem_spec_coin","id":700})");
    // The redeem itself succeeded, but the refused charge decides the outcome, so no close or
    // success message is sent.
    Feed(R"({"type":"S2C_update_spec_coin","err":"SPEC_COIN NOT ENOUGH","data":{"detail":")" + LastChangeId() + R"("}})");
    EXPECT_EQ(callbacks, (Texts{"false a@b.com"}));
    EXPECT_TRUE(heard.empty()) << "never completed free";

    callbacks.clear();
    sendable = false;
    auto other = SpecCoinRequest();
    ExchangeEmailStep::Submit(other, "c@d.com");
    EXPECT_EQ(callbacks, (Texts{"false c@d.com"}));
    EXPECT_EQ(heard, (Texts{std::string("10051:") + Exchange_CommonCtrl::kSendFailedTip}));
    EXPECT_FALSE(Pipeline().IsInFlight(other));

    // Offline, the charge cannot go at all.
    callbacks.clear();
    heard.clear();
    sendable = true;
    auto third = SpecCoinRequest();
    ExchangeEmailStep::Submit(third, "e@f.com");
    // Set after Submit, so the redeem still goes out and only the charge fails. The callback then
    // comes at once, with no verdict fed and no tip shown.
    offline = true;
    // The cancelled send took no id, so this second recorded redeem is 701.
    Answer(R"({"type":"S2C_redeem_spec_coin","id":701})");
    EXPECT_EQ(callbacks, (Texts{"false e@f.com"}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Exchange_CommonCtrlTest, AGiftChargesWholeDiamondsAndMayKeepItsFinishedMessage) {
    auto request = SpecCoinRequest();
    request->exchangeType = ExchangeType_Common::Gift;
    // 10.90 less 5.00 leaves 5.90, and the charge is 5: the fraction is dropped, not rounded up to
    // 6.
    request->cost = Money::FromCents(1090);
    request->amount = Money::FromCents(500);
    request->isDispatchFinishEvt = false;
    request->isOpenSuccessUI = false;
    int ends = 0;
    request->endCallback = [&ends] { ++ends; };
    ExchangeEmailStep::Submit(request, "a@b.com");
    EXPECT_EQ(redeems[0], R"({"id":700,"type":"C2S_redeem","data":{"id":5,"redeem_email":"a@b.com","mobile":"555"}})");
    sent.clear();
    Answer(R"({"type":"S2C_redeem","id":700})");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("type":"C2S_update_credit","data":{"change":-5,"times":1,)"), std::string::npos) << sent[0];
    Feed(R"({"type":"S2C_update_credit","data":{"credit":95,"detail":")" + LastChangeId() + R"("}})");
    EXPECT_EQ(callbacks, (Texts{"true a@b.com"}));
    EXPECT_EQ(heard, (Texts{"200003"})) << "no success window, no finished message";
    EXPECT_EQ(ends, 1);
}

// A local request waits 0.75 to 2 unscaled seconds (a paused game clock does not hold it), then
// charges the full cost; an invite needs no charge.
TEST_F(Exchange_CommonCtrlTest, ALocalRequestCompletesAfterAnUnscaledWaitAndChargesTheFullCost) {
    auto request = SpecCoinRequest();
    request->isReal = false;
    int clicks = 0;
    request->exchangeClickCallback = [&clicks] { ++clicks; };
    // With the game clock stopped, a wait measured in scaled time would never end.
    TimeScaleUtil::SetTimeScale(0.0f);
    sent.clear();
    ExchangeEmailStep::Submit(request, "a@b.com");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(request->email, "a@b.com");
    EXPECT_TRUE(redeems.empty());
    EXPECT_TRUE(Pipeline().IsInFlight(request));
    // Seven frames make 0.7 s, just under the shortest wait; fourteen more bring it to 2.1 s, past
    // the longest.
    StepFrames(7, 0.1f);
    EXPECT_TRUE(sent.empty()) << "not before 0.75 s";
    StepFrames(14, 0.1f);
    ASSERT_EQ(sent.size(), 1u);
    // No redeem covered any part of it, so the whole 3.50 is charged, not the 0.50 of a real
    // request.
    EXPECT_NE(sent[0].find(R"("change":-3.5,)"), std::string::npos) << sent[0];
    Feed(R"({"type":"S2C_update_spec_coin","data":{"type":"PP","change":-3.5,"spec_coin":6.5,"detail":")" +
         LastChangeId() + R"("}})");
    EXPECT_EQ(callbacks, (Texts{"true a@b.com"}));
    EXPECT_EQ(heard, (Texts{"200003", "200004", "200014"}));
    // The scale is set through a static call, so it is put back for whatever runs next.
    TimeScaleUtil::SetTimeScale(1.0f);

    heard.clear();
    auto invite = SpecCoinRequest();
    invite->exchangeType = ExchangeType_Common::Invite;
    invite->costType = CardType_Common::None;
    // Called directly, this skips the wait. The messages come at once, with no verdict fed, and
    // end in the invite's own finished id, 200016 in place of 200014.
    Pipeline().CompleteLocalExchange(invite);
    EXPECT_EQ(heard, (Texts{"200003", "200004", "200016"}));
}

TEST_F(Exchange_CommonCtrlTest, AnAnswerForNoWaitingRequestIsIgnoredAndLogged) {
    CaptureLog log;
    // Nothing was submitted, so no id can match. A success and a refusal are treated alike: no
    // callback, no message, one log line each.
    Feed(R"({"type":"S2C_redeem_spec_coin","id":99})");
    Feed(R"({"type":"S2C_redeem","id":98,"err":"x"})");
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains("[Exchange_CommonCtrl]S2C_redeem_spec_coin (id 99) answers no waiting request; ignored"));
    EXPECT_TRUE(log.Contains("[Exchange_CommonCtrl]S2C_redeem (id 98) answers no waiting request; ignored"));
}

TEST_F(Exchange_CommonCtrlTest, OfflineDaysCountWholeCalendarDaysBetween) {
    constexpr std::int64_t now = 1767225600 + 3600;  // 2026-01-01 01:00 UTC
    struct Case {
        std::int64_t last;
        std::int32_t days;
    };
    // Both end days are left out: from 30 December to 1 January only the 31st counts, giving 1,
    // and ten days back gives 9. Yesterday and today give 0, as does a last time of zero or below.
    for (const Case& c : {Case{0, 0}, Case{-5, 0}, Case{now - 86400, 0}, Case{now - 2 * 86400, 1},
                          Case{now - 10 * 86400, 9}, Case{now, 0}}) {
        EXPECT_EQ(Exchange_CommonCtrl::OfflineDaysBetween(now, c.last), c.days) << c.last;
    }
}

TEST_F(Exchange_CommonCtrlTest, TheGiftListFillsTheDiamondCardsAndTheirRate) {
    auto& model = *Exchange_CommonModel::Current();
    EXPECT_EQ(model.GetDiamondRate(), 0);
    Feed(R"({"type":"S2C_gift_list","data":{"gift_list":[
        {"provider":"Amazon","gifts":[{"id":5,"currency":"$","type":"Amazon","credit":500,"amount":5,"expire":30},
                                      {"id":6,"currency":"$","type":"Amazon","credit":1000,"amount":10,"expire":30}]},
        {"provider":"Steam","gifts":[{"id":7,"credit":200,"amount":1}]}]}})");
    ASSERT_EQ(model.diamondCards().size(), 3u);
    // Gifts of all providers go into one list in the order received, so Steam's single gift
    // follows Amazon's two.
    EXPECT_EQ(model.diamondCards()[2].provider, "Steam");
    EXPECT_EQ(model.diamondCards()[1].id, 6);
    // Amount over credit: 5 / 500 and 10 / 1000 both give 0.01, while the last card's 1 / 200
    // would give 0.005.
    EXPECT_DOUBLE_EQ(model.GetDiamondRate(), 0.01);
    // Neither an empty list nor one that carries err replaces the cards already held.
    Feed(R"({"type":"S2C_gift_list","data":{"gift_list":[]}})");
    Feed(R"({"type":"S2C_gift_list","err":"no","data":{"gift_list":[{"provider":"X","gifts":[{"id":1}]}]}})");
    EXPECT_EQ(model.diamondCards().size(), 3u);
}

}  // namespace
}  // namespace tovrane::test
