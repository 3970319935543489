/*
 * Checks the model's answers about chances, discounts and video tickets, which it works out from
 * the login configuration, the last extra info and the server's time. Each test feeds the extra
 * info in as a server answer, so the record passes through the codec and the controller before the
 * model is asked. Without that record the queries give zero or false.
 */
#include "features/raffle/RaffleModel.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/features/raffle/RaffleFixture.h"

namespace tovrane::test {
namespace {

class RaffleModelTest : public RaffleFixture {
protected:
    // Each call replaces the earlier record, so a test can move from one server state to the next.
    void Info(const std::string& data) {
        Answer(ExtraInfoAnswer(data));
        ASSERT_TRUE(model->extraInfo.has_value());
    }
};

TEST_F(RaffleModelTest, WithoutExtraInfoEveryQueryAnswersNothing) {
    EXPECT_FALSE(model->HasRevealTime());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(model->GetChance(i), 0.0);
        EXPECT_EQ(model->GetDiscount(i), 0.0);
    }
    EXPECT_FALSE(model->CanGetAdTicket(0));
}

TEST_F(RaffleModelTest, ChancesAreTheDefaultsUntilADrawIsScheduledThenTheServersDoubled) {
    // A reveal time of 0 means no draw is scheduled, so the probabilities sent along are ignored
    // in favour of 0.05, 0.13 and 0.27.
    Info(R"({"reveal_time":0,"probability":{"reward1":0.1,"reward2":0.2,"reward3":0.3}})");
    EXPECT_FALSE(model->HasRevealTime());
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(0)), 0.05f);
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(1)), 0.13f);
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(2)), 0.27f);
    EXPECT_EQ(model->GetChance(3), 0.0);

    Info(R"({"reveal_time":1700000000,"probability":{"reward1":0.1,"reward2":0.2,"reward3":0.3}})");
    EXPECT_TRUE(model->HasRevealTime());
    // Compared exactly, because the product is formed as a float and then widened. Doubling 0.1 as
    // a double would give a slightly different value and fail here.
    EXPECT_EQ(model->GetChance(0), static_cast<double>(0.1f * 2.0f)) << "doubled in single precision";
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(0)), 0.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(1)), 0.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(2)), 0.6f);
    EXPECT_EQ(model->GetChance(-1), 0.0);
}

TEST_F(RaffleModelTest, TheDiscountGrowsWithPurchasesUpToTheMaximum) {
    struct Case {
        int count;
        float discount;
    };
    // At 0.1 per purchase, 2 purchases give 0.2, and 5 would give 0.5 but stop at the maximum of
    // 0.3.
    for (const Case c : {Case{0, 0.0f}, Case{2, 0.2f}, Case{5, 0.3f}}) {
        SCOPED_TRACE(c.count);
        // Counts are sent for packs 0 and 2 alone, so pack 1 must stay at zero. This shows that
        // each pack reads its own counter; index 3 lies outside the shop.
        Info(R"({"cur_buy_cnt0":)" + std::to_string(c.count) + R"(,"cur_buy_cnt2":)" + std::to_string(c.count) + "}");
        EXPECT_FLOAT_EQ(static_cast<float>(model->GetDiscount(0)), c.discount);
        EXPECT_FLOAT_EQ(static_cast<float>(model->GetDiscount(2)), c.discount);
        EXPECT_EQ(model->GetDiscount(1), 0.0);
        EXPECT_EQ(model->GetDiscount(3), 0.0);
    }
}

TEST_F(RaffleModelTest, AVideoTicketWaitsTheConfiguredMinutesAfterTheLastOne) {
    constexpr std::int64_t last = 1'700'000'000;
    Info(R"({"ad_lefts":1,"last_ad_buy_time":1700000000})");
    // The configured 5 minutes are 300 seconds, and the boundary is included: 299 is too early and
    // 300 is enough.
    server.now = last + 299;
    EXPECT_FALSE(model->CanGetAdTicket(0));
    server.now = last + 300;
    EXPECT_TRUE(model->CanGetAdTicket(0));
    EXPECT_FALSE(model->CanGetAdTicket(1)) << "only the first pack has a video ticket";

    // The clock still stands at the allowed second, so the refusal comes from having no videos
    // left.
    Info(R"({"ad_lefts":0,"last_ad_buy_time":1700000000})");
    EXPECT_FALSE(model->CanGetAdTicket(0));
}

TEST_F(RaffleModelTest, TheDisplayConstants) {
    EXPECT_EQ(model->rewardOrder, (std::array<std::int32_t, 3>{1, 0, 2}));
    EXPECT_EQ(std::string(model->rulesImages[0]), "img_raffleRules1");
    EXPECT_EQ(std::string(model->rulesImages[1]), "img_raffleRules2");
    EXPECT_EQ(model->freeTicketCount, 1);
}

}  // namespace
}  // namespace tovrane::test
