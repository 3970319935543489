/*
 * Checks the message registry and the codec that turns records into JSON text and back. The
 * registry ties each type name to a record class, with separate lists for client and server
 * messages. Writing needs a name registered to the object's own class; reading parses the text,
 * looks up its type and fills the matching record. Failures are logged and returned as
 * std::nullopt or nullptr. The sample messages defined here are registered after the real ones, so
 * they come last in the name lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRecords.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {

// A payload with members of every kind the wire carries.
struct SampleData {
    // A number or flag still at its start value is left out when written, so the receiver cannot
    // tell an explicit 0 from a missing key.
    std::int32_t count = 0;
    bool flag = false;
    // Being optional, this text is left out while absent, whereas the plain name below is written
    // even when empty.
    std::optional<std::string> note;
    std::string name;
    std::vector<int> items;
    std::map<std::string, int> counts;
};
// The order given here is also the order of the keys in the written text, which the expected
// strings below depend on.
TOVRANE_JSON_RECORD(SampleData, count, flag, note, name, items, counts)

struct C2S_sample : C2SJsonProto<SampleData> {
    // The constructor sets the name the codec looks up. It has to equal the name used at
    // registration, or the message is not written.
    C2S_sample() { type = "C2S_sample"; }
};
TOVRANE_JSON_RECORD_DERIVED(C2S_sample, C2SJsonProto<SampleData>)

struct S2C_sample : S2CJsonProto<SampleData> {
    S2C_sample() { type = "S2C_sample"; }
};
TOVRANE_JSON_RECORD_DERIVED(S2C_sample, S2CJsonProto<SampleData>)

namespace test {
namespace {

class ProtoRecordsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The real messages go in first; the name test relies on the samples being the last entry
        // of each list.
        ProtoRegistry::RegisterAll();
        ProtoRegistry::Instance().RegisterClient<C2S_sample>("C2S_sample");
        ProtoRegistry::Instance().RegisterServer<S2C_sample>("S2C_sample");
    }
};

// Compared position by position with the registry, so a new message has to be inserted here at the
// same place as there; the right names in another order fail.
const std::vector<std::string> kClientNames = {
    "C2S_add_counter", "C2S_adwords", "C2S_ad_event", "C2S_app_promo_task", "C2S_broadcast", "C2S_clear_push",
    "C2S_common_raffle_extra_info", "C2S_common_raffle_history", "C2S_common_raffle_pool_buy_ticket",
    "C2S_common_raffle_pool_free_ticket", "C2S_consume_IAP_item", "C2S_create_order", "C2S_credit2USD",
    "C2S_daily_check_in", "C2S_daily_sign_in", "C2S_free_chest", "C2S_friends_info", "C2S_game_data",
    "C2S_game_finish", "C2S_get_common_raffle_reward", "C2S_get_counter", "C2S_get_counter_list", "C2S_get_order",
    "C2S_get_preference", "C2S_get_verify_code", "C2S_gift_country", "C2S_gift_list", "C2S_heartbeat",
    "C2S_iap_verify_token", "C2S_info", "C2S_invited", "C2S_invite_wakeup", "C2S_invite_wakeup_collect",
    "C2S_lucky_spin", "C2S_paypaltrial_reduce_time", "C2S_pay_activity_people_count", "C2S_preferences", "C2S_push",
    "C2S_ranking_v2", "C2S_redeem", "C2S_redeem_cash", "C2S_redeem_history", "C2S_redeem_invite",
    "C2S_redeem_spec_coin", "C2S_reg_login", "C2S_reward", "C2S_reward_control", "C2S_set_personal",
    "C2S_timer_add", "C2S_timer_del", "C2S_timer_sync", "C2S_update_credit", "C2S_update_order_state",
    "C2S_update_pay_activity_stats", "C2S_update_spec_coin", "C2S_update_usd", "C2S_user_event", "C2S_user_status",
    "C2S_verify_code", "C2S_verify_token"};

// Besides the order check, each of these names is read back from a text holding nothing but its
// type, so every server record must accept missing data.
const std::vector<std::string> kServerNames = {
    "S2C_app_promo_task", "S2C_broadcast", "S2C_common_raffle_extra_info", "S2C_common_raffle_history",
    "S2C_common_raffle_pool_buy_ticket", "S2C_common_raffle_pool_free_ticket", "S2C_consume_IAP_item",
    "S2C_create_order", "S2C_credit2USD", "S2C_daily_check_in", "S2C_daily_sign_in", "S2C_except",
    "S2C_free_chest", "S2C_friends_info", "S2C_game_award_times", "S2C_get_common_raffle_reward", "S2C_get_counter",
    "S2C_get_counter_list", "S2C_get_order", "S2C_get_preference", "S2C_get_verify_code", "S2C_gift_country",
    "S2C_gift_list", "S2C_heartbeat", "S2C_iap_verify_token", "S2C_info", "S2C_invited", "S2C_invite_wakeup",
    "S2C_invite_wakeup_collect", "S2C_lucky_spin", "S2C_paypaltrial_reduce_time", "S2C_pay_activity_people_count",
    "S2C_preferences", "S2C_push", "S2C_push_gift_card_info", "S2C_ranking_v2", "S2C_redeem", "S2C_redeem_cash",
    "S2C_redeem_history", "S2C_redeem_invite", "S2C_redeem_spec_coin", "S2C_reg_login", "S2C_reward",
    "S2C_set_personal", "S2C_timer_add", "S2C_timer_del", "S2C_timer_out", "S2C_timer_sync", "S2C_unlogined",
    "S2C_update_credit", "S2C_update_order_state", "S2C_update_pay_activity_stats", "S2C_update_spec_coin",
    "S2C_update_usd", "S2C_user_event", "S2C_user_status", "S2C_verify_code", "S2C_verify_token"};

TEST_F(ProtoRecordsTest, EveryNameIsRegisteredInOrderWithItsOwnRecord) {
    const auto& registry = ProtoRegistry::Instance();
    // The last entry of each list is the sample message added by the fixture, so it is cut off
    // before comparing.
    std::vector<std::string> clients(registry.ClientNames().begin(), registry.ClientNames().end() - 1);
    std::vector<std::string> servers(registry.ServerNames().begin(), registry.ServerNames().end() - 1);
    EXPECT_EQ(clients, kClientNames);
    EXPECT_EQ(servers, kServerNames);
    // Each server name reads back as a record whose own constructor named it.
    for (const std::string& name : kServerNames) {
        auto record = ProtoCodec::ReadServerText(R"({"type":")" + name + R"("})");
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->type, name);
    }
    C2S_heartbeat heartbeat;
    EXPECT_EQ(heartbeat.type, "C2S_heartbeat");
    EXPECT_FALSE(heartbeat.data.has_value());
}

TEST_F(ProtoRecordsTest, FirstRegistrationWins) {
    // The name already belongs to S2C_sample, so offering another class returns false and changes
    // nothing, as the text read next shows by still producing the first class.
    EXPECT_FALSE(ProtoRegistry::Instance().RegisterServer<S2C_heartbeat>("S2C_sample"));
    auto record = ProtoCodec::ReadServerText(R"({"type":"S2C_sample","data":{"count":2}})");
    ASSERT_NE(dynamic_cast<const S2C_sample*>(record.get()), nullptr);
}

TEST_F(ProtoRecordsTest, EnvelopeIsCompact) {
    C2S_heartbeat heartbeat;
    EXPECT_EQ(ProtoCodec::ToJsonText(heartbeat), R"({"type":"C2S_heartbeat"})");
    // Absent data drops the key entirely, while data that is present but empty is written as {}.
    heartbeat.data.emplace();
    EXPECT_EQ(ProtoCodec::ToJsonText(heartbeat), R"({"type":"C2S_heartbeat","data":{}})");

    C2S_sample sample;
    sample.data.emplace();
    // Numbers and flags at their default and absent texts are left out; texts, lists and maps
    // the record holds are always written.
    EXPECT_EQ(ProtoCodec::ToJsonText(sample), R"({"type":"C2S_sample","data":{"name":"","items":[],"counts":{}}})");
    // The id was missing from the text above because it was still at its default; once set, it is
    // written ahead of the type.
    sample.id = 7;
    sample.data->count = 3;
    // Only members of a record are dropped at their default. Zeros inside a list or a map are
    // content and stay, as [0,0] and "a":0 show.
    sample.data->items = {0, 0};
    sample.data->counts = {{"a", 0}};
    sample.data->note = "x";
    EXPECT_EQ(ProtoCodec::ToJsonText(sample),
              R"({"id":7,"type":"C2S_sample","data":{"count":3,"note":"x","name":"","items":[0,0],"counts":{"a":0}}})");

    C2S_game_data game;
    // A null map entry is kept too, since leaving it out would lose the key.
    game.data = std::map<std::string, JsonTree>{{"k", JsonValue(nullptr)}, {"n", JsonValue(0)}};
    EXPECT_EQ(ProtoCodec::ToJsonText(game), R"({"type":"C2S_game_data","data":{"k":null,"n":0}})");
}

TEST_F(ProtoRecordsTest, ReadingIgnoresUnknownKeysAndKeepsTheWholeText) {
    // Unknown keys are placed both beside the type and inside data, because each level has to skip
    // them on its own.
    const std::string text = R"({"id":5,"type":"S2C_sample","extra":[1],"data":{"count":4,"more":true},"err":"E"})";
    auto record = ProtoCodec::ReadServerText(text);
    ASSERT_NE(record, nullptr);
    const auto& sample = dynamic_cast<const S2C_sample&>(*record);
    EXPECT_EQ(sample.id, 5);
    EXPECT_EQ(sample.Err(), "E");
    ASSERT_TRUE(sample.data.has_value());
    EXPECT_EQ(sample.data->count, 4);
    // The raw text is the input exactly as received, so keys without a member can still be found
    // there.
    EXPECT_EQ(sample.GetRawJson(), text);

    auto beat = ProtoCodec::ReadServerText(R"({"type":"S2C_heartbeat","data":{"time":1700000000}})");
    ASSERT_NE(beat, nullptr);
    EXPECT_EQ(dynamic_cast<const S2C_heartbeat&>(*beat).data->time, 1700000000);
    // This message takes any JSON as its data, so a list is accepted here, while S2C_sample
    // insists on an object.
    auto push = ProtoCodec::ReadServerText(R"({"type":"S2C_push","data":[1,"two"]})");
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(dynamic_cast<const S2C_push&>(*push).data->get().dump(), R"([1,"two"])");
}

TEST_F(ProtoRecordsTest, BadServerTextIsLoggedAndDropped) {
    struct Case {
        std::string text;
        std::string log;
    };
    // The cases follow the steps of reading: broken JSON, a root that is no object, a missing or
    // non-text type, an unknown name, and data of the wrong kind. C2S_heartbeat is unknown here
    // although it is registered, because only server names are looked up.
    const std::vector<Case> cases = {
        {R"({"type":"S2C_sample")", "[JsonUtil]"},
        {R"([1,2])", "[WSNetMgr]ReceiveProtoMsg: not a JSON object"},
        {R"({"data":{}})", "[WSNetMgr]ReceiveProtoMsg: no message name"},
        {R"({"type":5})", "[WSNetMgr]ReceiveProtoMsg: no message name"},
        {R"({"type":"S2C_nope"})", "[WSNetMgr]ReceiveProtoMsg: S2C_nope No Registered Message, Json:\n{\"type\":\"S2C_nope\"}"},
        {R"({"type":"C2S_heartbeat"})", "[WSNetMgr]ReceiveProtoMsg: C2S_heartbeat No Registered Message"},
        {R"({"type":"S2C_sample","data":"text"})", "[WSNetMgr]ReceiveProtoMsg: S2C_sample data is string, not an object"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProtoCodec::ReadServerText(c.text), nullptr) << c.text;
        EXPECT_TRUE(LogContains(c.log)) << c.text;
    }
    // The session goes on: the next good text reads.
    EXPECT_NE(ProtoCodec::ReadServerText(R"({"type":"S2C_sample"})"), nullptr);
}

TEST_F(ProtoRecordsTest, UnregisteredOrMistypedClientMessageIsNotWritten) {
    C2S_sample sample;
    // The constructor's name is overwritten to imitate a message that was never registered.
    sample.type = "C2S_nope";
    EXPECT_EQ(ProtoCodec::ToJsonText(sample), std::nullopt);
    EXPECT_TRUE(LogContains("[WSNetMgr]Send: C2S_nope No Registered Message"));
    // The name exists this time, so a lookup by name alone would succeed. The codec also compares
    // the class, which keeps a payload from going out under another message's name.
    sample.type = "C2S_heartbeat";  // a name registered to another class
    EXPECT_EQ(ProtoCodec::ToJsonText(sample), std::nullopt);
}

}  // namespace
}  // namespace test
}  // namespace tovrane
