/*
 * Drives a running test server with single frames and checks how it reads, answers or refuses
 * them. The tests cover binary and text frames, malformed bytes, nesting that is too deep, unknown
 * types and oversized messages. Send and Call go through the client's own encoding, while SendRaw
 * puts exact bytes on the wire. Tests that expect a disconnect keep a second client open and check
 * that it is still answered, so a failure stays with its sender.
 */
#include "framework/log/LogUtil.h"
#include "net/protocol/Lz4Util.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class FramesTest : public ServerTest {};

// Copies by iterator range, so zero bytes inside a frame survive the conversion.
std::string AsString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(FramesTest, EncipheredBinaryRequestIsAnsweredWithAnEncipheredBinaryFrame) {
    auto client = Connect(FrameKind::Binary);
    client->Send(Message("C2S_heartbeat"));
    auto frame = client->ReadFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(frame->binary);
    // Filler length: "S2C_heartbeat" (13) + the package id (21).
    ASSERT_FALSE(frame->text.empty());
    // The first byte is the length of the filler that precedes the cipher text. The cast matters
    // because char may be signed, and a length above 127 would then compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(frame->text[0]), 34);
    auto text = ProtoFrames::DecodeBinary(
        ByteSpan(reinterpret_cast<const std::uint8_t*>(frame->text.data()), frame->text.size()));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(json::parse(*text)["data"]["time"], kStart);
}

TEST_F(FramesTest, PlainAndCompressedBinaryFormsAreReadToo) {
    auto client = Connect(FrameKind::Binary);
    client->SendRaw(AsString(ProtoFrames::NoEncryptLZ4Text(Message("C2S_heartbeat").dump())), true);
    EXPECT_EQ((*client->Read())["type"], "S2C_heartbeat");
    // Over 128 bytes: the compressed form.
    json login = Login("device-1");
    login["data"]["info"]["dev_model"] = std::string(300, 'x');
    const Bytes compressed = ProtoFrames::NoEncryptLZ4Text(login.dump());
    // Proves that the 300 filler characters really pushed the login into the compressed form;
    // without this check the test could pass while sending the plain form twice.
    ASSERT_EQ(compressed[0], ProtoFrames::kLz4Marker);
    client->SendRaw(AsString(compressed), true);
    auto reply = client->Read();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ((*reply)["type"], "S2C_reg_login");
    EXPECT_EQ(reply->value("err", ""), "");
}

TEST_F(FramesTest, TextRequestIsAnsweredWithText) {
    auto client = Connect(FrameKind::Text);
    client->Send(Message("C2S_heartbeat"));
    auto frame = client->ReadFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_FALSE(frame->binary);
    EXPECT_EQ(json::parse(frame->text)["type"], "S2C_heartbeat");
}

struct Garbage {
    const char* name;
    std::string bytes;
    bool binary;
};

TEST_F(FramesTest, GarbageIsRefusedAndItsSenderDisconnectedWhileOthersAreServed) {
    // The four bytes after the marker are the length in little-endian order: 0x001e8480 is
    // 2,000,000, while only three bytes of data follow.
    Bytes badLength = {ProtoFrames::kLz4Marker, 0x80, 0x84, 0x1e, 0x00, 1, 2, 3};  // declares 2,000,000 bytes
    // Each row must fail at a different stage: JSON parsing, the object check, an empty frame, the
    // cipher length, the declared size, the key. In the cipher row, 1 length byte and 5 filler
    // bytes leave 10 bytes, which is no multiple of the 16-byte AES block.
    const std::vector<Garbage> cases = {
        {"not JSON text", "this is not json", false},
        {"JSON that is not an object", "[1,2,3]", false},
        {"empty binary frame", "", true},
        {"cipher text of a wrong length", std::string("\x05" "abcde" "0123456789", 16), true},
        {"compressed form with a length past the buffer", AsString(badLength), true},
        {"ciphertext under another key", [] {
             auto bytes = AesUtil::Encrypt(R"({"type":"C2S_heartbeat"})", "AnotherKey012345", "AnotherIv0123456");
             // Length byte 3 matches the three filler bytes added next, so the layout is well
             // formed and only the key is wrong.
             std::string frame(1, '\x03');
             frame += "abc";
             frame.append(bytes->begin(), bytes->end());
             return frame;
         }(), true},
    };
    // Connected once, before the loop, so this same connection has to outlive every refusal.
    auto bystander = Connect(FrameKind::Binary);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sender = Connect(c.binary ? FrameKind::Binary : FrameKind::Text);
        sender->SendRaw(c.bytes, c.binary);
        // The refusal is read before waiting for the close, because the server must say why before
        // it hangs up.
        auto refusal = sender->Read();
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ((*refusal)["type"], "S2C_except");
        EXPECT_EQ((*refusal)["err"], "BAD FRAME");
        EXPECT_TRUE(sender->WaitClosed());
        bystander->Send(Message("C2S_heartbeat"));
        auto beat = bystander->Read();
        ASSERT_TRUE(beat.has_value());
        EXPECT_EQ((*beat)["type"], "S2C_heartbeat");
    }
}

