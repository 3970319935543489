/*
 * Checks how PlayerBalances turns balance changes into server messages, and server answers into
 * the balances shown. Each test starts from 10 cash and 100 diamonds. A positive change is a
 * credit: it gets an id, is kept in the stored preferences until the server answers, and goes out
 * again at a login or re-login. A negative change is a charge and is not stored. Cash moves on
 * screen as soon as the request is made, while diamonds and card currencies wait for the answer.
 * Requests are read back from sent, and answers come in through Feed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/config/AppTables.h"
#include "net/info/PlayerBalances.h"
#include "services/config/PrefsUtil.h"
#include "services/table/BaseVO.h"
#include "tests/net/info/InfoTestSupport.h"

namespace tovrane::test {
namespace {

using Events = std::vector<std::string>;
using Texts = std::vector<std::string>;

class PlayerBalancesTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        // Three different indices, so the positions in a sent message tell which argument ended up
        // where: 3 is the source, 4 the daily limit, 5 the total limit.
        source = Row(3);
        dayLimit = Row(4);
        totalLimit = Row(5);
        Balances().LoadFromLogin(10, 100);
    }

    static BaseVO Row(int index) {
        // The table itself is not loaded here. The requests name a row by its table and index, as
        // in "ModuleControl_3_cash", so a row with just an index is enough.
        BaseVO row(ModuleControlVOModel::Instance());
        row.index = index;
        return row;
    }
    static PlayerBalances& Balances() { return PlayerBalances::Instance(); }
    // A new run with nothing kept from the last case: its credits were never answered, and a
    // login sends those again.
    static void StartOver() {
        // Has to come before LoadFromLogin, which reads the stored list. A credit of 2 left over
        // from the last case would be sent again there and show 12 instead of 10.
        PrefsUtil::DeleteKey(PlayerBalances::kCreditsKey);
        Balances().Reset();
        Balances().Init();
        Balances().LoadFromLogin(10, 100);
    }
    // The id the last kept credit went under, as its text member.
    static std::string LastId() {
        // The fragment ends in a comma so that it fits between "from" and "conf_pos". Call it
        // after the request and before its answer, which drops the credit. With nothing kept the
        // marker makes the comparison fail, where back() on an empty list would be undefined.
        return Balances().KeptCredits().empty() ? std::string("<none>")
                                                : R"("detail":")" + Balances().KeptCredits().back().id + R"(",)";
    }

    BaseVO source, dayLimit, totalLimit;
};

TEST_F(PlayerBalancesTest, FullCashRequestSendsEveryKeyAndShowsTheRiseUntilAnswered) {
    // The change counts once per time: 0.5 * 3 = 1.5 on top of 10 shows 11.5. The message carries
    // the two factors apart and leaves the product to the server.
    ASSERT_TRUE(
        Balances().AddUsd(0.5f, &source, "cash", &dayLimit, "dayMax", &totalLimit, "allCashRewardsMax", 3));
    EXPECT_EQ(
        sent,
        (Texts{R"({"type":"C2S_update_usd","data":{"change":0.5,"times":3,"from":"ModuleControl_3_cash",)" + LastId() +
               R"("conf_pos":["ModuleControl",3,"cash"],"day_limit_conf_pos":["ModuleControl",4,"dayMax"],)"
               R"("total_limit_conf_pos":["ModuleControl",5,"allCashRewardsMax"]}})"}));
    EXPECT_DOUBLE_EQ(Balances().usd(), 11.5);
    EXPECT_DOUBLE_EQ(Held().basic->USD, 11.5);
    EXPECT_EQ(events, (Events{"Model:1"}));
    // The answer's value is absolute: 20.25 replaces the shown 11.5 and ends the waiting rise of
    // 1.5, which would otherwise give 21.75.
    Feed(R"({"type":"S2C_update_usd","data":{"usd":20.25}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 20.25);
    EXPECT_DOUBLE_EQ(Held().basic->USD, 20.25);
    EXPECT_TRUE(Balances().PendingUsdRises().empty());
}

TEST_F(PlayerBalancesTest, ShorterCashFormsSendTheKeysTheyHave) {
    // A credit goes under an id of its own; a charge without one.
    struct Case {
        std::function<bool()> call;
        // The expected text is split where the id goes, because the id exists only once the call
        // has run.
        const char* head;
        const char* tail;
        bool credit;
        double usd;
    };
    // A null limit row just leaves its key out and the request still goes, unlike a null source
    // row, which stops it. An empty field name is kept, as the trailing underscore in
    // "ModuleControl_3_" and as an empty entry in conf_pos.
    const Case cases[] = {
        {[&] { return Balances().AddUsd(2.0f, &source, "cash", "allCashRewardsMax", &totalLimit); },
         R"({"type":"C2S_update_usd","data":{"change":2.0,"times":1,"from":"ModuleControl_3_cash",)",
         R"("conf_pos":["ModuleControl",3,"cash"],"total_limit_conf_pos":["ModuleControl",5,"allCashRewardsMax"]}})",
         true, 12},
        {[&] { return Balances().AddUsd(2.0f, &source, "cash", "allCashRewardsMax", nullptr); },
         R"({"type":"C2S_update_usd","data":{"change":2.0,"times":1,"from":"ModuleControl_3_cash",)",
         R"("conf_pos":["ModuleControl",3,"cash"]}})", true, 12},
        {[&] { return Balances().AddUsd(-1.5f, &source, ""); },
         R"({"type":"C2S_update_usd","data":{"change":-1.5,"times":1,"from":"ModuleControl_3_",)",
         R"("conf_pos":["ModuleControl",3,""]}})", false, 8.5},
    };
    for (const Case& c : cases) {
        // Each expected balance counts from 10: a credit of 2 gives 12, a charge of 1.5 gives 8.5.
        StartOver();
        sent.clear();
        ASSERT_TRUE(c.call()) << c.head;
        EXPECT_EQ(sent, (Texts{std::string(c.head) + (c.credit ? LastId() : "") + c.tail}));
        EXPECT_DOUBLE_EQ(Balances().usd(), c.usd) << c.head;
    }
}

// A refused cash request takes back the rise it showed.
TEST_F(PlayerBalancesTest, RefusedCashRequestRestoresTheBalanceOfBefore) {
    ASSERT_TRUE(Balances().AddUsd(0.5f, &source, "cash", &dayLimit, "dayMax", nullptr, "", 3));
    ASSERT_DOUBLE_EQ(Balances().usd(), 11.5);
    events.clear();
    // This refusal carries no id, so it is matched to the rise that has waited longest, here the
    // only one.
    Feed(R"({"type":"S2C_update_usd","err":"over the daily limit"})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 10);
    EXPECT_DOUBLE_EQ(Held().basic->USD, 10);
    EXPECT_EQ(events, (Events{"Model:1"}));

    // Two waiting: the first is answered, the second refused; only the second's rise goes, from
    // the server's value.
    ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
    ASSERT_TRUE(Balances().AddUsd(2.0f, &source, "cash"));
    ASSERT_DOUBLE_EQ(Balances().usd(), 13);
    // The server's 11 already holds the first rise, so that one stops waiting and 11 + 2 still
    // shows 13. The refusal then removes the 2 and leaves 11. Going back to the balance seen
    // before the second request would give the same number here, but not in every order, as the
    // next test shows.
    Feed(R"({"type":"S2C_update_usd","data":{"usd":11}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 13);
    Feed(R"({"type":"S2C_update_usd","err":"no"})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 11);

    // After an absolute value from an info answer, a late refusal has nothing to take back.
    ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
    // The shown cash was 11 + 1 = 12. The info value replaces it and also drops the waiting rise;
    // if the rise were still held, the refusal would take the cash down to 29.
    Feed(R"({"type":"S2C_info","data":{"basic":{"USD":30}}})");
    Feed(R"({"type":"S2C_update_usd","err":"no"})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 30);
}

// Whatever order answers and refusals come in, the shown cash after each is the server's last
// absolute value plus the rises still waiting (from 10: +1, then +2).
TEST_F(PlayerBalancesTest, ShownCashIsTheServersLastValuePlusTheRisesStillWaiting) {
    struct Step {
        const char* answer;
        double shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const char* const accepted11 = R"({"type":"S2C_update_usd","data":{"usd":11}})";
    const char* const accepted13 = R"({"type":"S2C_update_usd","data":{"usd":13}})";
    const char* const accepted12 = R"({"type":"S2C_update_usd","data":{"usd":12}})";
    const char* const refused = R"({"type":"S2C_update_usd","err":"over the daily limit"})";
    // The second case traced: 10 + 1 + 2 shows 13; the refusal takes out the older rise and leaves
    // 10 + 2 = 12; the accepted 12 then becomes the base and ends the rise of 2, so 12 stays.
    // Adding that rise again would show 14.
    const Case cases[] = {
        {"first taken, second refused", {{accepted11, 13}, {refused, 11}}},
        {"first refused, second taken", {{refused, 12}, {accepted12, 12}}},
        {"both taken", {{accepted11, 13}, {accepted13, 13}}},
        {"both refused", {{refused, 12}, {refused, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
        ASSERT_TRUE(Balances().AddUsd(2.0f, &source, "cash"));
        ASSERT_DOUBLE_EQ(Balances().usd(), 13);
        for (const Step& step : c.steps) {
            Feed(step.answer);
            EXPECT_DOUBLE_EQ(Balances().usd(), step.shown) << step.answer;
            EXPECT_DOUBLE_EQ(Held().basic->USD, step.shown);
        }
        EXPECT_TRUE(Balances().PendingUsdRises().empty());
    }
}

TEST_F(PlayerBalancesTest, DiamondRequestsReportOnlySpends) {
    // Of these two, the charge is reported as spent and has no id. The credit has one, so LastId
    // below belongs to the second message.
    ASSERT_TRUE(Balances().AddCredit(-20, &source, "price", 1));
    ASSERT_TRUE(Balances().AddCredit(20, &source, "price", 1));
    EXPECT_EQ(
        sent,
        (Texts{
            R"({"type":"C2S_update_credit","data":{"change":-20,"times":1,"from":"ModuleControl_3_price","conf_pos":["ModuleControl",3,"price"]}})",
            R"({"type":"C2S_update_credit","data":{"change":20,"times":1,"from":"ModuleControl_3_price",)" + LastId() +
                R"("conf_pos":["ModuleControl",3,"price"]}})"}));
    EXPECT_EQ(spends, (Texts{"Credit|ModuleControl_3_price|-20"}));
    EXPECT_EQ(Balances().credit(), 100) << "the answer brings the diamond balance";
    EXPECT_TRUE(events.empty());

    sent.clear();
    spends.clear();
    // These shorter forms name no field: "from" is the bare table name or the given text, conf_pos
    // is left out, and the spend is not reported, unlike the 20 above.
    ASSERT_TRUE(Balances().AddCredit(-5, &source, 2));
    ASSERT_TRUE(Balances().AddCredit(-5, std::string("InviteRewardPPCash"), 1));
    EXPECT_EQ(
        sent,
        (Texts{
            R"({"type":"C2S_update_credit","data":{"change":-5,"times":2,"from":"ModuleControl"}})",
            R"({"type":"C2S_update_credit","data":{"change":-5,"times":1,"from":"InviteRewardPPCash"}})"}));
    EXPECT_TRUE(spends.empty());
}

TEST_F(PlayerBalancesTest, CardCurrencyRequestsNameTheirCard) {
    // Only the AWS form puts a card type in its message. No event follows either request, since a
    // card balance changes when the server answers and not before.
    ASSERT_TRUE(Balances().AddSpecCoin(-1.5f, &source, ""));
    ASSERT_TRUE(Balances().AddAwsSpecCoin(2.0f, &source, "ppCardValue"));
    EXPECT_EQ(
        sent,
        (Texts{
            R"({"type":"C2S_update_spec_coin","data":{"change":-1.5,"from":"ModuleControl_3_","conf_pos":["ModuleControl",3,""]}})",
            R"({"type":"C2S_update_spec_coin","data":{"type":"AWS","change":2.0,"from":"ModuleControl_3_ppCardValue",)" +
                LastId() + R"("conf_pos":["ModuleControl",3,"ppCardValue"]}})"}));
    EXPECT_TRUE(events.empty());
}

// Charges offline, refused by the session, or without a source row, and credits without a source
// row: false, nothing sent, nothing moves. (Credits that cannot go now are kept: see below.)
TEST_F(PlayerBalancesTest, RequestsThatCannotGoChangeNothing) {
    // Each call takes the row as its argument, so the same list runs with a valid row and with
    // null.
    const std::vector<std::function<bool(const BaseVO*)>> calls = {
        [](const BaseVO* r) { return Balances().AddUsd(-1.0f, r, "cash", r, "day", r, "total", 2); },
        [](const BaseVO* r) { return Balances().AddUsd(-1.0f, r, "cash", "total", r); },
        [](const BaseVO* r) { return Balances().AddUsd(-1.0f, r, "cash"); },
        [](const BaseVO* r) { return Balances().AddCredit(-3, r, "price", 1); },
        [](const BaseVO* r) { return Balances().AddCredit(-3, r, 1); },
        [](const BaseVO* r) { return Balances().AddSpecCoin(-1.0f, r, "f"); },
        [](const BaseVO* r) { return Balances().AddAwsSpecCoin(-1.0f, r, "f"); },
        [](const BaseVO* r) { return Balances().AddSpecCoin(-1.0f, r, "f", [](bool) {}); },
    };
    // Kept apart from the charges because a credit with a row succeeds offline by being stored.
    // These run with a null row alone, where even a credit has to fail.
    const std::vector<std::function<bool(const BaseVO*)>> credits = {
        [](const BaseVO* r) { return Balances().AddUsd(1.0f, r, "cash", r, "day", r, "total", 2); },
        [](const BaseVO* r) { return Balances().AddCredit(3, r, "price", 1); },
        [](const BaseVO* r) { return Balances().AddSpecCoin(1.0f, r, "f"); },
    };
    struct Mode {
        const char* name;
        bool offline;
        bool sendResult;
        bool rowNone;
    };
    // Each mode blocks the request in one way and leaves the other two open, so a failure has a
    // single cause. In "no row", for example, the session is online and would take the message.
    for (const Mode& m : {Mode{"offline", true, true, false}, Mode{"refused", false, false, false},
                          Mode{"no row", false, true, true}}) {
        offline = m.offline;
        sendResult = m.sendResult;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            engine::LogSink::Instance().Clear();
            EXPECT_FALSE(calls[i](m.rowNone ? nullptr : &source)) << m.name << " " << i;
            if (m.rowNone) {
                EXPECT_FALSE(ErrorLines().empty()) << i;
            }
        }
        if (m.rowNone) {
            for (const auto& credit : credits) EXPECT_FALSE(credit(nullptr));
        } else {
            // This form takes a text instead of a row, so it has no part in the "no row" mode.
            EXPECT_FALSE(Balances().AddCredit(-3, std::string("x"), 1)) << m.name;
        }
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(spends.empty());
    EXPECT_DOUBLE_EQ(Balances().usd(), 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Balances().KeptCredits().empty());

    // Without the weak-network hook the session decides, and it is not online here.
    Port<InfoSessionPort>::Reset();
    offline = false;
    sendResult = true;
    EXPECT_FALSE(Balances().AddUsd(-1.0f, &source, "cash"));
    EXPECT_TRUE(sent.empty());
}

// A credit made offline is kept (in the stored preferences, so a restart keeps it), shows at once,
// and reaches the server once, under its id, at the next login; its answer ends the keeping.
TEST_F(PlayerBalancesTest, CreditMadeOfflineReachesTheServerOnceAfterTheNextLogin) {
    offline = true;
    ASSERT_TRUE(Balances().AddUsd(1.5f, &source, "cash"));
    ASSERT_TRUE(Balances().AddCredit(5, &source, "price", 2));
    EXPECT_TRUE(sent.empty());
    EXPECT_DOUBLE_EQ(Balances().usd(), 11.5);
    // Both credits are kept, but just the cash one shows: the diamonds wait for the server, which
    // later adds 5 * 2 to reach 110.
    ASSERT_EQ(Balances().KeptCredits().size(), 2u);
    // The ids are copied now because Reset empties the list in memory, and the resent messages
    // must carry the same ones.
    const std::string cashId = Balances().KeptCredits()[0].id;
    const std::string diamondId = Balances().KeptCredits()[1].id;
    EXPECT_NE(cashId, diamondId);

    // The app restarts: only the stored list is left.
    Balances().Reset();
    Balances().Init();
    // Must be cleared before LoadFromLogin, since that call is what sends the kept credits.
    offline = false;
    Balances().LoadFromLogin(10, 100);
    EXPECT_EQ(sent,
              (Texts{R"({"type":"C2S_update_usd","data":{"change":1.5,"times":1,"from":"ModuleControl_3_cash","detail":")" +
                         cashId + R"(","conf_pos":["ModuleControl",3,"cash"]}})",
                     R"({"type":"C2S_update_credit","data":{"change":5,"times":2,"from":"ModuleControl_3_price","detail":")" +
                         diamondId + R"(","conf_pos":["ModuleControl",3,"price"]}})"}));
    EXPECT_DOUBLE_EQ(Balances().usd(), 11.5) << "the login's balance does not hold it yet";

    // The detail in an answer names the credit it settles. That removes the kept entry and the
    // waiting rise together, so 11.5 stays and does not become 13.
    Feed(R"({"type":"S2C_update_usd","data":{"usd":11.5,"detail":")" + cashId + R"("}})");
    Feed(R"({"type":"S2C_update_credit","data":{"credit":110,"detail":")" + diamondId + R"("}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 11.5);
    EXPECT_EQ(Balances().credit(), 110);
    EXPECT_TRUE(Balances().KeptCredits().empty());
    EXPECT_TRUE(Balances().PendingUsdRises().empty());

    sent.clear();
    Balances().Reset();
    Balances().Init();
    // The credits must be gone from storage as well as from memory, or this restart would read
    // them back and send them again.
    Balances().LoadFromLogin(11.5, 110);
    EXPECT_TRUE(sent.empty()) << "an answered credit is never sent again";
}

// A credit sent just before the connection dropped goes again, under the same id, after the
// re-login; the server applies an id once, so it counts once whichever copy it saw.
TEST_F(PlayerBalancesTest, UnansweredCreditGoesAgainAfterReloginUnderItsId) {
    ASSERT_TRUE(Balances().AddSpecCoin(2.0f, &source, "f"));
    ASSERT_EQ(sent.size(), 1u);
    const std::string first = sent[0];
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(1));
    EXPECT_EQ(sent, (Texts{first, first}));
    // The first server login after a weak-network start sends it too.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSucceeded);
    EXPECT_EQ(sent, (Texts{first, first, first}));
    // The id is read while the text is being built, before Feed delivers the answer that empties
    // the list.
    Feed(R"({"type":"S2C_update_spec_coin","data":{"type":"PP","change":2,"spec_coin":2,"detail":")" +
         Balances().KeptCredits().front().id + R"("}})");
    EXPECT_TRUE(Balances().KeptCredits().empty());
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(2));
    EXPECT_EQ(sent.size(), 3u);

    // A refused credit is not kept either: the server's no is final.
    ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
    const std::string id = Balances().KeptCredits().front().id;
    // A refusal that names its credit ends the keeping and takes back the rise, from 11 to 10.
    Feed(R"({"type":"S2C_update_usd","err":"over the daily limit","data":{"detail":")" + id + R"("}})");
    EXPECT_TRUE(Balances().KeptCredits().empty());
    EXPECT_DOUBLE_EQ(Balances().usd(), 10);
}

// A charge given a verdict listener hears the server: a refusal fails it, an answer passes it; one
// the session cannot take fails at once and is not kept.
TEST_F(PlayerBalancesTest, RefusedChargeFailsItsCaller) {
    std::vector<bool> verdicts;
    const auto done = [&](bool ok) { verdicts.push_back(ok); };
    // With a listener the charge gets an id, which a plain charge does not have, so that the
    // answer can be matched to its caller. It waits in memory and not in the stored preferences.
    ASSERT_TRUE(Balances().AddSpecCoin(-5.0f, &source, "f", done));
    ASSERT_TRUE(Balances().AddCredit(-3, &source, "price", 1, done));
    ASSERT_EQ(sent.size(), 2u);
    auto idOf = [](const std::string& text) {
        // The 10 is the length of the searched text, so the id starts right behind it. Use this on
        // texts that carry a detail: for a missing one find returns npos, and npos + 10 wraps
        // round to 9.
        const auto at = text.find(R"("detail":")") + 10;
        return text.substr(at, text.find('"', at) - at);
    };
    const std::string coinId = idOf(sent[0]);
    const std::string creditId = idOf(sent[1]);
    EXPECT_TRUE(Balances().KeptCredits().empty()) << "a charge is never stored";

    // Waiting across a re-login: sent again under its id.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(1));
    EXPECT_EQ(sent, (Texts{sent[0], sent[1], sent[0], sent[1]}));
    EXPECT_TRUE(verdicts.empty());

    // Both verdicts come from the id in the answer, for a refusal as well as for an accepted
    // change. The balance of 97 is 100 less the 3 charged.
    Feed(R"({"type":"S2C_update_spec_coin","err":"SPEC_COIN NOT ENOUGH","data":{"detail":")" + coinId + R"("}})");
    Feed(R"({"type":"S2C_update_credit","data":{"credit":97,"detail":")" + creditId + R"("}})");
    EXPECT_EQ(verdicts, (std::vector<bool>{false, true}));
    // A second answer of the same id (the copy sent after the re-login) is not a second verdict.
    Feed(R"({"type":"S2C_update_credit","data":{"credit":97,"detail":")" + creditId + R"("}})");
    EXPECT_EQ(verdicts.size(), 2u);

    offline = true;
    // A charge that returns false has not called its listener, and verdicts stays at 2 below. The
    // caller learns of this failure from the return value alone.
    EXPECT_FALSE(Balances().AddSpecCoin(-1.0f, &source, "f", done));
    offline = false;
    sendResult = false;
    EXPECT_FALSE(Balances().AddAwsSpecCoin(-1.0f, &source, "f", done));
    sendResult = true;
    // The two failed charges must not have been queued: with sending possible again, a re-login
    // still adds nothing to the four messages.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(2));
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(verdicts.size(), 2u);
}

// Only the player who made a credit gets it; a stored list that does not read is logged and left.
TEST_F(PlayerBalancesTest, KeptCreditsGoOnlyToTheirPlayerAndBadStoredListsAreLogged) {
    loginModel->loginData.emplace().uid = "player-a";
    offline = true;
    // The credit is tied to the uid held at this moment. A login as player-b leaves it in the
    // store unsent, and the next login as player-a sends it.
    ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
    offline = false;
    loginModel->loginData->uid = "player-b";
    Balances().LoadFromLogin(10, 100);
    EXPECT_TRUE(sent.empty());
    loginModel->loginData->uid = "player-a";
    Balances().LoadFromLogin(10, 100);
    EXPECT_EQ(sent.size(), 1u);

    // Three ways to be unreadable: not JSON at all, an object where a list belongs, and an entry
    // whose id is a number instead of a text.
    for (const char* stored : {"not json", R"({"id":"x"})", R"([{"id":1,"uid":"","message":"{}"}])"}) {
        Balances().Reset();
        Balances().Init();
        // Written after Reset and Init and before the login, because the login is the step that
        // reads the list.
        PrefsUtil::WriteString(PlayerBalances::kCreditsKey, stored);
        engine::LogSink::Instance().Clear();
        Balances().LoadFromLogin(10, 100);
        EXPECT_FALSE(ErrorLines().empty()) << stored;
        EXPECT_TRUE(Balances().KeptCredits().empty()) << stored;
    }
}

TEST_F(PlayerBalancesTest, DiamondRisesAddToTheRunningTotal) {
    accCredit = 7;
    // The rise from 100 to 130 adds 30 to the 7 already there, giving 37. The later fall to 120
    // leaves the total alone, since it sums rises and does not follow the balance.
    Feed(R"({"type":"S2C_update_credit","data":{"credit":130}})");
    EXPECT_EQ(accCredit, 37);
    Feed(R"({"type":"S2C_update_credit","data":{"credit":120}})");
    EXPECT_EQ(accCredit, 37);
    EXPECT_EQ(Balances().credit(), 120);
    // With err set the data is ignored, so 500 is not taken over and no third event appears.
    Feed(R"({"type":"S2C_update_credit","err":"no","data":{"credit":500}})");
    EXPECT_EQ(Balances().credit(), 120);
    EXPECT_EQ(events, (Events{"Model:2", "Model:2"}));
}

TEST_F(PlayerBalancesTest, InfoAnswerSetsTheBalancesItCarries) {
    Feed(R"({"type":"S2C_info","data":{"basic":{"USD":4.5}}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 4.5);
    EXPECT_EQ(Balances().credit(), 100);
    // A balance missing from the answer keeps its value. The diamond rise from 100 to 150 also
    // counts towards the running total, just as it does in an update answer.
    Feed(R"({"type":"S2C_info","data":{"basic":{"credit":150}}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 4.5);
    EXPECT_EQ(Balances().credit(), 150);
    EXPECT_EQ(accCredit, 50);
    Feed(R"({"type":"S2C_info","err":"x","data":{"basic":{"USD":1,"credit":1}}})");
    Feed(R"({"type":"S2C_info","data":{"invite":{"count":1}}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 4.5);
    EXPECT_EQ(Balances().credit(), 150);
}

// Balances of the wrong kind, or present with null, are refused with an error line.
TEST_F(PlayerBalancesTest, BadBalancesAreRefused) {
    // Besides nulls and texts, the list has a diamond value with a fraction, one too large for 32
    // bits and an answer with no balance in it.
    const char* texts[] = {
        R"({"type":"S2C_update_usd","data":{"usd":null}})",
        R"({"type":"S2C_update_usd","data":{"usd":"5"}})",
        R"({"type":"S2C_update_usd","data":{}})",
        R"({"type":"S2C_update_credit","data":{"credit":1.5}})",
        R"({"type":"S2C_update_credit","data":{"credit":null}})",
        R"({"type":"S2C_update_credit","data":{"credit":99999999999}})",
        R"({"type":"S2C_info","data":{"basic":{"USD":null,"credit":"3"}}})",
        R"({"type":"S2C_update_spec_coin","data":{"type":"PP","change":1,"spec_coin":null}})",
    };
    for (const char* text : texts) {
        engine::LogSink::Instance().Clear();
        // Feed would fail the test if the reader dropped the text. Wherever a bad value is
        // stopped, in the reader or later, an error line has to appear and both balances have to
        // stay.
        FeedIfRead(text);
        EXPECT_FALSE(ErrorLines().empty()) << text;
        EXPECT_DOUBLE_EQ(Balances().usd(), 10) << text;
        EXPECT_EQ(Balances().credit(), 100) << text;
    }
    // A refused card answer must not leave an empty SPEC_COIN behind, which would look like a
    // known balance of 0.
    EXPECT_FALSE(Held().basic && Held().basic->SPEC_COIN);
    // The info controller still reports its (empty) merge; no balance is announced.
    for (const auto& e : events) EXPECT_EQ(e, "Ctrl:9");
}

TEST_F(PlayerBalancesTest, CardCurrencyAnswersWriteTheirCardAndAnnounce) {
    struct Case {
        const char* type;
        float pp, gp, aws;
        Events events;
    };
    const Case cases[] = {
        // PayPal raises the common notice twice: once with a fresh parameter, once with the shared one.
        {"PP", 3.5f, 0, 0, {"Ctrl:1", "Model:4", "Ctrl:1"}},
        {"GP", 0, 3.5f, 0, {"Model:4", "Ctrl:1"}},
        {"AWS", 0, 0, 3.5f, {"Model:4", "Ctrl:1"}},
        {"XX", 0, 0, 0, {"Model:4", "Ctrl:1"}},
    };
    for (const Case& c : cases) {
        // Dropping the held data makes the other two cards read 0, so a value written to the wrong
        // card shows up in the checks below.
        Held().basic.reset();
        events.clear();
        params.clear();
        Feed(std::string(R"({"type":"S2C_update_spec_coin","data":{"type":")") + c.type +
             R"(","change":-1.25,"spec_coin":3.5}})");
        EXPECT_EQ(events, c.events) << c.type;
        // An unknown card type writes no balance, yet the two announcements still go out.
        if (std::string_view(c.type) == "XX") {
            EXPECT_FALSE(Held().basic && Held().basic->SPEC_COIN);
            continue;
        }
        ASSERT_TRUE(Held().basic && Held().basic->SPEC_COIN) << c.type;
        EXPECT_FLOAT_EQ(Held().basic->SPEC_COIN->PP, c.pp) << c.type;
        EXPECT_FLOAT_EQ(Held().basic->SPEC_COIN->GP, c.gp) << c.type;
        EXPECT_FLOAT_EQ(Held().basic->SPEC_COIN->AWS, c.aws) << c.type;
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The Model:4 entries are skipped; the notices are checked one by one, so for PP both
            // of them have to carry the same text and change.
            if (events[i] != "Ctrl:1") continue;
            const auto* p = ParamAs<CtrlCommonParam>(params[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->msg, "PPCardChange");
            // The notice carries the change of -1.25, not the new balance of 3.5.
            EXPECT_FLOAT_EQ(p->float1Value, -1.25f);
        }
    }
    events.clear();
    // A refused answer is dropped whole: although it carries a balance of 9, nothing is announced.
    Feed(R"({"type":"S2C_update_spec_coin","err":"no","data":{"type":"PP","change":1,"spec_coin":9}})");
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tovrane::test
