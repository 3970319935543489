/*
 * Drives Exchange_CommonModel through the message dispatchers and reads back what it keeps: the
 * CardLocal row for the device language, the exchange counts, the highest cash balances and the
 * minute timer. A test calls Start with table rows and, where it matters, saved preferences, then
 * sets the language or balances, then dispatches the message it is about. The order counts because
 * the model holds on to the row it has resolved and ExchangeCardUtil answers from that same row,
 * so a later change of language stays unseen until the row is resolved again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/ExchangeData_Common.h"
#include "economy/exchange/Exchange_CommonModel.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/Timer.h"
#include "net/protocol/ProtoCodec.h"
#include "tests/economy/support/EconomyFixture.h"
#include "tests/support/CaptureLog.h"

namespace tovrane::test {
namespace {

class Exchange_CommonModelTest : public EconomyFixture {
protected:
    // Dereferences the current model unchecked, so call it after Start.
    static Exchange_CommonModel& Model() { return *Exchange_CommonModel::Current(); }
    // Dispatch queues the parsed message and OnUpdate delivers it, so the listeners have run by
    // the time Feed returns. A failed ASSERT leaves Feed but not the test that called it.
    static void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }
};

// One leading @ is dropped and a language without a row of its own falls back to the part before
// the underscore: pt_BR has no row and gets pt, id 3. A second @, an unknown language or an empty
// one ends at row 0.
TEST_F(Exchange_CommonModelTest, TheDeviceLanguageChoosesTheCardLocalRow) {
    struct Case {
        std::string language;
        int row;
    };
    // Ids differ from positions (pt stands second but has id 3), so a lookup that returned the
    // index would fail here.
    constexpr std::string_view rows = R"("CardLocal":[
        {"id":0,"Codename":"en","currency":"$","Value":1},
        {"id":3,"Codename":"pt","currency":"R$","Value":5},
        {"id":2,"Codename":"in","currency":"Rp","Value":14000},
        {"id":12,"Codename":"es_MX","currency":"MX$","Value":15.5}])";
    Start(rows);
    for (const Case& c : {Case{"es_MX", 12}, Case{"@es_MX", 12}, Case{"pt_BR", 3}, Case{"@in", 2}, Case{"in_ID", 2},
                          Case{"fr", 0}, Case{"fr_FR", 0}, Case{"", 0}, Case{"@@in", 0}}) {
        ports.language = c.language;
        // The row from the previous case is still held, so the new language has no effect until
        // this message.
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
        EXPECT_EQ(Model().GetCardLocal().id, c.row) << c.language;
        EXPECT_EQ(static_cast<int>(Model().country()), c.row) << c.language;
        EXPECT_EQ(static_cast<int>(ExchangeCardUtil::GetCountry()), c.row) << c.language;
    }
}

TEST_F(Exchange_CommonModelTest, TheRowIsResolvedOnceUntilTheMainSceneShowsAgain) {
    Start(kCardLocalRows);
    ports.language = "es_MX";
    // The first read resolves the row by itself; no scene message has been sent yet.
    EXPECT_EQ(ExchangeCardUtil::GetCurrency(), "MX$");
    ports.language = "en";
    EXPECT_EQ(ExchangeCardUtil::GetCurrency(), "MX$");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
    EXPECT_EQ(ExchangeCardUtil::GetCurrency(), "$");
}

TEST_F(Exchange_CommonModelTest, AnEmptyTableOrAZeroRateGivesTheDefaultRowAndAnErrorLine) {
    struct Case {
        std::string tables;
        std::string line;
    };
    // In the last two cases the row does match the language, but a rate of 0 or below rules it
    // out, so id 5 and "kr" must not show up in the result.
    for (const Case& c : {Case{R"("CardLocal":[])", "[Exchange_CommonModel]CardLocal has no rows; the default row is used"},
                          Case{R"("CardLocal":[{"id":5,"Codename":"en","currency":"kr","Value":0}])",
                               "[Exchange_CommonModel]CardLocal id 5 has Value 0; the default row is used"},
                          Case{R"("CardLocal":[{"id":5,"Codename":"en","currency":"kr","Value":-1}])",
                               "[Exchange_CommonModel]CardLocal id 5 has Value -1; the default row is used"}}) {
        CaptureLog log;
        Start(c.tables + R"(, "ActivityCard":[{"id":1,"CardDenomination":10}])");
        ports.language = "en";
        Model().RefreshCardLocal();
        EXPECT_TRUE(log.Contains(c.line)) << c.tables;
        const CardLocalVO& row = Model().GetCardLocal();
        EXPECT_EQ(row.id, 0);
        EXPECT_EQ(row.currency, "$");
        EXPECT_FLOAT_EQ(row.Value, 1.0f);
        // At the default rate of 1 a card of denomination 10 costs 10 dollars, 1000 cents.
        EXPECT_EQ(ExchangeCardUtil::GetCardCost(ActivityCardVOModel::Instance()->GetVO(1)), Money::FromCents(1000));
        EXPECT_EQ(ExchangeCardUtil::FormatLocalMoney(10.0, true), "$ 10.00");
        // Start runs once per case, so the fixture is rebuilt between cases. The SetUp after the
        // last case leaves a live fixture for the TearDown that gtest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(Exchange_CommonModelTest, AFinishedSpecialCoinExchangeCountsItsItem) {
    Start(kCardLocalRows, R"({"exchangeCountDic":{"7":2}})");
    auto request = std::make_shared<ExchangeData_Common>();
    request->item_id = 7;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SpecCoinExchangeFinished, std::any(request));
    // The same object is changed and sent again, which works because the model counts during
    // Dispatch. Item 7 goes from the saved 2 to 3, and item 9 starts at 1.
    request->item_id = 9;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SpecCoinExchangeFinished, std::any(request));
    // With the type set to Gift the same message leaves item 9 at 1.
    request->exchangeType = ExchangeType_Common::Gift;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SpecCoinExchangeFinished, std::any(request));
    EXPECT_EQ(Prefs().exchangeCountDic(), (std::map<std::int32_t, std::int32_t>{{7, 3}, {9, 1}}));

    CaptureLog log;
    // This any holds an int instead of the request pointer, so 7 is not taken as an item id: the
    // model logs the line and the counts stay as they were.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SpecCoinExchangeFinished, std::any(7));
    EXPECT_TRUE(log.Contains("[Exchange_CommonModel]SpecCoinExchangeFinished without a request"));
    EXPECT_EQ(Prefs().exchangeCountDic().size(), 2u);
}

TEST_F(Exchange_CommonModelTest, CashMaximaFollowTheBalancesUpOnly) {
    Start(kCardLocalRows, R"({"historyMaxPayPal":5,"historyMaxAmazon":8})");
    struct Case {
        float payPal;
        float amazon;
        float maxPayPal;
        float maxAmazon;
    };
    // The cases build on each other. PayPal 3 stays under the saved 5 while Amazon 9 passes 8;
    // then PayPal rises to 12.5, and the last, lower balances move neither maximum.
    for (const Case& c : {Case{3, 9, 5, 9}, Case{12.5f, 2, 12.5f, 9}, Case{1, 1, 12.5f, 9}}) {
        SetBalances(c.payPal, c.amazon);
        ModelDispatcher::Instance().Dispatch(ModelMsg::CashBalanceChanged);
        EXPECT_FLOAT_EQ(Prefs().historyMaxPayPal(), c.maxPayPal);
        EXPECT_FLOAT_EQ(Prefs().historyMaxAmazon(), c.maxAmazon);
    }
}

TEST_F(Exchange_CommonModelTest, TheMinuteTimerIsMadeOnceTheTablesAreParsedAndGoesAtDispose) {
    Start(kCardLocalRows);
    EXPECT_EQ(Model().timer(), nullptr);
    AppDispatcher::Instance().Dispatch(AppMsg::ConfigParseEnd);
    Timer* timer = Model().timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerName(), "Exchange_CommonModel_Time") << "the manager names a timer with its time kind";
    EXPECT_EQ(timer->timeType(), TimerTimeType::Time);
    EXPECT_EQ(timer->Count(), 1u);
    AppDispatcher::Instance().Dispatch(AppMsg::ConfigParseEnd);
    EXPECT_EQ(Model().timer(), timer) << "a second parse keeps the one timer";
    EXPECT_EQ(timer->Count(), 1u);
    // 130 frames of one second pass the minute mark twice; an entry that ran once would be gone by
    // then.
    StepFrames(130, 1.0f);
    EXPECT_EQ(timer->Count(), 1u) << "a loop: still there after two minutes";

    // The raw pointer dangles once the timer is destroyed, so a handle is used to ask whether it
    // still lives. Dispose clears the entries at once, but the object itself goes with the next
    // Step.
    const engine::Handle<Timer> held(timer);
    ModuleMgr::Instance()->DisposeAllModule();
    ASSERT_TRUE(held.Alive()) << "destroyed at the end of the frame";
    EXPECT_EQ(held->Count(), 0u);
    Step(0.1f);
    EXPECT_FALSE(held.Alive());
}

TEST_F(Exchange_CommonModelTest, TheCounterListAndTheGiftSwitchAreHeardAndChangeNothing) {
    Start(kCardLocalRows, R"({"exchangeCountDic":{"7":2}})");
    // Row 12 is resolved first so that an unwanted reset to the default row 0 would be noticed
    // below.
    ports.language = "es_MX";
    Model().RefreshCardLocal();
    Feed(R"({"type":"S2C_get_counter_list","data":{"data_list":[{"name":"ads","type":"daily","cnt":3}]}})");
    Basic().gifts_switch = false;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged);
    for (const auto& counters : Model().counterMaps()) EXPECT_TRUE(counters.empty());
    EXPECT_TRUE(Model().diamondCards().empty());
    EXPECT_EQ(Model().GetCardLocal().id, 12);
    EXPECT_EQ(Prefs().exchangeCountDic(), (std::map<std::int32_t, std::int32_t>{{7, 2}}));
}

}  // namespace
}  // namespace tovrane::test
