/*
 * Runs the CommonHelper singleton against a scripted login document and recorded UI messages. The
 * fixture's hooks answer the helper from test members, while dispatcher listeners append each
 * message's number to `heard` and keep its latest parameter in `last`. A test changes the login
 * document or the balance, calls the helper, then reads those two members and `sent`, the messages
 * that went out. Reward flows are driven by hand: the test calls the callbacks stored in the
 * recorded requests, first the congratulation's, then the flight's.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/common/CommonHelper.h"
#include "net/config/AppTables.h"
#include "platform/ui/GLoader.h"
#include "services/table/BaseVO.h"
#include "services/ui/sprite/SpriteDownloader.h"
#include "tests/net/info/InfoTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScriptedNetPorts.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WebPump.h"

namespace tovrane {
namespace {

// Init runs once the hooks and listeners are in place, and Dispose runs before the base fixture is
// torn down. The hooks and listeners capture this, so they read the members as they are at the
// time of the call, and a test can edit or drop `login` midway.
class CommonHelperTest : public test::InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        row = BaseVO(ModuleControlVOModel::Instance());
        row.index = 2;
        login = std::make_shared<JsonValue>(JsonValue::parse(R"({"gifts_credit_exchange_rate": 4, "login_days": 6,
            "invite_code": "INV42", "conf": {"redeem_cash": {"USD_rate": 2.5, "country": "BR"},
            "spec_coins": {"PP": {"each_coins": 3}}, "modules_conf": {"enable_funs": false}}})"));
        test::CommonHelperSide().loginData = [this] { return login; };
        test::CommonHelperSide().interstitialAllowedNow = [] { return true; };
        test::CommonHelperSide().interstitialReady = [] { return true; };
        test::CommonHelperSide().showInterstitial = [this](std::function<void(bool)> result) {
            heard.push_back("interstitial");
            result(true);
        };
        // A repeated message adds another entry to `heard`, but its parameter overwrites the
        // earlier one in `last`.
        for (auto [id, name] : {std::pair{UICtrlMsg::OpenCommonCongratulationUI, "10141"},
                                std::pair{UICtrlMsg::CloseCommonCongratulationUI, "10142"},
                                std::pair{UICtrlMsg::OpenRewardTransitionUI, "10029"},
                                std::pair{UICtrlMsg::OpenTipsUI, "10051"}}) {
            UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda(
                                                             [this, name = std::string(name)](const std::any& p) {
                                                                 heard.push_back(name);
                                                                 last[name] = p;
                                                             }));
        }
        CtrlDispatcher::Instance().AddListener(CtrlMsg::PopUpDone, CtrlDispatcher::Listener::FromLambda(
                                                                       [this](const std::any&) { heard.push_back("190015"); }));
        helper().Init();
    }
    void TearDown() override {
        helper().Dispose();
        InfoFixture::TearDown();
    }
    CommonHelper& helper() { return *CommonHelper::Instance(); }
    void SetDiamonds(std::int32_t credit) { PlayerBalances::Instance().SetCredit(credit); }
    // The congratulation's button, then the end of the flight.
    void PressCongratulationThenLand() {
        // The flight's request is posted from inside this callback, so the next line finds it only
        // after this one has run. Had a message never come, last[] would make an empty any and the
        // cast would throw std::bad_any_cast. Adding to the map during the callback leaves the
        // reference to the first request valid.
        std::any_cast<CongratulationRequest&>(last["10141"]).callback();
        std::any_cast<RewardFlyArgs&>(last["10029"]).onComplete();
    }

    BaseVO row{nullptr};
    std::shared_ptr<JsonValue> login;
    std::vector<std::string> heard;
    std::map<std::string, std::any> last;
};

TEST_F(CommonHelperTest, ExchangeValuesFollowTheRate) {
    struct Case {
        std::int32_t diamonds;
        std::int32_t multiple;
    };
    // With 4 diamonds to a unit, the balance is cut down to whole units and then to a step: 399
    // diamonds make 99 units and stay on 50, 200 make exactly 50 units and reach it, 196 make 49
    // and fall to 1. A balance of 0 also answers 1, not 0.
    for (const Case& c : {Case{49 * 4, 1}, Case{50 * 4, 50}, Case{250 * 4, 100}, Case{99 * 4 + 3, 50}, Case{0, 1}}) {
        SetDiamonds(c.diamonds);
        EXPECT_EQ(helper().ExchangeMultiple(), c.multiple) << c.diamonds;
    }
    SetDiamonds(200);
    // Multiple 50 times rate 4 costs the whole 200, and a balance equal to the cost is enough.
    EXPECT_EQ(helper().ExchangeDiamondCost(), 200);
    EXPECT_TRUE(helper().CanExchangeDiamonds());
    // No currency from the server: "$" and a rate of 1, whatever USD_rate says.
    EXPECT_EQ(helper().CurrencySymbol(), "$");
    EXPECT_EQ(helper().UsdRate(), 1);
    EXPECT_EQ(helper().ExchangeCashValue(), 50);
    (*login)["conf"]["redeem_cash"]["currency"] = "R$";
    EXPECT_EQ(helper().CurrencySymbol(), "R$");
    // Once a currency is present the server's rate counts: 3 per coin times 2.5 gives 7.5, and the
    // 3 USD set further down become 7.50.
    EXPECT_EQ(helper().UsdRate(), 2.5);
    EXPECT_EQ(helper().CashCountry(), "BR");
    EXPECT_EQ(helper().PPEachCoinsValue(), 7.5);

    InfoModel::Current()->EnsureBasic().USD = 3;
    EXPECT_EQ(helper().LocalCashText(), "7.50");
    EXPECT_EQ(helper().DiamondsText(), "200");
    EXPECT_EQ(helper().LoginDays(), 6);
    EXPECT_EQ(helper().DisplayName(), "INV42");
    EXPECT_FALSE(helper().IsModulesEnabled());
    (*login)["conf"]["modules_conf"] = JsonValue::parse(R"({"enable_funs": "yes"})");
    // A value that is not a boolean turns the modules off and is logged, while a missing section,
    // tried next, leaves them on.
    EXPECT_FALSE(helper().IsModulesEnabled());
    EXPECT_TRUE(LogContains("[CommonHelper]IsModulesEnabled"));
    (*login)["conf"].erase("modules_conf");
    EXPECT_TRUE(helper().IsModulesEnabled());
}

TEST_F(CommonHelperTest, AZeroRateAnswersOneWithALine) {
    SetDiamonds(500);
    // A rate of 0 cannot divide the balance and a negative one would give a negative count of
    // units; both answer 1 although 500 diamonds are held.
    for (double rate : {0.0, -3.0}) {
        (*login)["gifts_credit_exchange_rate"] = rate;
        EXPECT_EQ(helper().ExchangeMultiple(), 1);
    }
    EXPECT_TRUE(LogContains("[CommonHelper]ExchangeMultiple: exchange rate 0 is not above 0"));
    login = nullptr;  // before a login
    EXPECT_EQ(helper().ExchangeMultiple(), 1);
    EXPECT_EQ(helper().CurrencySymbol(), "$");
    EXPECT_TRUE(helper().IsModulesEnabled());
}

TEST_F(CommonHelperTest, ChangeDiamondsAnswersWhatTheStoreDid) {
    SetDiamonds(4);
    int callbacks = 0;
    const auto count = [&callbacks] { ++callbacks; };
    // The balance is 4, so a charge of 5 is refused with a tip and nothing is sent; the next
    // charge, of exactly 4, passes.
    EXPECT_FALSE(helper().ChangeDiamonds(-5, &row, "price", count));
    EXPECT_EQ(heard, std::vector<std::string>{"10051"});
    EXPECT_EQ(std::any_cast<std::string>(last["10051"]), "No Enough Diamonds!");
    EXPECT_TRUE(sent.empty());

    EXPECT_TRUE(helper().ChangeDiamonds(-4, &row, "price", count));
    EXPECT_TRUE(helper().ChangeDiamonds(7, &row, "reward", count));
    EXPECT_EQ(sent.size(), 2u);
    sendResult = false;  // the session refuses: a charge fails, a credit is kept for the next login
    EXPECT_FALSE(helper().ChangeDiamonds(-1, &row, "price", count));
    EXPECT_TRUE(helper().ChangeDiamonds(7, &row, "reward", count));
    offline = true;
    sendResult = true;
    EXPECT_FALSE(helper().ChangeDiamonds(-1, &row, "price", count));
    EXPECT_TRUE(helper().ChangeDiamonds(7, &row, "reward", count));
    EXPECT_EQ(sent.size(), 2u);
    // The callback runs once for each of the seven calls, including the three that answered false,
    // so a caller must look at the return value to know whether a charge went through.
    EXPECT_EQ(callbacks, 7);
}

TEST_F(CommonHelperTest, CongratulationFlowReportsAfterTheFlightThenGoesOn) {
    helper().switches.enableCongratulation = true;
    SetDiamonds(10);
    int done = 0;
    helper().CongratulationToRewardAniFlow(25, &row, "gift", [&done] { ++done; });
    EXPECT_EQ(heard, std::vector<std::string>{"10141"});
    const auto& request = std::any_cast<CongratulationRequest&>(last["10141"]);
    EXPECT_EQ(request.titleKey, "congratulation_diamond");
    EXPECT_EQ(request.amount, 25);
    EXPECT_EQ(request.text, "You've got {0} Diamonds");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(helper().PendingFlowReports(), 1u);

    std::any_cast<CongratulationRequest&>(last["10141"]).callback();
    ASSERT_EQ(heard.back(), "10029");
    const auto& flight = std::any_cast<RewardFlyArgs&>(last["10029"]);
    EXPECT_EQ(flight.rewardType, RewardType::diamond);
    EXPECT_EQ(flight.lastValue, 10);
    // The flight shows the balance before and after: 10 held plus 25 gained is 35, although the
    // change has not been reported yet.
    EXPECT_EQ(flight.newValue, 35);
    EXPECT_TRUE(sent.empty());

    std::any_cast<RewardFlyArgs&>(last["10029"]).onComplete();
    // The landing closes the congratulation first and raises PopUpDone last, so a listener of
    // 190015 finds the close already posted.
    EXPECT_EQ(heard, (std::vector<std::string>{"10141", "10029", "10142", "190015"}));
    EXPECT_EQ(done, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"change\":25"), std::string::npos) << sent[0];
    EXPECT_EQ(helper().PendingFlowReports(), 0u);
}

TEST_F(CommonHelperTest, APauseMidFlowReportsTheChangeOnceOnly) {
    helper().switches.enableCongratulation = true;
    helper().CongratulationToRewardAniFlow(12, &row, "gift", nullptr);
    // The pause sends the held change at once instead of waiting for a flight that may never land.
    // The quit then finds nothing left to send, and the flow still runs on to its end.
    AppDispatcher::Instance().Dispatch(AppMsg::AppPause, std::any(true));
    ASSERT_EQ(sent.size(), 1u);
    AppDispatcher::Instance().Dispatch(AppMsg::AppQuit);
    EXPECT_EQ(sent.size(), 1u);
    PressCongratulationThenLand();
    EXPECT_EQ(sent.size(), 1u);  // not again at the flow's end
    EXPECT_EQ(heard.back(), "190015");
}

TEST_F(CommonHelperTest, SwitchesOffRunTheCallbacksAndAVipGetsNoInterstitial) {
    int calls = 0;
    helper().switches.enableRewardTransition = false;
    helper().ShowRewardTransition(RewardType::coin, 1, 2, [&calls] { ++calls; });
    helper().ShowCongratulateView("t", 1, "x", [&calls] { ++calls; });  // congratulation off by default
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(heard.empty());
    auto target = std::make_shared<RewardTarget>();
    target->action = [&calls] { ++calls; };
    // A target with an action has that action run directly and no message is posted. The empty
    // target below posts 10029 although enableRewardTransition is still off, so that switch does
    // not govern custom transitions.
    helper().ShowCustomRewardTransition(1, 2, {}, target, nullptr, false);
    EXPECT_EQ(calls, 3);
    helper().ShowCustomRewardTransition(1, 2, {}, std::make_shared<RewardTarget>(), nullptr, false);
    EXPECT_EQ(heard, std::vector<std::string>{"10029"});
    EXPECT_FALSE(std::any_cast<RewardFlyArgs&>(last["10029"]).customFlag);

    // Not a VIP: shown.
    std::vector<bool> results;
    EXPECT_TRUE(helper().TryShowInterstitial(0, [&results](bool r) { results.push_back(r); }));
    ServerTimeMgr::Instance()->SetServerTime(1000);
    InfoModel::Current()->EnsureBasic().IAP_items = std::make_shared<std::vector<IAPItem>>(
        std::vector<IAPItem>{JsonValue::parse(R"({"id": "vip", "expire_time": 5000000000})")});
    EXPECT_TRUE(helper().IsVip());
    // The vip entry expires later than the server time set above, so the interstitial is withheld.
    // The result callback still runs, with false, so a caller waiting on it can go on.
    EXPECT_FALSE(helper().TryShowInterstitial(0, [&results](bool r) { results.push_back(r); }));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    heard.clear();
    helper().ShowInterstitialCongratulateView("t", 3, "x", nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{});
}

TEST_F(CommonHelperTest, HeadPictureSkipsALoaderDisposedMeanwhile) {
    test::LoopbackHttpServer server;
    server.Set("/me.png", 200, test::RedPng2x3());
    auto kept = std::make_shared<ui::GLoader>();
    auto disposed = std::make_shared<ui::GLoader>();
    helper().GetPlayerHead(kept, server.Url("/me.png"));
    helper().GetPlayerHead(disposed, server.Url("/me.png"));
    disposed->Dispose();
    // Both loaders ask for the same address, so the wait ends when its download is over. The
    // disposed loader stays without a texture, but the picture is cached all the same.
    ASSERT_TRUE(test::PumpWeb(engine(), [&] { return !SpriteDownloader::Instance()->IsDownloading(server.Url("/me.png")); }));
    ASSERT_TRUE(kept->texture());
    EXPECT_EQ(kept->texture()->size.x, 2);
    EXPECT_FALSE(disposed->texture());
    EXPECT_TRUE(SpriteDownloader::Instance()->IsCached(server.Url("/me.png")));

    auto fallback = std::make_shared<ui::GLoader>();
    helper().GetPlayerHead(fallback, std::string());
    EXPECT_TRUE(fallback->url().empty());  // no common package loaded: no default head either
}

}  // namespace
}  // namespace tovrane
