/*
 * Checks the wire form of counter messages: the type names, the text written for a request, and
 * the typed objects read back from server text. The message tests register the protocol classes
 * first, because the reader picks the class from the text's type member.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/info/CounterData_Common.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRecords.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {
namespace {

TEST(CounterDataCommonTest, TypeNamesOnTheWire) {
    // Each value tried other than 0 and 1 is named "user", so 7 and -1 get that name too rather
    // than an empty one.
    const std::pair<int, const char*> cases[] = {
        {0, "permanent"}, {1, "daily"}, {2, "user"}, {7, "user"}, {-1, "user"}};
    for (const auto& [value, name] : cases) {
        CounterData_Common c;
        c.type = static_cast<CounterType_Common>(value);
        EXPECT_EQ(c.GetTypeName(), name) << value;
    }
}

class CounterMessagesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ProtoRegistry::RegisterAll();
    }
};

TEST_F(CounterMessagesTest, RegisteredWithTheirPayloads) {
    C2S_add_counter add;
    add.data.emplace().name = "spins";
    // Only the name is set: cnt starts at 1, and the empty type is still written out.
    EXPECT_EQ(*ProtoCodec::ToJsonText(add),
              R"({"type":"C2S_add_counter","data":{"name":"spins","cnt":1,"type":""}})");

    auto list = ProtoCodec::ReadServerText(
        R"({"type":"S2C_get_counter_list","data":{"data_list":[{"name":"a","type":"daily","cnt":2}]}})");
    const auto* typed = dynamic_cast<const S2C_get_counter_list*>(list.get());
    ASSERT_NE(typed, nullptr);
    ASSERT_EQ(typed->data->data_list.size(), 1u);
    EXPECT_EQ(typed->data->data_list[0].cnt, 2);

    auto info = ProtoCodec::ReadServerText(
        R"({"type":"S2C_info","data":{"credits":[{"id":1,"time":2,"from":"f","change":-3,"amount":4}]}})");
    const auto* s2cInfo = dynamic_cast<const S2C_info*>(info.get());
    ASSERT_TRUE(s2cInfo && s2cInfo->data && s2cInfo->data->credits);
    EXPECT_EQ((*s2cInfo->data->credits)[0].change, -3);
    EXPECT_EQ((*s2cInfo->data->credits)[0].from, "f");
}

}  // namespace
}  // namespace tovrane::test
