// The redeem family on the wire: what the client writes and what it reads of the server.
#include <gtest/gtest.h>

#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRecords.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {
namespace {

// Checks the redeem records in both directions. Outgoing records are filled in code, written with
// ProtoCodec::ToJsonText and compared as whole texts. Server text is read with ReadServerText and
// cast to the expected answer type, while records without a type and data envelope go straight
// through JsonUtil::FromJson. The record types are registered before every case, so no case leans
// on an earlier one.
class RedeemRecordsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ProtoRegistry::RegisterAll();
    }
};

TEST_F(RedeemRecordsTest, RequestsWriteTheirFields) {
    C2S_redeem_history history;
    // Nothing was assigned to this record, so its data and the "PP" in it come from the record's
    // own defaults.
    EXPECT_EQ(ProtoCodec::ToJsonText(history), R"({"type":"C2S_redeem_history","data":{"type":"PP"}})");
    C2S_redeem_cash cash;
    // The values are matched by position. Swapping two neighbouring strings would still compile
    // and would show up only in the text compared below.
    cash.data.emplace() = {12.5, "a@b.com", "555", true, "US", true};
    EXPECT_EQ(ProtoCodec::ToJsonText(cash),
              R"({"type":"C2S_redeem_cash","data":{"amount":12.5,"redeem_email":"a@b.com","mobile":"555","USD":true,)"
              R"("country":"US","paypal_trial":true}})");
    C2S_gift_list list;
    list.data.emplace().country = "ID";
    EXPECT_EQ(ProtoCodec::ToJsonText(list), R"({"type":"C2S_gift_list","data":{"country":"ID"}})");
    C2S_credit2USD convert;
    convert.data.emplace().credit = 500;
    EXPECT_EQ(ProtoCodec::ToJsonText(convert), R"({"type":"C2S_credit2USD","data":{"credit":500}})");
}

TEST_F(RedeemRecordsTest, AnswersAndNestedRecordsRead) {
    auto list = std::dynamic_pointer_cast<S2C_gift_list>(ProtoCodec::ReadServerText(
        R"({"type":"S2C_gift_list","data":{"gift_list":[{"provider":"Amazon","gifts":[{"id":5,"currency":"$",)"
        R"("type":"Amazon $5","credit":500,"amount":5.0,"expire":30}]}]}})"));
    // A null answer, an answer of another type and an answer without data all stop the case here,
    // before anything is dereferenced.
    ASSERT_TRUE(list && list->data);
    ASSERT_EQ(list->data->gift_list.size(), 1u);
    EXPECT_EQ(list->data->gift_list[0].gifts[0].credit, 500);
    EXPECT_EQ(list->data->gift_list[0].gifts[0].type, "Amazon $5");

    auto history = std::dynamic_pointer_cast<S2C_redeem_history>(ProtoCodec::ReadServerText(
        R"({"type":"S2C_redeem_history","data":{"type":"PP","records":[{"time":7,"status":1,"coins":2.5,"amount":2.5,)"
        R"("country":"US","currency":"$"}]}})"));
    ASSERT_TRUE(history && history->data);
    // at(0) throws on an empty list, so a lost record fails the case instead of being read out of
    // bounds.
    EXPECT_FLOAT_EQ(history->data->records.at(0).coins, 2.5f);

    auto records = JsonUtil::FromJson<SPEC_COIN_records>(
        R"({"PP":{"switch_open":true,"switch_cnt":2,"friends":[{"uid":"u1","nick":"Ann","type":1}]}})");
    ASSERT_TRUE(records && records->PP);
    EXPECT_TRUE(records->PP->switch_open);
    // The number 1 on the wire has to arrive as the enumerator friend_.
    EXPECT_EQ(records->PP->friends.at(0).type, SpecCoinRedeenItemType::friend_);

    auto conf = JsonUtil::FromJson<SpecCoins>(R"({"PP":{"switch_max":50,"each_coins":1,"switch_pre":{"friends":3}}})");
    ASSERT_TRUE(conf && conf->PP && conf->PP->switch_pre);
    EXPECT_EQ(conf->PP->switch_pre->friends, 3);
    auto cash = JsonUtil::FromJson<RedeemCash>(R"({"country":"MX","currency":"MX$","USD_rate":15.5})");
    ASSERT_TRUE(cash);
    EXPECT_DOUBLE_EQ(cash->USD_rate, 15.5);

    // A redeem answer of the wrong shape is dropped (logged), never read as a success.
    EXPECT_EQ(ProtoCodec::ReadServerText(R"({"type":"S2C_gift_list","data":{"gift_list":{"x":1}}})"), nullptr);
}

}  // namespace
}  // namespace tovrane::test
