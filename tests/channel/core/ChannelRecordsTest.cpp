#include "channel/core/ChannelRecords.h"

#include <gtest/gtest.h>

#include "framework/util/JsonUtil.h"

namespace tovrane::channel {
namespace {

TEST(ChannelRecordsTest, FirebaseUserInfoRoundTripsAndLeavesDefaultsOut) {
    FirebaseUserInfo info;
    info.isSuccess = true;
    info.type = "google";
    info.id = "42";
    info.firebase_token = "tok";
    EXPECT_EQ(JsonUtil::ToJson(info), R"({"isSuccess":true,"type":"google","id":"42","firebase_token":"tok"})");

    auto back = JsonUtil::FromJson<FirebaseUserInfo>(
        R"({"isSuccess":true,"type":"facebook","id":"7","nick":"n","icon":"http://i","sex":"2","mobile":"m","email":"e","firebase_token":"t","extra":1})");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isSuccess);
    EXPECT_EQ(back->type, "facebook");
    EXPECT_EQ(back->icon, "http://i");
    EXPECT_EQ(back->sex, "2");
    EXPECT_EQ(back->firebase_token, "t");
}

TEST(ChannelRecordsTest, PurchaseDataKeepsItsWidths) {
    auto purchase = JsonUtil::FromJson<PurchaseData>(
        R"({"orderId":"GPA.1","packageName":"com.p","productId":"subs_1","purchaseTime":1700000000123,"purchaseState":1,"purchaseToken":"pt","autoRenewing":true})");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->purchaseTime, 1700000000123LL);
    EXPECT_EQ(purchase->purchaseState, 1);
    EXPECT_TRUE(purchase->autoRenewing);
    EXPECT_EQ(JsonUtil::FromJson<PurchaseData>(JsonUtil::ToJson(*purchase))->purchaseToken, "pt");

    PurchaseData onlyId;
    onlyId.productId = "subs_month";
    EXPECT_EQ(JsonUtil::ToJson(onlyId), R"({"productId":"subs_month"})");
}

TEST(ChannelRecordsTest, IapRecordsAndProductListsRoundTrip) {
    IapPurchaseData iap{"{\"orderId\":\"1\"}", "sig", "com.p"};
    auto iapBack = JsonUtil::FromJson<IapPurchaseData>(JsonUtil::ToJson(iap));
    ASSERT_TRUE(iapBack);
    EXPECT_EQ(iapBack->purchaseData, "{\"orderId\":\"1\"}");
    EXPECT_EQ(iapBack->dataSignature, "sig");

    auto granted = JsonUtil::FromJson<PurchaseIAPItem>(
        R"({"status":true,"IAPItem":{"platform":"android","id":"vip","order_id":"o","name":"VIP","count":1,"start_time":100,"expire_time":200}})");
    ASSERT_TRUE(granted);
    EXPECT_TRUE(granted->status);
    EXPECT_EQ(granted->IAPItem.id, "vip");
    EXPECT_EQ(granted->IAPItem.expire_time, 200);
    EXPECT_EQ(JsonUtil::ToJson(granted->IAPItem),
              R"({"platform":"android","id":"vip","order_id":"o","name":"VIP","count":1,"start_time":100,"expire_time":200})");

    // Created empty, so written empty: the store side sees both lists even when one kind has none.
    ProductDetailsData products;
    EXPECT_EQ(JsonUtil::ToJson(products), R"({"iap_list":[],"subs_list":[]})");
    products.subs_list = {"subs_1"};
    EXPECT_EQ(JsonUtil::ToJson(products), R"({"iap_list":[],"subs_list":["subs_1"]})");
    products.iap_list = {"iap_1", "iap_2"};
    products.subs_list = {"subs_1"};
    EXPECT_EQ(JsonUtil::ToJson(products), R"({"iap_list":["iap_1","iap_2"],"subs_list":["subs_1"]})");
    EXPECT_EQ(JsonUtil::FromJson<ProductDetailsData>(R"({"subs_list":["s"]})")->subs_list, std::vector<std::string>{"s"});

    EXPECT_EQ(IAPProductType::Goods, "Goods");
    EXPECT_EQ(IAPProductType::Subscribe, "Subscribe");
}

TEST(ChannelRecordsTest, MalformedTextReadsAsNone) {
    for (const char* text : {"", "not json", "[1,2]", "{\"isSuccess\":", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(JsonUtil::FromJson<FirebaseUserInfo>(text));
    }
}

}  // namespace
}  // namespace tovrane::channel
