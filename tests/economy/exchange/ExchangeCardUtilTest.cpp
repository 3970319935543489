/*
 * Checks the helpers that price gift cards, decide whether a player may redeem them and supply
 * their pictures and texts. Tests that need tables call StartIn, which picks a language and loads
 * the card rows and saved preferences, and then set balances, switches or port values. The
 * language settles the country, and with it the exchange rate, the number marks and the local card
 * type. Effects are read back from return values, the preferences, the recorded server messages or
 * the ports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/exchange/ExchangeCardUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rendering.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UITexture.h"
#include "tests/economy/support/EconomyFixture.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/TestPictures.h"

namespace tovrane::test {
namespace {

using U = ExchangeCardUtil;

// The leading comma joins these tables to the rows that StartIn puts in front, so the text is not
// valid on its own. The ids matter to the tests: card 3 has no missions, card 4 needs missions 1
// and 2, and card 5 names mission 99, which has no row.
constexpr std::string_view kCards = R"(,
    "ExchangeCommon":[{"id":7,"staticKey":"InviteRewardPPCash","staticValue":"2"}],
    "ActivityCardMission":[
      {"id":1,"MissionType":1,"AchieveCondition":3},
      {"id":2,"MissionType":2,"AchieveCondition":7},
      {"id":3,"MissionType":3,"MissionDesc":"Reach level {N}","AchieveCondition":5},
      {"id":4,"MissionType":4,"AchieveCondition":1},
      {"id":5,"MissionType":5,"AchieveCondition":1}],
    "ActivityCard":[
      {"id":1,"OutputCardType":1,"CardType":2,"CardDenomination":10,"MissionIDArray":[1]},
      {"id":2,"OutputCardType":2,"CardType":40,"CardDenomination":5,"MissionIDArray":[4]},
      {"id":3,"OutputCardType":1,"CardType":2,"CardDenomination":10,"MissionIDArray":[]},
      {"id":4,"OutputCardType":1,"CardType":2,"CardDenomination":10,"MissionIDArray":[1,2]},
      {"id":5,"OutputCardType":1,"CardType":2,"CardDenomination":10,"MissionIDArray":[99]}],
    "AmazonValueCard":[{"id":1,"OutputCardType":3,"CardDenomination":10}],
    "PayPalCard":[
      {"id":1,"HistoryValue":10,"BigQuota":[0.5,0.5],"isVideo":false},
      {"id":2,"HistoryValue":50,"BigQuota":[0.25,0.75],"isVideo":true}],
    "AmazonCard":[{"id":1,"HistoryValue":10,"AmazonValue":[1,1]},{"id":2,"HistoryValue":20,"AmazonValue":[2,2]}])";

class ExchangeCardUtilTest : public EconomyFixture {
protected:
    // The language is set before Start so that the tables load for that country. The default
    // preferences, three ads watched and level 6, are the numbers the mission and card state tests
    // rely on.
    void StartIn(std::string language, std::string_view preferences = R"({"watchAdCount":3,"level":6})") {
        ports.language = std::move(language);
        Start(std::string(kCardLocalRows) + std::string(kCards), preferences);
    }
    static const ActivityCardVO* Card(int id) { return ActivityCardVOModel::Instance()->GetVO(id); }
    // The lookup is dereferenced at once, so only ids that have a row above may be passed.
    static const ActivityCardMissionVO& Mission(int id) { return *ActivityCardMissionVOModel::Instance()->GetVO(id); }
    // Counts lines in the engine's log sink by prefix, which lets a test tell a message logged
    // once from one logged repeatedly.
    static int LinesStartingWith(std::string_view start) {
        int n = 0;
        for (const auto& line : engine::LogSink::Instance().Lines()) n += line.text.starts_with(start) ? 1 : 0;
        return n;
    }
};

TEST_F(ExchangeCardUtilTest, ATenDollarCardAtFifteenAndAHalfCostsTwoHundredLocalAndTwelveNinetyOne) {
    StartIn("es_MX");
    EXPECT_EQ(U::GetCountry(), Country_Common::Mexico);
    // Ten dollars at 15.5 make 155. Rounded to one digit, the second digit 5 lifts the 1 to 2,
    // giving 200.
    EXPECT_EQ(U::ToLocalInt(10, false), 155);
    EXPECT_EQ(U::ToLocalInt(10, true), 200);
    EXPECT_EQ(U::FormatLocalMoney(10.0, true), "MX$ 200.00");
    EXPECT_EQ(U::FormatLocalMoney(10.0, false), "MX$ 155.00");
    // The cost is worked back from the rounded local amount: 200 / 15.5 is 12.903…, and the next
    // full cent is 12.91. Rounding to the nearest cent would give 12.90, which would not cover the
    // 200.
    EXPECT_EQ(U::GetCardCost(Card(1)), Money::FromCents(1291));
    EXPECT_EQ(U::GetCardCost(AmazonValueCardVOModel::Instance()->GetVO(1)), Money::FromCents(1291));
    // The cast picks the overload for this card type; a missing card costs nothing.
    EXPECT_EQ(U::GetCardCost(static_cast<const ActivityCardVO*>(nullptr)), Money{});

    struct Case {
        float balance;
        bool enough;
    };
    // The first two balances lie one cent apart around the cost of 12.91, so the comparison must
    // accept an exact match and refuse 12.90.
    for (const Case& c : {Case{12.90f, false}, Case{12.91f, true}, Case{20.0f, true}}) {
        SetBalances(c.balance, c.balance);
        EXPECT_EQ(U::IsPayPalEnough(Card(1)), c.enough) << c.balance;
        EXPECT_EQ(U::IsAmazonEnough(AmazonValueCardVOModel::Instance()->GetVO(1)), c.enough) << c.balance;
    }
}

// A balance that shows "$10.00" buys a ten-dollar card: shown and compared from the same cents.
TEST_F(ExchangeCardUtilTest, ABalanceThatReadsTenDollarsIsEnoughForATenDollarCard) {
    StartIn("en_US", R"({"watchAdCount":3})");
    // 9.996 becomes 1000 cents, which both reads as 10.00 and meets the cost. Further down, 9.994
    // becomes 999 cents and fails both ways.
    SetBalances(9.996f, 0);
    EXPECT_EQ(U::FormatPayPalBalance(), "$ 10.00");
    EXPECT_TRUE(U::IsPayPalEnough(Card(1)));
    EXPECT_EQ(U::GetCardState(Card(1)), CardState_Common::Available);
    SetBalances(9.994f, 0);
    EXPECT_EQ(U::FormatPayPalBalance(), "$ 9.99");
    EXPECT_EQ(U::GetCardState(Card(1)), CardState_Common::Currency_Invaild);
}

TEST_F(ExchangeCardUtilTest, BalancesReadInTheCountrysMarks) {
    StartIn("en");
    SetBalances(1234.5f, 2.5e9f);
    EXPECT_EQ(U::FormatPayPalBalance(), "$ 1,234.50");
    // The value is divided by a thousand and marked K: 2,500,000,000 reads as 2,500,000.00K.
    EXPECT_EQ(U::FormatNumber(2.5e9, 2, 9), "2,500,000.00K");
    ports.language = "@in";
    // The refresh makes the model take up the changed language. The marks then swap: a point
    // groups the thousands and a comma starts the decimals.
    Exchange_CommonModel::Current()->RefreshCardLocal();
    EXPECT_TRUE(U::IsCountry(Country_Common::Indonesia));
    EXPECT_EQ(U::FormatPayPalBalance(), "Rp 1.234,50");
    EXPECT_EQ(U::FormatLocalAmount(12345.6), "Rp 12.345,60");
}

TEST_F(ExchangeCardUtilTest, LocalAmountsOfLargeCardsDoNotOverflow) {
    StartIn("es_MX");
    // 15.5 × 200,000,000 dollars is past 32 bits.
    EXPECT_EQ(U::ToLocalInt(200'000'000, false), 3'100'000'000LL);
    // The second digit of 3,100,000,000 is 1, so the first stays 3. The rounded amount is still
    // above the 32-bit limit of 2,147,483,647, so the rounding needs the wide type as well.
    EXPECT_EQ(U::ToLocalInt(200'000'000, true), 3'000'000'000LL);
}

TEST_F(ExchangeCardUtilTest, RoundOneDigitKeepsTheFirstDigitRoundedByTheSecond) {
    struct Case {
        std::int64_t n;
        std::int64_t rounded;
    };
    // 1567 goes up because its second digit is 5, and 1234 goes down because its is 2. With 95 the
    // 9 rises to 10, so the result gains a digit and is 100. Zero and single digits have no second
    // digit and stay as they are.
    for (const Case& c : {Case{1234, 1000}, Case{1567, 2000}, Case{95, 100}, Case{7, 7}, Case{0, 0}, Case{10, 10},
                          Case{155, 200}, Case{3'100'000'000LL, 3'000'000'000LL}}) {
        EXPECT_EQ(U::RoundOneDigit(c.n), c.rounded) << c.n;
    }
}

TEST_F(ExchangeCardUtilTest, CardsAnswerTheirTypesKeysAndRedeemKinds) {
    StartIn("in");
    EXPECT_EQ(U::GetCardType(Card(1)), CardType_Common::Dana);
    EXPECT_EQ(U::GetCardType(Card(2)), CardType_Common::PayPalGold);
    // Missing cards fall back by overload: this one answers PayPal, and the one for Amazon value
    // cards answers Amazon.
    EXPECT_EQ(U::GetCardType(static_cast<const ActivityCardVO*>(nullptr)), CardType_Common::PayPal);
    EXPECT_EQ(U::GetCardType(AmazonValueCardVOModel::Instance()->GetVO(1)), CardType_Common::Amazon);
    EXPECT_EQ(U::GetCardType(static_cast<const AmazonValueCardVO*>(nullptr)), CardType_Common::Amazon);
    EXPECT_EQ(U::GetCardTypeOfSlot(1), CardType_Common::Dana);
    EXPECT_EQ(U::GetCardTypeOfSlot(2), CardType_Common::Amazon);
    EXPECT_TRUE(U::IsVipCard(Card(2)));
    EXPECT_FALSE(U::IsVipCard(Card(1)));

    struct Redeem {
        int output;
        std::string_view text;
    };
    // Output types 1 to 4 have texts; 0 and 5 sit just outside that range and give an empty one.
    for (const Redeem& r : {Redeem{1, "PP"}, Redeem{2, "PP_SUB"}, Redeem{3, "PP_ACT"}, Redeem{4, "PP_IAP"},
                            Redeem{0, ""}, Redeem{5, ""}}) {
        EXPECT_EQ(U::GetRedeemType(r.output), r.text) << r.output;
    }
    // The row's output type is 3, so it gets the same text as the number 3 above.
    EXPECT_EQ(U::GetRedeemType(AmazonValueCardVOModel::Instance()->GetVO(1)), "PP_ACT");

    struct Provider {
        std::string_view name;
        CardType_Common type;
    };
    // Names without a match, such as "Venmo" or an empty one, fall back to PayPal.
    for (const Provider& p : {Provider{"Google play", CardType_Common::GooglePlay}, Provider{"Amazon", CardType_Common::Amazon},
                              Provider{"Playstation Network", CardType_Common::PlayStation},
                              Provider{"Steam Wallet", CardType_Common::SteamCard}, Provider{"Xbox Live", CardType_Common::XBoxCard},
                              Provider{"iTunes", CardType_Common::ITuens}, Provider{"PayPal", CardType_Common::PayPal},
                              Provider{"Venmo", CardType_Common::PayPal}, Provider{"", CardType_Common::PayPal}}) {
        EXPECT_EQ(U::GetCardTypeByProvider(p.name), p.type) << p.name;
    }

    struct Key {
        CardType_Common type;
        int slot;
        std::string_view name;
    };
    // The slot matters for PayPal: slot 1 and slot 2 have different keys and slot 3 has none. Dana
    // has no key even in slot 1.
    for (const Key& k : {Key{CardType_Common::GooglePlay, 1, "google"}, Key{CardType_Common::PayPal, 1, "paypal"},
                         Key{CardType_Common::PayPal, 2, "ppgold"}, Key{CardType_Common::PayPal, 3, ""},
                         Key{CardType_Common::Amazon, 1, "amazon"}, Key{CardType_Common::PlayStation, 1, "playStation"},
                         Key{CardType_Common::SteamCard, 1, "steam"}, Key{CardType_Common::XBoxCard, 1, "xBox"},
                         Key{CardType_Common::ITuens, 1, "iTuens"}, Key{CardType_Common::Dana, 1, ""}}) {
        EXPECT_EQ(U::GetCardKeyName(k.type, k.slot), k.name);
    }
    EXPECT_EQ(U::GetCounterType("permanent"), CounterType_Common::Permanent);
    EXPECT_EQ(U::GetCounterType("daily"), CounterType_Common::Daily);
    EXPECT_EQ(U::GetCounterType("user"), CounterType_Common::User);
    // An unknown word is counted per user, the same as "user" itself.
    EXPECT_EQ(U::GetCounterType("weekly"), CounterType_Common::User);
    EXPECT_EQ(U::CardImagePath(U::ImageKind::LongCard, CardType_Common::ITuens),
              "Sprite/ExchangeCard/CountryCardIcon/img_ITuensLong");
    EXPECT_EQ(U::CardImagePath(U::ImageKind::VerticalCard, CardType_Common::PayPal),
              "Sprite/ExchangeCard/VerticalCard/img_sdkPayPal");
}

// Login days 4, ads watched 3, level 6; not VIP until the port says so.
TEST_F(ExchangeCardUtilTest, MissionsProgressFromTheirSourcesAndReadTheirTexts) {
    StartIn("en");
    struct Case {
        int mission;
        int progress;
        bool done;
        std::string text;
    };
    // A mission is done once its progress reaches the condition, and the colour changes with it:
    // #53ff3b when done, #ff2e2e when not. Progress is not capped, so 4 login days against 3 read
    // as 4/3. Mission 3 takes its wording from the table, with {N} replaced by the coloured 6/5.
    for (const Case& c : {
             Case{1, 4, true, "Continuous login  [color=#FFF25E][size=25][color=#53ff3b]4/3[/color][/size][/color]  days"},
             Case{2, 3, false, "Receive  [color=#FFF25E][size=25][color=#ff2e2e]3/7[/color][/size][/color]  video rewards"},
             Case{3, 6, true, "Reach level [color=#53ff3b]6/5[/color]"},
             Case{4, 0, false, "Become a VIP [color=#FFF25E][size=25][color=#ff2e2e]0/1[/color][/size][/color]"},
             Case{5, 0, false,
                  "Use VIP function for [color=#FFF25E][size=25][color=#ff2e2e]0/1[/color][/size][/color] consecutive days"},
         }) {
        EXPECT_EQ(U::GetMissionProgressOf(Mission(c.mission)), c.progress) << c.mission;
        EXPECT_EQ(U::IsMissionDone(c.mission), c.done) << c.mission;
        EXPECT_EQ(U::GetMissionText(Mission(c.mission)), c.text) << c.mission;
    }
    // A mission without a row counts as not done, which is also why card 5 can never be redeemed.
    EXPECT_FALSE(U::IsMissionDone(42));
    ports.vip = true;
    EXPECT_EQ(U::GetMissionProgress(CardMissionType::VIP), 1);
    // Being a VIP fulfils the VIP mission at once, but the consecutive days are counted separately
    // and stay at 0.
    EXPECT_EQ(U::GetMissionProgress(CardMissionType::VIPDay), 0);
    EXPECT_EQ(U::GetMissionProgress(static_cast<CardMissionType>(9)), 0);
}

TEST_F(ExchangeCardUtilTest, CardStatesFollowTheSwitchTheBalanceAndTheMissions) {
    StartIn("en");
    SetBalances(10, 0);
    struct Case {
        int card;
        bool open;
        CardState_Common state;
        bool missions;
    };
    // With the switch off, card 1 is refused although its missions are done, so AreMissionsDone
    // ignores the switch and CanExchangeByMissions needs both. Card 3 passes because an empty
    // mission list has nothing left to fulfil. Card 4 fails on 3 of 7 ads, and card 5 on its
    // unknown mission.
    for (const Case& c : {Case{1, true, CardState_Common::Available, true}, Case{1, false, CardState_Common::Condition_Invalid, true},
                          Case{3, true, CardState_Common::Available, true}, Case{4, true, CardState_Common::Condition_Invalid, false},
                          Case{5, true, CardState_Common::Condition_Invalid, false}}) {
        Basic().gifts_switch = c.open;
        EXPECT_EQ(U::GetCardState(Card(c.card)), c.state) << c.card;
        EXPECT_EQ(U::AreMissionsDone(Card(c.card)), c.missions) << c.card;
        EXPECT_EQ(U::CanExchangeByMissions(Card(c.card)), c.open && c.missions) << c.card;
    }
    Basic().gifts_switch = true;
    EXPECT_EQ(U::GetCardState(nullptr), CardState_Common::Condition_Invalid);
    EXPECT_FALSE(U::AreMissionsDone(nullptr));
    // Card 1 has its missions done and the switch on, so the balance of 5 against a cost of 10 is
    // the only thing that stops it.
    SetBalances(5, 0);
    EXPECT_EQ(U::GetCardState(Card(1)), CardState_Common::Currency_Invaild);
}

TEST_F(ExchangeCardUtilTest, RewardRowsFollowTheHighestBalanceEverSeen) {
    StartIn("en", R"({"historyMaxPayPal":12,"historyMaxAmazon":0})");
    struct Case {
        float balance;
        int row;
        float history;
    };
    // The maximum only rises: a balance of 5 after 12 still selects by 12.
    for (const Case& c : {Case{5, 2, 12}, Case{49.99f, 2, 49.99f}, Case{50, 2, 50}, Case{80, 2, 80}}) {
        SetBalances(c.balance, 0);
        // The row is chosen by the highest balance, not the present one: 12 is past the first
        // bound of 10, so row 2 applies even at a balance of 5. A balance of 80 is past the last
        // bound of 50 and stays in the last row.
        const PayPalCardVO* row = U::GetPayPalRewardRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.row) << c.balance;
        EXPECT_FLOAT_EQ(Prefs().historyMaxPayPal(), c.history) << c.balance;
    }
    SetBalances(0, 0);
    EXPECT_EQ(U::GetAmazonRewardRow()->id, 1);
    // Both ends of this row's range are 1, so the roll can only be one dollar.
    EXPECT_EQ(U::RollAmazonReward(), Money::FromCents(100));
    SetBalances(0, 15);
    EXPECT_EQ(U::GetAmazonRewardRow()->id, 2);
    EXPECT_FLOAT_EQ(Prefs().historyMaxAmazon(), 15);

    // The fixed seed makes the rolls repeatable. The balance is 0 by now, but the highest one seen
    // is 80, so row 2 with 0.25 to 0.75 dollars still applies, and both ends are allowed.
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const Money roll = U::RollPayPalReward();
        EXPECT_GE(roll, Money::FromCents(25));
        EXPECT_LE(roll, Money::FromCents(75));
    }
    // The row and the column name come back with the amount, so a caller can say which table entry
    // the reward was rolled from.
    auto [amount, row, column] = U::RollPayPalRewardWithSource();
    EXPECT_EQ(row->id, 2);
    EXPECT_EQ(column, "BigQuota");
    EXPECT_TRUE(U::IsPayPalRewardVideo(row));
    EXPECT_FALSE(U::IsPayPalRewardVideo(nullptr));
}

TEST_F(ExchangeCardUtilTest, TheFirstBandHoldsZeroUpToItsBound) {
    StartIn("en");
    SetBalances(0, 0);
    EXPECT_EQ(U::GetPayPalRewardRow()->id, 1);
    // Both ends of the first row's range are 0.5, which makes the roll a fixed 50 cents.
    EXPECT_EQ(U::RollPayPalReward(), Money::FromCents(50));
}

TEST_F(ExchangeCardUtilTest, AdCountKeysSkipTakenKeysAndCountAdsSince) {
    StartIn("en", R"({"watchAdCount":9,"cardAdCount":{"1":2,"3":5}})");
    EXPECT_EQ(U::GetAdCount(), 9);
    // Keys 1 and 3 are taken, and the new key is 4, not the gap at 2. The ad count at that moment,
    // 9, is stored under it as its starting point.
    EXPECT_EQ(U::AllocAdCountKey(), 4);
    EXPECT_EQ(Prefs().cardAdCount().at(4), 9);
    // Nine ads watched less the stored 2 gives 7. Key 2 was never handed out and answers 0.
    EXPECT_EQ(U::GetAdCountSince(1), 7);
    EXPECT_EQ(U::GetAdCountSince(4), 0);
    EXPECT_EQ(U::GetAdCountSince(2), 0);
    Prefs().watchAdCount(12);
    // The key started at 9, so a total of 12 makes 3 ads since.
    EXPECT_EQ(U::GetAdCountSince(4), 3);
    U::ResetAdCount(1);
    EXPECT_EQ(U::GetAdCountSince(1), 0);
    // Resetting a key that does not exist must not create it, or it would look like one that had
    // been handed out.
    U::ResetAdCount(8);
    EXPECT_FALSE(Prefs().cardAdCount().contains(8));
}

TEST_F(ExchangeCardUtilTest, TheExchangeClockReadsTheDeviceInDebugAndTheServerOtherwise) {
    StartIn("en");
    // The device time carries half a second, which is dropped, and the server time lies 1,000
    // seconds behind. The two sources therefore cannot be confused in the results.
    engine::Clock::SetNowUnixMs(1'700'000'000'500);
    ServerTimeMgr::Instance()->SetServerTime(1'699'999'000);
    struct Case {
        ExchangePort::BuildType type;
        std::int64_t seconds;
    };
    for (const Case& c : {Case{ExchangePort::BuildType::Debug, 1'700'000'000},
                          Case{ExchangePort::BuildType::DebugFormal, 1'699'999'000},
                          Case{ExchangePort::BuildType::Release, 1'699'999'000},
                          Case{ExchangePort::BuildType::All, 0}}) {
        ports.buildType = c.type;
        EXPECT_EQ(U::NowSeconds(), c.seconds) << static_cast<int>(c.type);
    }
    // The clock is global, so it goes back to system time once the fixed time is no longer needed.
    engine::Clock::UseSystem();
    // 90,061 seconds are 25 hours, 1 minute and 1 second; the hours run past 24 and do not turn
    // into days.
    EXPECT_EQ(U::FormatDuration(90061), "25:01:01");
    EXPECT_EQ(U::FormatDuration(0), "00:00:00");
    EXPECT_EQ(U::FormatDuration(59), "00:00:59");
}

TEST_F(ExchangeCardUtilTest, MaskEmailKeepsFourCharactersNotFourBytes) {
    struct Case {
        std::string text;
        std::string masked;
    };
    // Up to four characters before the at sign are kept, so five two-byte characters keep eight
    // bytes and five three-byte ones keep twelve. Text without an at sign comes back unchanged,
    // and anything from a second at sign on is dropped. In the last case a three-byte character
    // breaks off after two bytes, and those are kept as they stand.
    for (const Case& c : {Case{"ab@x.com", "ab***@x.com"}, Case{"johnsmith@gmail.com", "john***@gmail.com"},
                          Case{"no-at-sign", "no-at-sign"}, Case{"", ""}, Case{"a@b@c", "a***@b"},
                          Case{"@x.com", "***@x.com"},
                          Case{"\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xAB\xC3\xAF@x.com", "\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xAB***@x.com"},
                          Case{"\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE4\xBA\xBA\xE5\xA5\xBD@qq.com",
                               "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE4\xBA\xBA***@qq.com"},
                          Case{"ab\xE7\x8E@x", "ab\xE7\x8E***@x"}}) {
        EXPECT_EQ(U::MaskEmail(c.text), c.masked) << c.text;
    }
}

TEST_F(ExchangeCardUtilTest, InviteIdsComeFromTheRedeemedInviteCardsInOrder) {
    StartIn("en");
    EXPECT_TRUE(U::GetInviteIds().empty());
    // Only objects with an integer id that fits 32 bits count. The entry without an id, the id
    // given as text, the bare 7 and 9999999999 are passed over, and the rest keep their order: 3,
    // 1, 2.
    Basic().REDEEM_INVITEs = JsonValue::parse(
        R"({"INVITE":[{"id":3,"price":5,"cnt":1},{"id":1},{"price":2},{"id":"7"},7,{"id":9999999999},{"id":2}]})");
    EXPECT_EQ(U::GetInviteIds(), (std::vector<std::int32_t>{3, 1, 2}));
    // The list must be an array; a single object in its place gives no ids.
    Basic().REDEEM_INVITEs = JsonValue::parse(R"({"INVITE":{"id":3}})");
    EXPECT_TRUE(U::GetInviteIds().empty());
}

TEST_F(ExchangeCardUtilTest, ChargesGoToTheCardsBalanceNamingTheInviteRewardRow) {
    StartIn("en");
    SetBalances(20, 20);
    // Emptied here so that the positions checked below count only the messages sent by the
    // charges.
    sent.clear();
    EXPECT_TRUE(U::DeductCash(Money::FromCents(250), CardType_Common::PayPal));
    EXPECT_TRUE(U::DeductCash(Money::FromCents(100), CardType_Common::Amazon));
    // Google Play has no cash balance to charge, so the call is refused and sends nothing; four
    // calls leave three messages.
    EXPECT_FALSE(U::DeductCash(Money::FromCents(100), CardType_Common::GooglePlay));
    EXPECT_TRUE(U::DeductDiamonds(5));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0].find("C2S_update_spec_coin"), std::string::npos) << sent[0];
    // Cents are sent as dollars with a minus sign, so 250 becomes -2.5.
    EXPECT_NE(sent[0].find("-2.5"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("ExchangeCommon"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("AWS"), std::string::npos) << sent[1];
    EXPECT_NE(sent[2].find("C2S_update_credit"), std::string::npos) << sent[2];
    EXPECT_NE(sent[2].find("-5"), std::string::npos) << sent[2];

    // A charge the balance store cannot hand to the server fails its caller.
    offline = true;
    EXPECT_FALSE(U::DeductCash(Money::FromCents(100), CardType_Common::PayPal));
    EXPECT_FALSE(U::DeductDiamonds(1));
    // The two failed charges must not show up among the sent messages, so the count stays at
    // three.
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(ExchangeCardUtilTest, CashOutWindowsOpenOnlyWhileTheSwitchIsOn) {
    StartIn("en");
    std::vector<int> opened;
    for (UICtrlMsgId id : {UICtrlMsg::OpenExchangeMain_zqUI, UICtrlMsg::OpenExchangeMain_amazon_zqUI,
                           UICtrlMsg::OpenExchangeRecord}) {
        // The id is captured by value because the listener runs after the loop variable has gone.
        UICtrlDispatcher::Instance().AddListener(
            id, UICtrlDispatcher::Listener::FromLambda([&opened, id](const std::any&) { opened.push_back(id.value()); }));
    }
    // The same three calls run with the switch off and then on, so the ids recorded at the end can
    // only come from the second round.
    Basic().gifts_switch = false;
    U::OpenGiftCardExchange();
    U::OpenAmazonExchange();
    U::OpenOrderRecords();
    EXPECT_TRUE(opened.empty());
    Basic().gifts_switch = true;
    U::OpenGiftCardExchange();
    U::OpenAmazonExchange();
    U::OpenOrderRecords();
    EXPECT_EQ(opened, (std::vector<int>{130000, 140000, 200012}));
}

// Each picture is named by its resource path, sized from its pixels (2 × 3 here), and read once.
TEST_F(ExchangeCardUtilTest, CardImagesAreReadOnceByKindAndTypeAndNamedByTheirPath) {
    StartIn("in");
    using K = U::ImageKind;
    struct Case {
        K kind;
        CardType_Common type;
        std::string path;
    };
    const Case cases[] = {
        {K::CountryIcon, CardType_Common::PayPal, "Sprite/ExchangeCard/CountryIcon/icon_PayPal"},
        {K::LongCard, CardType_Common::Dana, "Sprite/ExchangeCard/CountryCardIcon/img_DanaLong"},
        {K::SmallCardIcon, CardType_Common::Amazon, "Sprite/ExchangeCard/CardIcon/icon_Amazon_s"},
        {K::CardBackground, CardType_Common::PayPalGold, "Sprite/ExchangeCard/CardBg/img_PayPalGoldBG"},
        {K::CardNameLogo, CardType_Common::ITuens, "Sprite/ExchangeCard/CardName/img_ITuensLogo"},
        {K::VerticalCard, CardType_Common::SteamCard, "Sprite/ExchangeCard/VerticalCard/img_sdkSteamCard"},
    };
    for (const Case& c : cases) WriteAsset(c.path + ".png", RedPng2x3());
    for (const Case& c : cases) {
        const auto texture = U::GetCardTexture(c.kind, c.type);
        ASSERT_TRUE(texture) << c.path;
        EXPECT_EQ(texture->name, c.path);
        EXPECT_EQ(texture->width, 2);
        EXPECT_EQ(texture->height, 3);
        const auto sprite = U::GetCardSprite(c.kind, c.type);
        ASSERT_TRUE(sprite) << c.path;
        EXPECT_EQ(sprite->name, c.path);
        // Two pixels make 0.02 units and three make 0.03, so a sprite has a hundred pixels to the
        // unit.
        EXPECT_FLOAT_EQ(sprite->size.x, 0.02f);
        EXPECT_FLOAT_EQ(sprite->size.y, 0.03f);
        const auto wrapped = U::GetCardUITexture(c.kind, c.type);
        ASSERT_TRUE(wrapped) << c.path;
        // The wrapper shares the texture object that GetCardTexture returned; it does not load one
        // of its own.
        EXPECT_EQ(wrapped->texture, texture);
        EXPECT_EQ(wrapped->size, (ui::Vector2{2.0f, 3.0f}));

        // A second read of the overwritten file would fail to decode, so getting the same three
        // objects back shows that they come from the cache.
        WriteAsset(c.path + ".png", "not a picture any more");
        EXPECT_EQ(U::GetCardTexture(c.kind, c.type), texture) << "kept, not read again";
        EXPECT_EQ(U::GetCardSprite(c.kind, c.type), sprite);
        EXPECT_EQ(U::GetCardUITexture(c.kind, c.type), wrapped);
    }
    // Slot 1 is the country's card type (Dana for Indonesia), slot 2 its second (Amazon).
    WriteAsset("Sprite/ExchangeCard/CountryIcon/icon_Dana.png", RedPng2x3());
    EXPECT_EQ(U::GetSlotTexture(K::CountryIcon, 1)->name, "Sprite/ExchangeCard/CountryIcon/icon_Dana");
    EXPECT_EQ(U::GetSlotSprite(K::SmallCardIcon, 2), U::GetCardSprite(K::SmallCardIcon, CardType_Common::Amazon));
    EXPECT_EQ(U::GetSlotUITexture(K::LongCard, 1), U::GetCardUITexture(K::LongCard, CardType_Common::Dana));
}

TEST_F(ExchangeCardUtilTest, AMissingOrBrokenCardImageIsNoneLoggedOnceAndNotTriedAgain) {
    StartIn("en");
    using K = U::ImageKind;
    WriteAsset("Sprite/ExchangeCard/CardBg/img_AmazonBG.png", "no picture");
    {
        CaptureLog log;
        EXPECT_FALSE(U::GetCardTexture(K::CountryIcon, CardType_Common::Visa));
        EXPECT_FALSE(U::GetCardSprite(K::CountryIcon, CardType_Common::Visa));
        EXPECT_FALSE(U::GetCardUITexture(K::CountryIcon, CardType_Common::Visa));
        EXPECT_FALSE(U::GetCardUITexture(K::CardBackground, CardType_Common::Amazon));
        // Three requests in different forms for the same path log one line, so the failure is
        // remembered across texture, sprite and wrapper.
        EXPECT_EQ(LinesStartingWith("[ExchangeCardUtil]Card image missing: Sprite/ExchangeCard/CountryIcon/icon_Visa"), 1);
        EXPECT_EQ(LinesStartingWith("[ExchangeCardUtil]Card image unreadable: Sprite/ExchangeCard/CardBg/img_AmazonBG"), 1);
    }
    // The picture exists from here on, but the remembered failure still answers and nothing
    // further is logged.
    WriteAsset("Sprite/ExchangeCard/CountryIcon/icon_Visa.png", RedPng2x3());
    CaptureLog log;
    EXPECT_FALSE(U::GetCardTexture(K::CountryIcon, CardType_Common::Visa)) << "a failure stays until restart";
    EXPECT_FALSE(U::GetCardSprite(K::CountryIcon, CardType_Common::Visa));
    EXPECT_FALSE(log.Contains("[ExchangeCardUtil]Card image"));
    EXPECT_FALSE(U::GetCardTexture(static_cast<K>(6), CardType_Common::PayPal)) << "no such kind";
}

TEST_F(ExchangeCardUtilTest, TheMaskIsAFullScreenRectangleOfTheColourAtTheCentreOfTheRoot) {
    StartIn("en");
    ui::GRoot::Instance()->SetScreenSize(720, 1280);
    const ui::Color dim{0.0f, 0.0f, 0.0f, 0.65f};
    const auto mask = U::CreateMask(dim);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->name(), "UIMask");
    EXPECT_EQ(mask->shape(), ui::GraphShape::Rect);
    // The size is fixed and does not follow the screen. Centred on a width of 720, it reaches
    // (5000 - 720) / 2 = 2140 past each side.
    EXPECT_EQ(mask->size(), (ui::Vector2{5000.0f, 5000.0f}));
    EXPECT_FLOAT_EQ(mask->lineSize(), 0.0f);
    EXPECT_EQ(mask->color(), dim);
    EXPECT_EQ(mask->pivot(), (ui::Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(mask->pivotAsAnchor());
    // With the pivot at the middle and used as the anchor, the position names the centre: half of
    // 720 × 1280 is 360, 640.
    EXPECT_EQ(mask->xy(), (ui::Vector2{360.0f, 640.0f}));
    EXPECT_NE(U::CreateMask(dim), mask) << "a new graph each time";
}

TEST_F(ExchangeCardUtilTest, OnlyAPositivePayPalRewardFliesAndItsDoneActionFollowsTheFly) {
    StartIn("en");
    struct Case {
        Money amount;
        bool flies;
    };
    for (const Case& c : {Case{Money::FromCents(1), true}, Case{Money::FromCents(250), true}, Case{Money{}, false},
                          Case{Money::FromCents(-100), false}}) {
        // The port keeps its record across the cases, so it is emptied to leave only this amount's
        // flight.
        ports.flown.clear();
        int done = 0;
        U::ShowPayPalRewardAnim([&done] { ++done; }, c.amount);
        EXPECT_EQ(ports.flown, c.flies ? std::vector<Money>{c.amount} : std::vector<Money>{}) << c.amount.cents();
        // For zero or a negative amount the action does not run at all, so a caller must not rely
        // on it to continue in that case.
        EXPECT_EQ(done, c.flies ? 1 : 0) << c.amount.cents();
    }
    // Held in flight, the action waits for the landing.
    ports.land = false;
    int done = 0;
    U::ShowPayPalRewardAnim([&done] { ++done; }, Money::FromCents(5));
    EXPECT_EQ(done, 0);
    // Without the main game's fly there is no window to fly to: the action runs at once.
    ports.ExchangePort::ShowPayPalRewardAnim([&done] { ++done; }, Money::FromCents(5));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace tovrane::test
