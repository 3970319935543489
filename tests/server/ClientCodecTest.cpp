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
    ClientCodecTest() { ProtoRegistry::RegisterAll(); }

    std::shared_ptr<BaseS2CJsonProto> Exchange(Client& client, const BaseJsonProto& request) {
        auto frame = ProtoFrames::EncryptJsonProto(request);
        EXPECT_TRUE(frame.has_value());
        if (!frame) return nullptr;
        client.SendRaw(std::string(frame->begin(), frame->end()), true);
        auto answer = client.ReadFrame();
        EXPECT_TRUE(answer.has_value() && answer->binary);
        if (!answer) return nullptr;
        auto text = ProtoFrames::DecodeBinary(
            ByteSpan(reinterpret_cast<const std::uint8_t*>(answer->text.data()), answer->text.size()));
        EXPECT_TRUE(text.has_value());
        return text ? ProtoCodec::ReadServerText(*text) : nullptr;
    }
};

TEST_F(ClientCodecTest, TheGamesHeartbeatAndPreferencesAreUnderstoodBothWays) {
    auto client = Connect(FrameKind::Binary);
    C2S_heartbeat beat;  // no payload: the text is only its type
    auto reply = Exchange(*client, beat);
    ASSERT_NE(reply, nullptr);
    auto* heartbeat = dynamic_cast<S2C_heartbeat*>(reply.get());
    ASSERT_NE(heartbeat, nullptr);
    ASSERT_TRUE(heartbeat->data.has_value());
    EXPECT_EQ(heartbeat->data->time, kStart);

    client->Call(Login("device-1"));
    C2S_preferences prefs;
    prefs.data = C2S_preferences_data{{"highScore", JsonValue(12)}, {"data_ver", JsonValue(1)}};
    auto stored = Exchange(*client, prefs);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->type, "S2C_preferences");
    EXPECT_TRUE(stored->Err().empty());
    EXPECT_EQ(json::parse(stored->GetRawJson())["data"]["data_ver"], 1);
}

}  // namespace
}  // namespace tovrane::server::test
