#include "channel/core/VIPItem.h"

#include <gtest/gtest.h>

#include "tests/channel/core/ChannelFixture.h"

namespace tovrane::channel::test {
namespace {

class VIPItemTest : public ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        VIPItem::Reset();
        Port<VIPItemPort>::StandIn(purchases);
    }
    void TearDown() override {
        VIPItem::Reset();
        ChannelFixture::TearDown();
    }

    bool hasRow = true;
    int rowLookups = 0;
    std::string owned = "debug.vip";

    struct Purchases final : VIPItemPort {
        VIPItemTest& test;
        explicit Purchases(VIPItemTest& t) : test(t) {}
        std::optional<VIPProductRow> FirstSubscribeRow() override {
            ++test.rowLookups;
            if (!test.hasRow) return std::nullopt;
            return VIPProductRow{"store.vip", "debug.vip"};
        }
        bool IsSubscribe(const std::string& id) override { return id == test.owned; }
        std::optional<IAPItem> GetIAPItem(const std::string& id) override {
            if (id != test.owned) return std::nullopt;
            IAPItem item;
            item.id = "vip";
            return item;
        }
        std::int32_t GetCurrSubscribeDays(const std::string& id) override { return id == test.owned ? 12 : 0; }
    } purchases{*this};
};

TEST_F(VIPItemTest, ItemIsNoneUntilAnotherPropertyCachedTheRow) {
    EXPECT_EQ(VIPItem::Item(), std::nullopt);
    EXPECT_EQ(rowLookups, 0);
    EXPECT_TRUE(VIPItem::IsVIP());
    ASSERT_TRUE(VIPItem::Item());
    EXPECT_EQ(VIPItem::Item()->id, "vip");
    EXPECT_EQ(VIPItem::SubscribeDays(), 12);
    EXPECT_EQ(rowLookups, 1);
}

TEST_F(VIPItemTest, ProductIdFollowsTheChannelsBuildType) {
    struct Case {
        int build;
        const char* id;
    };
    for (const auto& c : {Case{1, "debug.vip"}, Case{2, "debug.vip"}, Case{3, "store.vip"}, Case{4, ""}}) {
        SCOPED_TRACE(c.build);
        AppSetting::BuildType = c.build;
        EXPECT_EQ(VIPItem::ProductId(), c.id);
    }
    AppSetting::BuildType = 3;
    EXPECT_FALSE(VIPItem::IsVIP());
    EXPECT_EQ(VIPItem::SubscribeDays(), 0);
}

TEST_F(VIPItemTest, WithoutASubscribeRowItAnswersEmptyAndTriesAgainLater) {
    hasRow = false;
    EXPECT_EQ(VIPItem::ProductId(), "");
    EXPECT_FALSE(VIPItem::IsVIP());
    EXPECT_TRUE(LogContains("[VIPItem]The IAP table has no Subscribe row"));
    hasRow = true;
    EXPECT_EQ(VIPItem::ProductId(), "debug.vip");
    EXPECT_EQ(rowLookups, 3);
}

}  // namespace
}  // namespace tovrane::channel::test
