/*
 * Checks the AES helper and the JSON text encryption built on it, from the raw cipher up to Base64
 * text. One known vector pins the algorithm and mode, and round trips then cover padding, NUL
 * handling and key sizes. Calls without a key run while the fixture's scoped test key is alive.
 * Bad sizes give an empty result and a log line, while a wrong key of valid size is not noticed at
 * all.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/util/AesUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "platform/engine/Log.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

using engine::LogSink;

// Writes the high four bits of each byte first, then the low four, so 0x7a becomes "7a".
std::string Hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Reads two digits at a time, so "2b" becomes byte 43. The input needs an even length, and
// std::stoi throws if a pair does not start with a hex digit. The result may hold NUL bytes, which
// std::string keeps.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// The log sink is one shared instance, so lines from an earlier test are cleared first. As a
// member, the key object is constructed before SetUp and lives until the test object is destroyed.
class AesUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
    }
    ScopedTestAesKey key_;
};

TEST_F(AesUtilTest, IsAes128CbcOnTheStandardVector) {
    // The first block of the published AES-128-CBC example: a whole block gets no padding.
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = AesUtil::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Hex(*cipher), "7649abac8119b246cee98e9b12e9197d");
}

TEST_F(AesUtilTest, PadsWithZerosToWholeBlocksByUtf8Length) {
    struct Case {
        std::string text;
        std::size_t bytes;
    };
    // Sizes round up to the next multiple of 16: 17 bytes need 32, while 16 stay 16 and empty text
    // stays empty. The non-ASCII rows show that bytes are counted, not characters.
    for (const Case& c : {Case{"", 0}, Case{"abc", 16}, Case{"0123456789abcdef", 16}, Case{"0123456789abcdefg", 32},
                          // 5 characters, 15 bytes: one block; one more 3-byte character makes two.
                          Case{"世界好棒啊", 16}, Case{"世界好棒啊呀", 32}}) {
        auto cipher = AesUtil::Encrypt(c.text);
        ASSERT_TRUE(cipher) << c.text;
        EXPECT_EQ(cipher->size(), c.bytes) << c.text;
        EXPECT_EQ(AesUtil::Decrypt(*cipher), c.text);
    }
    // Zero padding, not a padding scheme of its own: "abc" enciphers as "abc" and thirteen NULs.
    EXPECT_EQ(AesUtil::Encrypt("abc"), AesUtil::Encrypt(std::string("abc") + std::string(13, '\0')));
}

TEST_F(AesUtilTest, CutsAtTheFirstNulUnlessItOpensTheText) {
    // The explicit length keeps the embedded NULs, which a plain C string would end at. Zero
    // padding cannot be told from NULs in the text, so decrypting stops at the first one and "def"
    // is lost.
    auto cut = AesUtil::Encrypt(std::string("abc\0def\0", 8));
    EXPECT_EQ(AesUtil::Decrypt(*cut), "abc");
    // A text that opens with NUL is returned whole, padding included.
    auto whole = AesUtil::Encrypt(std::string("\0ab", 3));
    EXPECT_EQ(AesUtil::Decrypt(*whole), std::string("\0ab", 3) + std::string(13, '\0'));
}

TEST_F(AesUtilTest, RefusesKeysVectorsAndPartialBlocksWithoutLoggingThem) {
    // Each call breaks one size rule: a 15-byte key, a 5-byte vector, and a cipher of 17 bytes
    // that is no multiple of 16.
    EXPECT_FALSE(AesUtil::Encrypt("x", "short-key-15byt", kTestAesIv));
    EXPECT_FALSE(AesUtil::Encrypt("x", kTestAesKey, "short"));
    EXPECT_FALSE(AesUtil::Decrypt(Bytes(17, 1)));
    EXPECT_TRUE(LogSink::Instance().Contains("[AesUtil]Encrypt: key of 15 bytes or vector of 16 bytes is no AES size"));
    EXPECT_TRUE(LogSink::Instance().Contains("[AesUtil]Decrypt: 17 bytes are not whole 16-byte blocks"));
    // Messages may state lengths but must not quote the key or the vector, so every captured line
    // is searched for both.
    for (const auto& line : LogSink::Instance().Lines()) {
        EXPECT_EQ(line.text.find("short-key"), std::string::npos);
        EXPECT_EQ(line.text.find(kTestAesIv), std::string::npos);
    }
    // 24- and 32-byte keys are AES-192 and AES-256.
    for (std::string longKey : {std::string(24, 'k'), std::string(32, 'k')}) {
        auto cipher = AesUtil::Encrypt("longer keys", longKey, kTestAesIv);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(AesUtil::Decrypt(*cipher, longKey, kTestAesIv), "longer keys");
    }
}

TEST_F(AesUtilTest, AnotherKeyGarblesWithoutAnError) {
    auto cipher = AesUtil::Encrypt("{\"a\":1}");
    // CBC carries no check value, so a wrong key still yields a result, only with different
    // content. Callers cannot take a filled result as proof that the key was right.
    auto other = AesUtil::Decrypt(*cipher, "0000000000000000", kTestAesIv);
    ASSERT_TRUE(other);
    EXPECT_NE(*other, "{\"a\":1}");
}

TEST_F(AesUtilTest, EncipheredJsonTextIsBase64OfTheCipher) {
    // The first argument differs between encrypting and decrypting, yet the text comes back, so it
    // does not take part in the cipher.
    std::string text = JsonEncryptUtil::EncryptText("any", "{\"Langue\":[]}");
    EXPECT_EQ(text.find("Langue"), std::string::npos);
    EXPECT_EQ(JsonEncryptUtil::DecryptText("other", text), "{\"Langue\":[]}");
    // Text that is not Base64 comes back as an empty string here, whereas the Try form below
    // reports failure through its result.
    EXPECT_EQ(JsonEncryptUtil::DecryptText("p", "###"), "");
    EXPECT_FALSE(JsonEncryptUtil::TryDecryptText("QUJD"));  // three bytes: no whole block
}

}  // namespace
}  // namespace tovrane::test
