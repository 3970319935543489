/*
 * Builds, damages and decodes the binary message frames. The first byte chooses the form: 0 is
 * followed by plain text, 1 by a four-byte length and an LZ4 block, and the other values tested
 * here give the number of filler bytes before AES ciphertext. DecodeBinary() reads all three and
 * answers a malformed frame with std::nullopt. The last test covers enciphered files, which use
 * the same AES test key set up by the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/util/AesUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/protocol/Lz4Util.h"
#include "net/protocol/ProtoFrames.h"
#include "net/protocol/ProtoRecords.h"
#include "net/protocol/ProtoRegistry.h"
#include "platform/engine/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

class ProtoFramesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ProtoRegistry::RegisterAll();
        // PackageId is global and affects the filler length, so the old value is kept and put back
        // in TearDown().
        packageId_ = AppSetting::PackageId;
        AppSetting::PackageId = "com.ostravane.tovrane";
    }
    void TearDown() override {
        AppSetting::PackageId = packageId_;
        EngineFixture::TearDown();
    }

    static Bytes Frame(std::initializer_list<std::uint8_t> head, std::string_view tail = {}) {
        Bytes out(head);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }

    ScopedTestAesKey key_;
    std::string packageId_;
};

TEST_F(ProtoFramesTest, TextFramesOnlyWhenEveryAddressIsSecure) {
    EXPECT_TRUE(ProtoFrames::UseTextFrames({"wss://a.test", "wss://b.test"}));
    EXPECT_FALSE(ProtoFrames::UseTextFrames({"wss://a.test", "ws://b.test"}));
    EXPECT_FALSE(ProtoFrames::UseTextFrames({"WSS://a.test"}));
    EXPECT_FALSE(ProtoFrames::UseTextFrames({}));
}

TEST_F(ProtoFramesTest, EncryptedFrameHasFillerThenCiphertextAndDecodesBack) {
    C2S_heartbeat heartbeat;
    auto frame = ProtoFrames::EncryptJsonProto(heartbeat);
    ASSERT_TRUE(frame.has_value());
    // The 21 is the length of the package id set in SetUp(), so a different id changes this
    // number.
    ASSERT_EQ((*frame)[0], 34);  // 13 + 21
    for (std::size_t i = 1; i <= 34; ++i)
        EXPECT_NE(ProtoFrames::kFillerAlphabet.find(static_cast<char>((*frame)[i])), std::string_view::npos);
    // 35 is the length byte plus 34 filler bytes; what remains must be whole cipher blocks.
    EXPECT_EQ((frame->size() - 35) % AesUtil::kBlockSize, 0u);
    EXPECT_EQ(ProtoFrames::DecodeBinary(*frame), R"({"type":"C2S_heartbeat"})");

    // The filler length is read unsigned: 200 bytes are skipped.
    auto cipher = AesUtil::Encrypt(R"({"type":"S2C_heartbeat"})");
    // Read as a signed byte, 200 would be -56 and the ciphertext would be looked for in the wrong
    // place.
    Bytes big(1, 200);
    big.insert(big.end(), 200, 'q');
    big.insert(big.end(), cipher->begin(), cipher->end());
    EXPECT_EQ(ProtoFrames::DecodeBinary(big), R"({"type":"S2C_heartbeat"})");
}

TEST_F(ProtoFramesTest, ShortOrRaggedEncryptedFramesFailWithoutReadingPastTheEnd) {
    // 19 characters fill one 16-byte block and 3 bytes of a second, which padding completes to 32.
    // Dropping the last byte below leaves 31, no whole number of blocks.
    auto cipher = AesUtil::Encrypt("0123456789abcdefXYZ");  // two blocks
    const std::vector<Bytes> bad = {
        Frame({40}, "short"),                                              // filler runs past the end
        Frame({5}, "abcde"),                                               // no ciphertext at all
        [&] { Bytes f = Frame({2}, "zz"); f.insert(f.end(), cipher->begin(), cipher->end() - 1); return f; }(),
    };
    for (const Bytes& frame : bad) {
        EXPECT_EQ(ProtoFrames::DecodeBinary(frame), std::nullopt);
        EXPECT_TRUE(LogContains("[JsonEncryptUtil]DecryptJsonProto Fail!"));
    }
    // An empty frame has not even a first byte to choose the form by.
    EXPECT_EQ(ProtoFrames::DecodeBinary({}), std::nullopt);
}

TEST_F(ProtoFramesTest, PlainAndCompressedFrames) {
    // 128 characters is the longest text still sent plain, giving 1 + 128 bytes; one more switches
    // to compression.
    const std::string small(128, 'a');
    Bytes plain = ProtoFrames::NoEncryptLZ4Text(small);
    EXPECT_EQ(plain.size(), 129u);
    EXPECT_EQ(plain[0], 0);
    EXPECT_EQ(ProtoFrames::DecodeBinary(plain), small);

    const std::string large(129, 'a');
    Bytes packed = ProtoFrames::NoEncryptLZ4Text(large);
    ASSERT_EQ(packed[0], 1);
    // The uncompressed length is stored lowest byte first, so 129 gives 129, 0.
    EXPECT_EQ(packed[1], 129);
    EXPECT_EQ(packed[2], 0);
    EXPECT_LT(packed.size(), large.size());
    EXPECT_EQ(ProtoFrames::DecodeBinary(packed), large);
}

TEST_F(ProtoFramesTest, BadCompressedFramesAreRefused) {
    const std::string text(300, 'x');
    Bytes good = ProtoFrames::NoEncryptLZ4Text(text);
    ASSERT_EQ(good[0], 1);
    // Replaces only the declared length in bytes 1 to 4 and leaves the block intact. For 301 it
    // writes 45, 1, 0, 0, since 301 = 256 + 45; -1 goes through the unsigned cast and becomes four
    // bytes of 255.
    auto withCount = [&](std::int32_t count) {
        Bytes f = good;
        const auto u = static_cast<std::uint32_t>(count);
        for (int i = 0; i < 4; ++i) f[1 + i] = static_cast<std::uint8_t>(u >> (8 * i));
        return f;
    };
    // Fill the shared buffer with another text first, so a short decode would show old bytes.
    ASSERT_TRUE(ProtoFrames::DecodeBinary(ProtoFrames::NoEncryptLZ4Text(std::string(2000, 'o'))).has_value());
    // The declared length has to match exactly: the block holds 300 characters, so 299 and 301 are
    // both refused, as are zero and negative lengths.
    const std::vector<Bytes> bad = {
        Frame({1}), Frame({1, 5, 0, 0}),   // under five bytes
        withCount(2000000),                // over the buffer
        withCount(1048577), withCount(0), withCount(-1),
        withCount(301),                    // decodes to fewer bytes than declared
        withCount(299),                    // more bytes than declared
        Bytes(good.begin(), good.end() - 3),  // damaged block
    };
    for (const Bytes& frame : bad) {
        EXPECT_EQ(ProtoFrames::DecodeBinary(frame), std::nullopt) << frame.size();
    }
    EXPECT_TRUE(LogContains("[JsonEncryptUtil]DecompressLZ4JsonProto Fail!"));
    // The refused frames leave nothing behind that disturbs the next good one.
    EXPECT_EQ(ProtoFrames::DecodeBinary(good), text);
}

TEST_F(ProtoFramesTest, EncipheredFilesRoundTripAndFailWithThePath) {
    EXPECT_TRUE(JsonEncryptUtil::WriteToLocalFile("cache/login.json", S2C_heartbeat_data{42}, ""));
    auto stored = engine::Files::ReadText(engine::FileRoot::Persistent, "cache/login.json");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->find("42"), std::string::npos);  // not in the clear
    auto back = JsonEncryptUtil::ReadFormLocalFile<S2C_heartbeat_data>("cache/login.json", "");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->time, 42);

    // This file exists but yields no text. It is refused like the missing one below, and the log
    // names its path.
    ASSERT_TRUE(engine::Files::WriteText("cache/empty.json", JsonEncryptUtil::EncryptText("", "")));
    EXPECT_EQ(JsonEncryptUtil::ReadFormLocalFile<S2C_heartbeat_data>("cache/empty.json", ""), std::nullopt);
    EXPECT_TRUE(LogContains("[JsonEncryptUtil]ReadFormLocalFile decryptedString Fail: cache/empty.json"));
    EXPECT_EQ(JsonEncryptUtil::ReadFormLocalFile<S2C_heartbeat_data>("cache/missing.json", ""), std::nullopt);
    // A path that climbs out of the storage root is refused and not written.
    EXPECT_FALSE(JsonEncryptUtil::WriteTextToLocalFile("../outside.json", "{}", ""));
}

}  // namespace
}  // namespace tovrane::test
