/*
 * Runs the MD5, DES, RSA and XOR helpers through known answers, round trips and refused input.
 * Most failures are checked twice: the helper must answer empty, and a matching line must be in
 * the captured log, so each test starts with a cleared sink. The block decoder tests extend the
 * common fixture with a fresh RSA key and its public-key blob. Settings are given through
 * environment variables, which belong to the whole process, so the tests that set them also unset
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/crypto/DesUtil.h"
#include "framework/crypto/Md5Util.h"
#include "framework/crypto/RsaBlockDecoder.h"
#include "framework/crypto/RsaUtil.h"
#include "framework/crypto/XorScrambler.h"
#include "framework/launch/Settings.h"
#include "framework/util/Base64Util.h"
#include "platform/engine/Log.h"
#include "tests/framework/crypto/CryptoTestKeys.h"

namespace tovrane {
namespace {

namespace fs = std::filesystem;

// Reads two digits per byte, so "0123" becomes the two bytes 0x01 and 0x23. A last digit without a
// partner is dropped, and std::stoi throws on a pair that holds no hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

class CryptoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        // The sink is one shared instance; without clearing it, a line logged by an earlier test
        // could satisfy Logged() in this one.
        engine::LogSink::Instance().Clear();
        // mkdtemp replaces the X characters inside the buffer it is given, so the path has to be a
        // writable string, and it is copied to dir only after the call.
        std::string pattern = (fs::temp_directory_path() / "tovrane-crypto-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
        engine::LogSink::Instance().SetCapture(false);
    }
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the path is handed out. Writing to a name again replaces the earlier content.
    fs::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }
    static bool Logged(std::string_view text) { return engine::LogSink::Instance().Contains(text); }

    fs::path dir;
};

TEST_F(CryptoTest, Md5OfFilesAndUnreadableOnesAnswerEmpty) {
    struct Case {
        std::string content;
        std::string md5;
    };
    // The three inputs are an empty file, a short text and 200000 bytes. The last is exactly 3125
    // blocks of 64 bytes, so MD5's padding needs a block of its own.
    for (const Case& c : {Case{"", "D41D8CD98F00B204E9800998ECF8427E"},
                          Case{"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
                          Case{std::string(200000, 'a'), "561B1994F6BAACD6E5EAF4BAAA12849F"}}) {
        EXPECT_EQ(Md5Util::GetFileMD5(Write("f", c.content)), c.md5);
    }
    // A failure answers "", which cannot be mistaken for an empty file: that one has the digest
    // D41D... from the first case above.
    EXPECT_EQ(Md5Util::GetFileMD5(dir / "missing"), "");
    EXPECT_TRUE(Logged("[Md5Util]GetFileMD5 fail error: "));
    // A directory exists but has no file content to hash, so it must end like the missing file.
    EXPECT_EQ(Md5Util::GetFileMD5(dir), "");
}

TEST_F(CryptoTest, DesMatchesTheStandardVectorAndRoundTrips) {
    const Bytes key = FromHex("0123456789ABCDEF");
    const Bytes iv = FromHex("1234567890ABCDEF");
    const Bytes plain = ByteUtil::ToBytes("Now is the time for all ");
    const Bytes cipher = DesUtil::Encrypt(plain, key, iv);
    // The text already fills three 8-byte blocks, and padding is added even then: 24 + 8 = 32.
    ASSERT_EQ(cipher.size(), 32u) << "24 bytes and a block of padding";
    // The known answer covers only the text's own three blocks; the fourth holds the encrypted
    // padding and is left out of the comparison.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 24),
              FromHex("E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6"));
    EXPECT_EQ(DesUtil::Decrypt(cipher, key, iv), plain);
    EXPECT_EQ(DesUtil::Decrypt(DesUtil::Encrypt({}, key, iv), key, iv), Bytes{});
}

TEST_F(CryptoTest, DesRefusesBadKeysAndCiphertext) {
    const Bytes key = FromHex("0123456789ABCDEF");
    // Four bytes are padded to one 8-byte block. Cutting off the last byte below gives the 7 bytes
    // named in the log line.
    const Bytes cipher = DesUtil::Encrypt(ByteUtil::ToBytes("text"), key, key);
    EXPECT_TRUE(DesUtil::Encrypt(cipher, FromHex("0123"), key).empty());
    EXPECT_TRUE(Logged("[DesUtil]Encrypt: key and vector must be 8 bytes each"));
    EXPECT_TRUE(DesUtil::Decrypt(Bytes(cipher.begin(), cipher.end() - 1), key, key).empty());
    EXPECT_TRUE(Logged("[DesUtil]Decrypt: 7 bytes are not whole 8-byte blocks"));
    // Key length and block size are both valid here, so only the padding of the decrypted block
    // can show that the key is wrong. Key, vector and text are fixed, which makes the outcome the
    // same in every run.
    EXPECT_TRUE(DesUtil::Decrypt(cipher, FromHex("FEDCBA9876543210"), key).empty());
}

TEST_F(CryptoTest, RsaXmlPairRoundTripsAndCarriesEveryPart) {
    const RsaKeyPair pair = RsaUtil::GenerateKeyPair();
    for (const char* element : {"<Modulus>", "<Exponent>AQAB</Exponent>", "<P>", "<Q>", "<DP>", "<DQ>",
                                "<InverseQ>", "<D>"}) {
        EXPECT_NE(pair.privateKey.find(element), std::string::npos) << element;
    }
    // The private exponent must stay out of the public text.
    EXPECT_EQ(pair.publicKey.find("<D>"), std::string::npos);
    // rfind with position 0 can match only at index 0, so this is a "starts with" check.
    EXPECT_EQ(pair.publicKey.rfind("<RSAKeyValue><Modulus>", 0), 0u);

    const Bytes secret = ByteUtil::ToBytes("a round trip");
    const Bytes cipher = RsaUtil::Encrypt(secret, pair.publicKey);
    // One block is as long as the 1024-bit modulus: 1024 / 8 = 128 bytes.
    ASSERT_EQ(cipher.size(), 128u);
    EXPECT_NE(RsaUtil::Encrypt(secret, pair.publicKey), cipher) << "PKCS #1 v1.5 padding is random";
    EXPECT_EQ(RsaUtil::Decrypt(cipher, pair.privateKey), secret);

    // The XML form is read back whatever the spacing and order of its elements.
    const auto start = pair.publicKey.find("<Exponent>");
    // Puts the exponent before the modulus and adds line breaks. 13 is the length of
    // "<RSAKeyValue>", so substr(13, start - 13) is everything between the opening tag and the
    // exponent, which is the modulus element.
    std::string reordered = "<RSAKeyValue>\n  " + pair.publicKey.substr(start, pair.publicKey.find("</RSAKeyValue>") - start) +
                            "\n  " + pair.publicKey.substr(13, start - 13) + "\n</RSAKeyValue>";
    EXPECT_EQ(RsaUtil::Decrypt(RsaUtil::Encrypt(secret, reordered), pair.privateKey), secret);
}

TEST_F(CryptoTest, RsaBadInputAnswersEmptyWithALogLine) {
    const RsaKeyPair pair = RsaUtil::GenerateKeyPair();
    const Bytes cipher = RsaUtil::Encrypt(ByteUtil::ToBytes("x"), pair.publicKey);
    struct Case {
        Bytes result;
        std::string line;
    };
    // All calls run while this array is built, so their log lines are already captured when the
    // loop below looks for them. PKCS #1 v1.5 padding takes at least 11 bytes of the block, which
    // leaves 128 - 11 = 117 for data; 118 is the first size to be refused.
    const Case cases[] = {
        {RsaUtil::Encrypt(ByteUtil::ToBytes("x"), "not xml"), "[RsaUtil]Encrypt: the key is not an RSAKeyValue text"},
        {RsaUtil::Encrypt(ByteUtil::ToBytes("x"), "<RSAKeyValue><Modulus>@@</Modulus></RSAKeyValue>"),
         "[RsaUtil]Encrypt: the key's modulus or exponent is missing or not Base64"},
        {RsaUtil::Encrypt(Bytes(118, 1), pair.publicKey), "[RsaUtil]Encrypt: 118 bytes do not fit one block"},
        {RsaUtil::Decrypt(cipher, pair.publicKey), "[RsaUtil]Decrypt: the key has no private part"},
        {RsaUtil::Decrypt(Bytes(cipher.begin(), cipher.end() - 1), pair.privateKey),
         "[RsaUtil]Decrypt: 127 bytes are not one block"},
        {RsaUtil::Decrypt(Bytes(128, 7), pair.privateKey), "[RsaUtil]Decrypt: "},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.result.empty()) << c.line;
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
    EXPECT_EQ(RsaUtil::Encrypt(Bytes(117, 1), pair.publicKey).size(), 128u) << "117 bytes still fit";

    // No part of a key reaches a log line.
    const auto d = pair.privateKey.substr(pair.privateKey.find("<D>") + 3, 16);
    const auto modulus = pair.publicKey.substr(pair.publicKey.find("<Modulus>") + 9, 16);
    for (const auto& line : engine::LogSink::Instance().Lines()) {
        EXPECT_EQ(line.text.find(d), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(modulus), std::string::npos) << line.text;
    }
}

// Adds a new RSA key and the blob made from it to the log capture and temporary directory of the
// base fixture.
class RsaBlockDecoderTest : public CryptoTest {
protected:
    void SetUp() override {
        // This override hides the base version, so without the call the log would not be captured
        // and Logged() would have nothing to find.
        CryptoTest::SetUp();
        key = test::MakeTestRsaKey();
        // Must come before the blob is built, because PublicKeyBlob reads the parts of the key. A
        // fatal failure here also keeps the test body from running.
        ASSERT_TRUE(key);
        blob = test::PublicKeyBlob(key.get());
    }
    RsaKeyPtr key;
    Bytes blob;
};

TEST_F(RsaBlockDecoderTest, WholeBlocksAreJoinedAPartialOneIgnoredAndTrimDropsTheEnds) {
    // The two halves of one JSON text, each raised to the private exponent in its own block, so
    // the decoder can recover them with the public key alone.
    const Bytes one = test::RaiseWithPrivateKey(key.get(), "{\"a\":1,");
    const Bytes two = test::RaiseWithPrivateKey(key.get(), "\"b\":\"é\"}");
    ASSERT_EQ(one.size(), 128u);
    Bytes both = ByteUtil::Concat(one, two);
    struct Case {
        Bytes data;
        bool trim;
        std::string text;
    };
    // 127 bytes hold no whole block and give "", while 128 + 127 bytes give only the first block's
    // text. Trimming counts characters, not bytes: "xé" is three bytes in UTF-8, and cutting one
    // byte at each end would leave half of the é instead of "". A block of zeros stays zero when
    // raised to any power, so no text remains.
    const Case cases[] = {
        {one, false, "{\"a\":1,"},
        {Bytes(one.begin(), one.end() - 1), false, ""},
        {ByteUtil::Concat(one, Bytes(127, 9)), false, "{\"a\":1,"},
        {both, false, "{\"a\":1,\"b\":\"é\"}"},
        {both, true, "\"a\":1,\"b\":\"é\""},
        {test::RaiseWithPrivateKey(key.get(), "xé"), true, ""},
        {Bytes(128, 0), false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RsaBlockDecoder::Decode(c.data, c.trim, blob), c.text) << c.text;
    }
}

TEST_F(RsaBlockDecoderTest, KeyComesFromTheSettingAndBadKeysOrBlocksAnswerEmpty) {
    const Bytes block = test::RaiseWithPrivateKey(key.get(), "hello");
    ::unsetenv("TOVRANE_RSA_BLOCK_DECODER_KEY");
    // Without a key argument the decoder takes the key from the setting. The variable is unset
    // first so that a value inherited from the shell cannot decide the result.
    EXPECT_EQ(RsaBlockDecoder::Decode(block, false), "");
    EXPECT_TRUE(Logged("[RsaBlockDecoder]No public key: the setting RSA_BLOCK_DECODER_KEY is empty"));

    ::setenv("TOVRANE_RSA_BLOCK_DECODER_KEY", Base64Util::EncodeBytes(blob).c_str(), 1);
    // This works after the failed call above, so an empty setting is not remembered from the first
    // use.
    EXPECT_EQ(RsaBlockDecoder::Decode(block, false), "hello");
    ::unsetenv("TOVRANE_RSA_BLOCK_DECODER_KEY");

    Bytes shortBlob(blob.begin(), blob.end() - 1);
    EXPECT_EQ(RsaBlockDecoder::Decode(block, false, shortBlob), "");
    EXPECT_TRUE(Logged("[RsaBlockDecoder]The key is not a 1024-bit RSA public-key blob (147 bytes)"));
    Bytes badMagic = blob;
    // Index 8 is the 'R' of the "RSA1" mark that PublicKeyBlob writes after the first 8 header
    // bytes. The length stays 148, so the size check alone cannot refuse this blob.
    badMagic[8] = 'X';
    EXPECT_EQ(RsaBlockDecoder::Decode(block, false, badMagic), "");
    EXPECT_EQ(RsaBlockDecoder::Decode(Bytes(128, 0xFF), false, blob), "") << "a number above the modulus";
    EXPECT_TRUE(Logged("[RsaBlockDecoder]Block 0 does not fit the key"));
    // Trimming needs two characters to drop. "xé" in the test above has exactly two and gives an
    // empty text without being refused; "x" has one.
    EXPECT_EQ(RsaBlockDecoder::Decode(test::RaiseWithPrivateKey(key.get(), "x"), true, blob), "");
    EXPECT_TRUE(Logged("[RsaBlockDecoder]Cannot trim a text of fewer than two characters"));
}

TEST_F(CryptoTest, XorScramblerTwiceRestoresAndNeedsAKey) {
    const Bytes key = ByteUtil::ToBytes("0123456789ab");
    Bytes empty;
    EXPECT_TRUE(XorScrambler::Apply(empty, key).empty());
    // XOR with zero shows the key itself. The key has 12 bytes, so 13 bytes of data make it wrap:
    // index 11 gets key[11] and index 12 gets key[0] again.
    Bytes data(13, 0);
    XorScrambler::Apply(data, key);
    EXPECT_EQ(data[12], key[0]);
    EXPECT_EQ(data[11], key[11]);
    XorScrambler::Apply(data, key);
    EXPECT_EQ(data, Bytes(13, 0));

    ::unsetenv("TOVRANE_XOR_SCRAMBLER_KEY");
    Bytes text = ByteUtil::ToBytes("plain");
    // With no key set, the text comes back unchanged and the reason is logged.
    EXPECT_EQ(XorScrambler::ApplyToText(text), "plain");
    EXPECT_TRUE(Logged("[XorScrambler]The setting XOR_SCRAMBLER_KEY is empty or not Base64"));
    ::setenv("TOVRANE_XOR_SCRAMBLER_KEY", Base64Util::EncodeBytes(key).c_str(), 1);
    // Apply changes the buffer in place, and its result can be ignored.
    XorScrambler::Apply(text);
    EXPECT_NE(text, ByteUtil::ToBytes("plain"));
    EXPECT_EQ(XorScrambler::ApplyToText(text), "plain");
    ::unsetenv("TOVRANE_XOR_SCRAMBLER_KEY");
    Bytes shortKey = ByteUtil::ToBytes("short");
    // Holds only if ApplyToText above restored the buffer in place and the 5-byte key is refused,
    // leaving the bytes as they are.
    EXPECT_EQ(XorScrambler::Apply(text, shortKey), ByteUtil::ToBytes("plain"));
}

}  // namespace
}  // namespace tovrane
