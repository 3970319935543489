/*
 * Drives the raffle controller through dispatched messages and checks three traces: the requests
 * it sends, the messages it raises and its public state. An entry waits for the rules step, sends
 * both requests and then reports that it is done. Buying, free tickets and claiming each send one
 * request, and an accepted answer leads to a fresh extra info request. Take() and Heard() empty
 * their records as they return them, so every check covers what happened since the previous call,
 * and some calls serve just to discard earlier traffic.
 */
#include "features/raffle/RaffleCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/features/raffle/RaffleFixture.h"
#include "tests/support/CaptureLog.h"

namespace tovrane::test {
namespace {

using Strings = std::vector<std::string>;

class RaffleCtrlTest : public RaffleFixture {};

TEST_F(RaffleCtrlTest, RulesSeenBeforeSendBothRequestsAndEndTheEntryWithinOneDispatch) {
    // This listener reports the rules as done from inside the popup's own dispatch. The controller
    // must therefore be ready for RaffleRulesDone before it raises the popup, or the nested
    // message would be lost and no request would go out.
    CtrlDispatcher::Instance().AddListener(CtrlMsg::PopupRaffleRules, CtrlDispatcher::Listener::FromLambda([](const std::any&) {
                                               CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRulesDone);
                                           }));
    Ctrl(CtrlMsg::RaffleEnter);
    EXPECT_EQ(Take(), (Strings{kExtraInfoRequest, kHistoryRequest}));
    // 195008 is the rules popup and 191003 the end of the entry. The entry ends once the requests
    // are out; it does not wait for their answers, as both pending flags are still set.
    EXPECT_EQ(Heard(), (Strings{"195008", "191003"}));
    EXPECT_TRUE(ctrl.extraInfoPending);
    EXPECT_TRUE(ctrl.historyPending);
}

TEST_F(RaffleCtrlTest, RulesNotSeenWaitForTheRulesWindowAndASecondEnterReplacesTheSequence) {
    // Nobody answers the popup here, so the sequence stays parked at the rules step.
    Ctrl(CtrlMsg::RaffleEnter);
    EXPECT_EQ(Heard(), Strings{"195008"});
    EXPECT_TRUE(Take().empty()) << "nothing is asked before the rules were seen";

    // Entered again while the rules window is open; the rules now count as seen.
    CtrlDispatcher::Instance().AddListener(CtrlMsg::PopupRaffleRules, CtrlDispatcher::Listener::FromLambda([](const std::any&) {
                                               CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRulesDone);
                                           }));
    Ctrl(CtrlMsg::RaffleEnter);
    EXPECT_EQ(Take(), (Strings{kExtraInfoRequest, kHistoryRequest}));
    EXPECT_EQ(Heard(), (Strings{"195008", "191003"}));

    // The first rules window closes later: nothing more happens.
    Ctrl(CtrlMsg::RaffleRulesDone);
    // The second entry has already run to its end, so the late message must neither repeat the two
    // requests nor raise 191003 again.
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Heard().empty());
}

TEST_F(RaffleCtrlTest, RulesDoneAfterTheRulesWindowRunsTheRequests) {
    Ctrl(CtrlMsg::RaffleEnter);
    // Discards the popup's 195008, so the later check sees just what the rules step sets off.
    Heard();
    Ctrl(CtrlMsg::RaffleRulesDone);
    EXPECT_EQ(Take(), (Strings{kExtraInfoRequest, kHistoryRequest}));
    EXPECT_EQ(Heard(), Strings{"191003"});
    Ctrl(CtrlMsg::RaffleRulesDone);
    EXPECT_TRUE(Take().empty()) << "the last step has no continuation";
}

TEST_F(RaffleCtrlTest, RequestAllSkipsTheKindStillInFlight) {
    Ctrl(CtrlMsg::RaffleRequestAll);
    Take();
    // The history answer clears its own flag and leaves the other one up. The next request for all
    // therefore sends history alone.
    Answer(R"({"type":"S2C_common_raffle_history","id":2,"data":{"history":[]}})");
    EXPECT_FALSE(ctrl.historyPending);
    EXPECT_TRUE(ctrl.extraInfoPending);
    Ctrl(CtrlMsg::RaffleRequestAll);
    EXPECT_EQ(Take(), Strings{kHistoryRequest});
    // The timer's direct request goes out whatever is pending.
    Ctrl(CtrlMsg::RaffleRequestExtraInfo);
    EXPECT_EQ(Take(), Strings{kExtraInfoRequest});
}

