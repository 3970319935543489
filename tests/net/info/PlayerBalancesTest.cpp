#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/config/AppTables.h"
#include "net/info/PlayerBalances.h"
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
        source = Row(3);
        dayLimit = Row(4);
        totalLimit = Row(5);
        Balances().LoadFromLogin(10, 100);
    }

    static BaseVO Row(int index) {
        BaseVO row(ModuleControlVOModel::Instance());
        row.index = index;
        return row;
    }
    static PlayerBalances& Balances() { return PlayerBalances::Instance(); }

    BaseVO source, dayLimit, totalLimit;
};

TEST_F(PlayerBalancesTest, FullCashRequestSendsEveryKeyAndShowsTheRiseUntilAnswered) {
    ASSERT_TRUE(
        Balances().AddUsd(0.5f, &source, "cash", &dayLimit, "dayMax", &totalLimit, "allCashRewardsMax", 3));
    EXPECT_EQ(
        sent,
        (Texts{R"({"type":"C2S_update_usd","data":{"change":0.5,"times":3,"from":"ModuleControl_3_cash",)"
               R"("conf_pos":["ModuleControl",3,"cash"],"day_limit_conf_pos":["ModuleControl",4,"dayMax"],)"
               R"("total_limit_conf_pos":["ModuleControl",5,"allCashRewardsMax"]}})"}));
    EXPECT_DOUBLE_EQ(Balances().usd(), 11.5);
    EXPECT_DOUBLE_EQ(Held().basic->USD, 11.5);
    EXPECT_EQ(events, (Events{"Model:1"}));
    Feed(R"({"type":"S2C_update_usd","data":{"usd":20.25}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 20.25);
    EXPECT_DOUBLE_EQ(Held().basic->USD, 20.25);
    EXPECT_TRUE(Balances().PendingUsdRises().empty());
}

TEST_F(PlayerBalancesTest, ShorterCashFormsSendTheKeysTheyHave) {
    struct Case {
        std::function<bool()> call;
        const char* text;
        double usd;
    };
    const Case cases[] = {
        {[&] { return Balances().AddUsd(2.0f, &source, "cash", "allCashRewardsMax", &totalLimit); },
         R"({"type":"C2S_update_usd","data":{"change":2.0,"times":1,"from":"ModuleControl_3_cash","conf_pos":["ModuleControl",3,"cash"],"total_limit_conf_pos":["ModuleControl",5,"allCashRewardsMax"]}})",
         12},
        {[&] { return Balances().AddUsd(2.0f, &source, "cash", "allCashRewardsMax", nullptr); },
         R"({"type":"C2S_update_usd","data":{"change":2.0,"times":1,"from":"ModuleControl_3_cash","conf_pos":["ModuleControl",3,"cash"]}})",
         12},
        {[&] { return Balances().AddUsd(-1.5f, &source, ""); },
         R"({"type":"C2S_update_usd","data":{"change":-1.5,"times":1,"from":"ModuleControl_3_","conf_pos":["ModuleControl",3,""]}})",
         8.5},
    };
    for (const Case& c : cases) {
        Balances().LoadFromLogin(10, 100);
        sent.clear();
        ASSERT_TRUE(c.call()) << c.text;
        EXPECT_EQ(sent, (Texts{c.text}));
        EXPECT_DOUBLE_EQ(Balances().usd(), c.usd) << c.text;
    }
}

// A refused cash request takes back the rise it showed.
TEST_F(PlayerBalancesTest, RefusedCashRequestRestoresTheBalanceOfBefore) {
    ASSERT_TRUE(Balances().AddUsd(0.5f, &source, "cash", &dayLimit, "dayMax", nullptr, "", 3));
    ASSERT_DOUBLE_EQ(Balances().usd(), 11.5);
    events.clear();
    Feed(R"({"type":"S2C_update_usd","err":"over the daily limit"})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 10);
    EXPECT_DOUBLE_EQ(Held().basic->USD, 10);
    EXPECT_EQ(events, (Events{"Model:1"}));

    // Two waiting: the first is answered, the second refused; only the second's rise goes, from
    // the server's value.
    ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
    ASSERT_TRUE(Balances().AddUsd(2.0f, &source, "cash"));
    ASSERT_DOUBLE_EQ(Balances().usd(), 13);
    Feed(R"({"type":"S2C_update_usd","data":{"usd":11}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 13);
    Feed(R"({"type":"S2C_update_usd","err":"no"})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 11);

    // After an absolute value from an info answer, a late refusal has nothing to take back.
    ASSERT_TRUE(Balances().AddUsd(1.0f, &source, "cash"));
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
    const Case cases[] = {
        {"first taken, second refused", {{accepted11, 13}, {refused, 11}}},
        {"first refused, second taken", {{refused, 12}, {accepted12, 12}}},
        {"both taken", {{accepted11, 13}, {accepted13, 13}}},
        {"both refused", {{refused, 12}, {refused, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Balances().LoadFromLogin(10, 100);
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
    ASSERT_TRUE(Balances().AddCredit(-20, &source, "price", 1));
    ASSERT_TRUE(Balances().AddCredit(20, &source, "price", 1));
    EXPECT_EQ(
        sent,
        (Texts{
            R"({"type":"C2S_update_credit","data":{"change":-20,"times":1,"from":"ModuleControl_3_price","conf_pos":["ModuleControl",3,"price"]}})",
            R"({"type":"C2S_update_credit","data":{"change":20,"times":1,"from":"ModuleControl_3_price","conf_pos":["ModuleControl",3,"price"]}})"}));
    EXPECT_EQ(spends, (Texts{"Credit|ModuleControl_3_price|-20"}));
    EXPECT_EQ(Balances().credit(), 100) << "the answer brings the diamond balance";
    EXPECT_TRUE(events.empty());

    sent.clear();
    spends.clear();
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
    ASSERT_TRUE(Balances().AddSpecCoin(-1.5f, &source, ""));
    ASSERT_TRUE(Balances().AddAwsSpecCoin(2.0f, &source, "ppCardValue"));
    EXPECT_EQ(
        sent,
        (Texts{
            R"({"type":"C2S_update_spec_coin","data":{"change":-1.5,"from":"ModuleControl_3_","conf_pos":["ModuleControl",3,""]}})",
            R"({"type":"C2S_update_spec_coin","data":{"type":"AWS","change":2.0,"from":"ModuleControl_3_ppCardValue","conf_pos":["ModuleControl",3,"ppCardValue"]}})"}));
    EXPECT_TRUE(events.empty());
}

// Offline, refused by the session, or without a source row: false, nothing sent, nothing moves.
TEST_F(PlayerBalancesTest, RequestsThatCannotGoChangeNothing) {
    const std::vector<std::function<bool(const BaseVO*)>> calls = {
        [](const BaseVO* r) { return Balances().AddUsd(1.0f, r, "cash", r, "day", r, "total", 2); },
        [](const BaseVO* r) { return Balances().AddUsd(1.0f, r, "cash", "total", r); },
        [](const BaseVO* r) { return Balances().AddUsd(1.0f, r, "cash"); },
        [](const BaseVO* r) { return Balances().AddCredit(-3, r, "price", 1); },
        [](const BaseVO* r) { return Balances().AddCredit(-3, r, 1); },
        [](const BaseVO* r) { return Balances().AddSpecCoin(1.0f, r, "f"); },
        [](const BaseVO* r) { return Balances().AddAwsSpecCoin(1.0f, r, "f"); },
    };
    struct Mode {
        const char* name;
        bool offline;
        bool sendResult;
        bool rowNone;
    };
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
        if (!m.rowNone) {
            EXPECT_FALSE(Balances().AddCredit(-3, std::string("x"), 1)) << m.name;
        }
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(spends.empty());
    EXPECT_DOUBLE_EQ(Balances().usd(), 10);
    EXPECT_TRUE(events.empty());

    // Without the weak-network hook the session decides, and it is not online here.
    Port<InfoSessionPort>::Reset();
    offline = false;
    sendResult = true;
    EXPECT_FALSE(Balances().AddUsd(1.0f, &source, "cash"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayerBalancesTest, DiamondRisesAddToTheRunningTotal) {
    accCredit = 7;
    Feed(R"({"type":"S2C_update_credit","data":{"credit":130}})");
    EXPECT_EQ(accCredit, 37);
    Feed(R"({"type":"S2C_update_credit","data":{"credit":120}})");
    EXPECT_EQ(accCredit, 37);
    EXPECT_EQ(Balances().credit(), 120);
    Feed(R"({"type":"S2C_update_credit","err":"no","data":{"credit":500}})");
    EXPECT_EQ(Balances().credit(), 120);
    EXPECT_EQ(events, (Events{"Model:2", "Model:2"}));
}

TEST_F(PlayerBalancesTest, InfoAnswerSetsTheBalancesItCarries) {
    Feed(R"({"type":"S2C_info","data":{"basic":{"USD":4.5}}})");
    EXPECT_DOUBLE_EQ(Balances().usd(), 4.5);
    EXPECT_EQ(Balances().credit(), 100);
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
        FeedIfRead(text);
        EXPECT_FALSE(ErrorLines().empty()) << text;
        EXPECT_DOUBLE_EQ(Balances().usd(), 10) << text;
        EXPECT_EQ(Balances().credit(), 100) << text;
    }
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
        Held().basic.reset();
        events.clear();
        params.clear();
        Feed(std::string(R"({"type":"S2C_update_spec_coin","data":{"type":")") + c.type +
             R"(","change":-1.25,"spec_coin":3.5}})");
        EXPECT_EQ(events, c.events) << c.type;
        if (std::string_view(c.type) == "XX") {
            EXPECT_FALSE(Held().basic && Held().basic->SPEC_COIN);
            continue;
        }
        ASSERT_TRUE(Held().basic && Held().basic->SPEC_COIN) << c.type;
        EXPECT_FLOAT_EQ(Held().basic->SPEC_COIN->PP, c.pp) << c.type;
        EXPECT_FLOAT_EQ(Held().basic->SPEC_COIN->GP, c.gp) << c.type;
        EXPECT_FLOAT_EQ(Held().basic->SPEC_COIN->AWS, c.aws) << c.type;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] != "Ctrl:1") continue;
            const auto* p = ParamAs<CtrlCommonParam>(params[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->msg, "PPCardChange");
            EXPECT_FLOAT_EQ(p->float1Value, -1.25f);
        }
    }
    events.clear();
    Feed(R"({"type":"S2C_update_spec_coin","err":"no","data":{"type":"PP","change":1,"spec_coin":9}})");
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tovrane::test
