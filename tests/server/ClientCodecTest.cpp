// The client's own records and codec against the server: what the game writes, the server reads,
// and what the server answers, the game's codec parses.
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRecords.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class ClientCodecTest : public ServerTest {
protected:
    // Runs before the test body, so the message types are registered before any answer is turned
    // back into a record.
    ClientCodecTest() { ProtoRegistry::RegisterAll(); }

    // Sends a record as the game would and returns the answer as a record: encrypt into a frame,
    // send it as binary, read one frame, decode it, parse the text. The next frame to arrive is
    // taken as the answer, so nothing else may be waiting on the connection. Returns null when a
    // step yields nothing, so callers check the result first.
    std::shared_ptr<BaseS2CJsonProto> Exchange(Client& client, const BaseJsonProto& request) {
        auto frame = ProtoFrames::EncryptJsonProto(request);
        EXPECT_TRUE(frame.has_value());
        // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
        // value, so the empty cases need their own return.
        if (!frame) return nullptr;
        client.SendRaw(std::string(frame->begin(), frame->end()), true);
        auto answer = client.ReadFrame();
        EXPECT_TRUE(answer.has_value() && answer->binary);
        if (!answer) return nullptr;
        // The span only views the bytes held in answer, which therefore has to outlive the
        // decoding.
        auto text = ProtoFrames::DecodeBinary(
            ByteSpan(reinterpret_cast<const std::uint8_t*>(answer->text.data()), answer->text.size()));
        EXPECT_TRUE(text.has_value());
        return text ? ProtoCodec::ReadServerText(*text) : nullptr;
    }
};

TEST_F(ClientCodecTest, TheGamesHeartbeatAndPreferencesAreUnderstoodBothWays) {
    auto client = Connect(FrameKind::Binary);
    C2S_heartbeat beat;  // no payload: the text is only its type
    // Sent before any login, so this also shows that a heartbeat is answered on a connection that
    // has not logged in.
    auto reply = Exchange(*client, beat);
    ASSERT_NE(reply, nullptr);
    // A borrowed pointer: it is valid only while reply holds the record.
    auto* heartbeat = dynamic_cast<S2C_heartbeat*>(reply.get());
    ASSERT_NE(heartbeat, nullptr);
    ASSERT_TRUE(heartbeat->data.has_value());
    EXPECT_EQ(heartbeat->data->time, kStart);

    client->Call(Login("device-1"));
    C2S_preferences prefs;
    prefs.data = C2S_preferences_data(JsonValue{{"highScore", JsonValue(12)}, {"data_ver", JsonValue(1)}});
    auto stored = Exchange(*client, prefs);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->type, "S2C_preferences");
    EXPECT_TRUE(stored->Err().empty());
    EXPECT_EQ(json::parse(stored->GetRawJson())["data"]["data_ver"], 1);
}

TEST_F(ClientCodecTest, TheGamesBalanceRequestsAndInfoAnswerAgree) {
    auto client = Connect(FrameKind::Binary);
    client->Call(Login("device-1"));

    C2S_update_usd usd;
    // The payload is optional, so it has to be given a value before its fields are set through the
    // arrow.
    usd.data = C2S_update_usd_data{};
    usd.data->change = 0.5f;
    usd.data->times = 3;
    usd.data->from = "Reward_1_cash";
    usd.data->conf_pos = JsonValue::array({"Reward", 1, "cash"});
    auto usdReply = std::dynamic_pointer_cast<S2C_update_usd>(Exchange(*client, usd));
    ASSERT_TRUE(usdReply && usdReply->data);
    // The change is applied as often as times says: 0.5 × 3 = 1.5. Both numbers are exact in
    // binary, so float to double loses nothing.
    EXPECT_DOUBLE_EQ(usdReply->data->usd, 1.5);

    C2S_update_credit credit;
    credit.data = C2S_update_credit_data{};
    credit.data->change = 30;
    auto creditReply = std::dynamic_pointer_cast<S2C_update_credit>(Exchange(*client, credit));
    ASSERT_TRUE(creditReply && creditReply->data);
    EXPECT_EQ(creditReply->data->credit, 30);

    C2S_info info;
    info.data = C2S_info_data{{"basic", "personal", "invite"}};
    auto infoReply = std::dynamic_pointer_cast<S2C_info>(Exchange(*client, info));
    ASSERT_TRUE(infoReply && infoReply->data);
    const S2C_info_data& d = *infoReply->data;
    ASSERT_TRUE(d.basic && d.personal && d.invite);
    // The balances come back through a separate request, so the two updates were stored and not
    // merely echoed in their replies.
    EXPECT_DOUBLE_EQ(d.basic->USD, 1.5);
    EXPECT_EQ(d.basic->credit, 30);
    ASSERT_TRUE(d.basic->SPEC_COIN);
    EXPECT_EQ(d.basic->SPEC_COIN->PP, 0.0f);
    EXPECT_EQ(d.invite->count, 0);
    EXPECT_FALSE(d.gifts);  // not asked, not sent
}

}  // namespace
}  // namespace tovrane::server::test