// The fixture's packs cost 25, 60 and 100 diamonds. A balance equal to the price is enough, and
// one diamond less raises a tip in place of a request. The click is logged in both cases, but an
// index outside the shop leaves no request, tip or log.
TEST_F(RaffleCtrlTest, BuyingAPackChecksTheFullPriceAndLogsTheClickEitherWay) {
    struct Case {
        const char* name;
        int index;
        std::int32_t diamonds;
        Strings sent;
        Strings heard;
        bool logged;
    };
    const Case cases[] = {
        {"balance equal to the price", 0, 25, {R"({"type":"C2S_common_raffle_pool_buy_ticket","data":{}})"}, {}, true},
        {"one diamond short", 0, 24, {}, {"tips:NOT ENOUGH DIAMONDS"}, true},
        {"the second pack", 1, 100, {R"({"type":"C2S_common_raffle_pool_buy_ticket","data":{"price_type":1}})"}, {}, true},
        {"an index past the shop", 3, 1000, {}, {}, false},
        {"a negative index", -1, 1000, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBalances::Instance().SetCredit(c.diamonds);
        // Cleared for each row, since an event logged by an earlier row would otherwise satisfy
        // Has().
        rec().calls.clear();
        Ctrl(CtrlMsg::RaffleBuyTicket, std::any(c.index));
        EXPECT_EQ(Take(), c.sent);
        EXPECT_EQ(Heard(), c.heard);
        // The event carries the pack's ticket count: 10 for pack 0 and 30 for pack 1. For the
        // indexes 3 and -1 the text falls back to 10, and the row expects that event to be absent.
        const std::string event = std::string("OnEventParam:raffle_buy_ticket_btn_click,") + (c.index == 1 ? "30" : "10");
        EXPECT_EQ(rec().Has(event), c.logged);
        // The index is stored even when the purchase is turned down, so 3 and -1 end up in
        // buyIndex too.
        EXPECT_EQ(ctrl.buyIndex, c.index);
    }
}

TEST_F(RaffleCtrlTest, TheBuyAnswerAnnouncesThePacksTicketsThenAsksForExtraInfo) {
    PlayerBalances::Instance().SetCredit(25);
    Ctrl(CtrlMsg::RaffleBuyTicket, std::any(0));
    Take();
    // The answer carries no ticket count. The controller takes it from the pack it remembered when
    // buying: index 0 stands for 10 tickets, hence 10055:10.
    Answer(R"({"type":"S2C_common_raffle_pool_buy_ticket","id":3,"data":{}})");
    EXPECT_EQ(Heard(), Strings{"10055:10"});
    EXPECT_EQ(Take(), Strings{kExtraInfoRequest});
}

TEST_F(RaffleCtrlTest, ABuyAnswerForAPackNoLongerInTheShopShowsNoBannerAndStillAsksForExtraInfo) {
    PlayerBalances::Instance().SetCredit(100);
    Ctrl(CtrlMsg::RaffleBuyTicket, std::any(2));
    Take();
    // The shop shrinks to one pack between the request and its answer, so the remembered index 2
    // now points past the end. It has to be checked again when the answer arrives, not just at the
    // click.
    SetLoginData(R"({"conf":{"shop":[{"price":25,"tickets":10}]}})");
    CaptureLog log;
    Answer(R"({"type":"S2C_common_raffle_pool_buy_ticket","id":3,"data":{}})");
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(log.Contains("[RaffleCtrl]bought pack 2 is not in the shop; no banner"));
    EXPECT_EQ(Take(), Strings{kExtraInfoRequest});
}

TEST_F(RaffleCtrlTest, FreeTicketsSendTheAdFlagAndAnnounceOneTicket) {
    Ctrl(CtrlMsg::RaffleFreeTicket);
    // A true parameter adds the ad flag. A false one gives the same request as no parameter at
    // all, so the flag is left out rather than sent as false.
    Ctrl(CtrlMsg::RaffleFreeTicket, std::any(true));
    Ctrl(CtrlMsg::RaffleFreeTicket, std::any(false));
    EXPECT_EQ(Take(), (Strings{R"({"type":"C2S_common_raffle_pool_free_ticket","data":{}})",
                              R"({"type":"C2S_common_raffle_pool_free_ticket","data":{"ad":true}})",
                              R"({"type":"C2S_common_raffle_pool_free_ticket","data":{}})"}));
    // The configuration's daily gift is 3; the banner still says 1.
    Answer(R"({"type":"S2C_common_raffle_pool_free_ticket","id":4,"data":{}})");
    EXPECT_EQ(Heard(), Strings{"10055:1"});
    EXPECT_EQ(Take(), Strings{kExtraInfoRequest});
}

TEST_F(RaffleCtrlTest, ClaimingPlaysTheDiamondTransitionOfTheHeldCredit) {
    struct Case {
        const char* name;
        std::int32_t credit;
        Strings heard;
    };
    // Both rows have the same reward_type of 2, so the credit decides. With a balance of 40, a
    // credit of 500 plays 10029 from 40 to 540, and a credit of 0 plays nothing.
    const Case cases[] = {
        {"a diamond prize", 500, {"191005", "10029:2,40,540"}},
        {"a cash prize", 0, {"191005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBalances::Instance().SetCredit(40);
        // The prize must be held before the claim, because the claim's answer has empty data and
        // the amount comes from this record. This answer is also what raises the 191005 in both
        // rows.
        Answer(ExtraInfoAnswer(R"({"last_reward":1,"reward_type":2,"credit":)" + std::to_string(c.credit) + "}"));
        Ctrl(CtrlMsg::RaffleClaimReward);
        EXPECT_EQ(Take(), Strings{R"({"type":"C2S_get_common_raffle_reward","data":{}})"});
        Answer(R"({"type":"S2C_get_common_raffle_reward","id":5,"data":{}})");
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_EQ(Take(), Strings{kExtraInfoRequest});
    }
}

TEST_F(RaffleCtrlTest, RefusedAndPayloadlessAnswersChangeNothing) {
    // Raises both pending flags first, so the loop can show that no refused or empty answer lowers
    // them.
    Ctrl(CtrlMsg::RaffleRequestAll);
    Take();
    // The first five answers carry an error, and the last two have neither an error nor data.
    // Those last two are also ignored, but with a log line for each.
    const char* const answers[] = {
        R"({"type":"S2C_common_raffle_extra_info","id":1,"err":"busy"})",
        R"({"type":"S2C_common_raffle_history","id":1,"err":"busy"})",
        R"({"type":"S2C_common_raffle_pool_buy_ticket","id":1,"err":"busy"})",
        R"({"type":"S2C_common_raffle_pool_free_ticket","id":1,"err":"busy"})",
        R"({"type":"S2C_get_common_raffle_reward","id":1,"err":"busy"})",
        R"({"type":"S2C_common_raffle_extra_info","id":1})",
        R"({"type":"S2C_common_raffle_history","id":1})",
    };
    CaptureLog log;
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        Answer(answer);
        EXPECT_TRUE(Take().empty());
        EXPECT_TRUE(Heard().empty());
        EXPECT_FALSE(model->extraInfo.has_value());
        EXPECT_FALSE(model->historyData.has_value());
        EXPECT_TRUE(ctrl.extraInfoPending);
        EXPECT_TRUE(ctrl.historyPending);
    }
    EXPECT_TRUE(log.Contains("[RaffleCtrl]S2C_common_raffle_extra_info without its payload; ignored"));
    EXPECT_TRUE(log.Contains("[RaffleCtrl]S2C_common_raffle_history without its payload; ignored"));
}

TEST_F(RaffleCtrlTest, AcceptedAnswersReplaceTheModelsRecords) {
    Ctrl(CtrlMsg::RaffleRequestAll);
    // The reveal time of 5,000,000,000 does not fit in 32 bits, so the check fails if it is
    // narrowed anywhere on its way into the model.
    Answer(ExtraInfoAnswer(R"({"ticket":7,"reveal_time":5000000000,"probability":{"reward1":0.25}})"));
    Answer(R"({"type":"S2C_common_raffle_history","id":2,"data":{"history":[{"NO":3,"name":"Ann","price":100}]}})");
    EXPECT_EQ(Heard(), (Strings{"191005", "191006"}));
    ASSERT_TRUE(model->extraInfo.has_value());
    EXPECT_EQ(model->extraInfo->ticket, 7);
    EXPECT_EQ(model->extraInfo->reveal_time, 5'000'000'000);
    ASSERT_TRUE(model->historyData.has_value());
    ASSERT_EQ(model->historyData->history.size(), 1u);
    EXPECT_EQ(model->historyData->history[0].NO, 3);
    EXPECT_EQ(model->historyData->history[0].name, "Ann");
    // Unlike a refusal, an accepted answer frees its kind to be requested again by
    // RaffleRequestAll.
    EXPECT_FALSE(ctrl.extraInfoPending);
    EXPECT_FALSE(ctrl.historyPending);
}

}  // namespace
}  // namespace tovrane::test