// Nesting past the client's reader's limit is refused before any tree is built: copies of a tree
// recurse once per level, and one such message once ended the server for every player.
TEST_F(FramesTest, DeeplyNestedDataIsABadFrameAndTheServerStaysUp) {
    // Gives balanced brackets, so the text is valid JSON at any depth: nested(2) is "[[]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        const char* type;
        bool loggedIn;
    };
    const Case cases[] = {{"C2S_heartbeat", false}, {"C2S_preferences", true}, {"C2S_user_status", true},
                          {"C2S_user_event", true}};
    auto bystander = LoggedIn("device-0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto sender = c.loggedIn ? LoggedIn("device-1") : Connect();
        // The message is joined as text because building a json value this deep in the test would
        // meet the same recursion. The types differ in whether they need a login, so the limit is
        // checked both before and after one.
        sender->SendRaw(std::string(R"({"type":")") + c.type + R"(","data":{"x":)" + nested(300000) + "}}", false);
        auto refusal = sender->Read();
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ((*refusal)["type"], "S2C_except");
        EXPECT_EQ((*refusal)["err"], "BAD FRAME");
        EXPECT_TRUE(sender->WaitClosed());
        EXPECT_EQ(bystander->Call(Message("C2S_heartbeat"))["type"], "S2C_heartbeat");
    }
    // Within the limit a message is read as usual.
    auto client = Connect();
    // 500 arrays inside two objects make 502 levels, which still has to pass.
    client->SendRaw(R"({"type":"C2S_heartbeat","data":{"x":)" + nested(500) + "}}", false);
    auto beat = client->Read();
    ASSERT_TRUE(beat.has_value());
    EXPECT_EQ((*beat)["type"], "S2C_heartbeat");
}

TEST_F(FramesTest, UnknownMessagesGetAnErrAndTheConnectionStays) {
    auto client = Connect();
    // The answer's type is the request's with C2S_ turned into S2C_, and the id comes back even
    // for a type nobody handles.
    json reply = client->Call(Message("C2S_no_such_thing", {{"x", 1}}, 42));
    EXPECT_EQ(reply["type"], "S2C_no_such_thing");
    EXPECT_EQ(reply["id"], 42);
    EXPECT_EQ(reply["err"], "UNKNOWN MESSAGE");
    EXPECT_EQ(client->Call(json{{"data", 1}})["err"], "NO MESSAGE TYPE");
    // With a type that is not text, or one that lacks the C2S_ prefix, there is no answer name to
    // derive, so the general S2C_except is used.
    EXPECT_EQ(client->Call(json{{"type", 5}})["type"], "S2C_except");
    EXPECT_EQ(client->Call(Message("S2C_heartbeat"))["type"], "S2C_except");
    EXPECT_EQ(client->Call(Message("C2S_heartbeat"))["type"], "S2C_heartbeat");
}

TEST_F(FramesTest, MessageOverTheSizeLimitEndsOnlyThatConnection) {
    auto bystander = Connect();
    auto sender = Connect();
    // Blanks suffice because the size alone must end the connection. No refusal is read here, only
    // the close is awaited.
    sender->SendRaw(std::string(Lz4Util::kBufferSize + 4096, ' '), false);
    EXPECT_TRUE(sender->WaitClosed());
    EXPECT_EQ(bystander->Call(Message("C2S_heartbeat"))["type"], "S2C_heartbeat");
}

}  // namespace
}  // namespace tovrane::server::test
