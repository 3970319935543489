/*
 * Checks the codecs that turn bytes into text and back: Base64, UTF-8 conversion and zlib
 * compression. They share one way of failing, which is an empty or shortened result plus a log
 * line, so many checks look at both. The packed text form of zlib passes through Base64, and a bad
 * string there is reported by the Base64 step.
 */
#include <gtest/gtest.h>

#include "framework/util/Base64Util.h"
#include "framework/util/ByteUtil.h"
#include "framework/util/TextEncodings.h"
#include "framework/util/ZlibCodec.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using engine::LogSink;

// The log sink is shared by the whole process, so it is emptied before and after each test to keep
// lines from leaking between them.
class CodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
    }
    void TearDown() override { LogSink::Instance().Clear(); }
};

TEST_F(CodecTest, Base64FollowsRfc4648) {
    struct Case {
        const char* text;
        const char* base64;
    };
    for (auto c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
                   Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Util::EncodeText(c.text), c.base64);
        EXPECT_EQ(Base64Util::DecodeText(TextEncodings::Utf8, c.base64), c.text);
    }
    // Covers every byte value, including NUL and those that are not valid UTF-8, which the text
    // cases cannot.
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(Base64Util::DecodeBytes(Base64Util::EncodeBytes(all)), all);
    // Line breaks inside the text are skipped when decoding.
    EXPECT_EQ(Base64Util::DecodeText(TextEncodings::Utf8NoBom, "Zm9v\r\nYmFy"), "foobar");
}

TEST_F(CodecTest, InvalidBase64AnswersEmptyWithAnErrorLine) {
    // Each string breaks a different rule: a length that is no multiple of four, a stray
    // character, padding in the middle, too much padding, and characters outside the alphabet.
    for (const char* bad : {"Zm9", "Zm9v!", "Z=9v", "Zg===", "@@@@"}) {
        // Cleared on each round so that a line logged for an earlier string cannot satisfy the
        // check.
        LogSink::Instance().Clear();
        // Starts with one byte so that finding it empty shows the failed call cleared it.
        Bytes out{1};
        EXPECT_FALSE(Base64Util::TryDecodeBytes(bad, out)) << bad;
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(Base64Util::DecodeBytes(bad).empty());
        EXPECT_TRUE(LogSink::Instance().Contains("[Base64Util]Invalid Base64")) << bad;
    }
}

TEST_F(CodecTest, TextEncodingsNeverAddTheMark) {
    // The mark can be asked for separately, but encoding text does not put it in front, so both
    // encodings produce the same bytes.
    EXPECT_EQ(TextEncodings::Utf8.GetPreamble(), (Bytes{0xEF, 0xBB, 0xBF}));
    EXPECT_TRUE(TextEncodings::Utf8NoBom.GetPreamble().empty());
    EXPECT_EQ(TextEncodings::Utf8.GetBytes("a"), (Bytes{'a'}));
    EXPECT_EQ(Base64Util::EncodeText(TextEncodings::Utf8, "a"), Base64Util::EncodeText(TextEncodings::Utf8NoBom, "a"));
}

TEST_F(CodecTest, ByteUtilConcatAndText) {
    Bytes a{1, 2}, b{3, 4, 5};
    EXPECT_EQ(ByteUtil::Concat(a, b), (Bytes{1, 2, 3, 4, 5}));
    // The third argument is how many bytes to take from the second array: 0 takes none and 2 takes
    // 3 and 4. A count of 9 is cut to the 3 available and logged.
    EXPECT_EQ(ByteUtil::Concat(a, b, 0), a);
    EXPECT_EQ(ByteUtil::Concat(a, b, 2), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(ByteUtil::Concat(a, b, 9), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_TRUE(LogSink::Instance().Contains("[ByteUtil]Concat count 9 past the end of 3 bytes"));
    EXPECT_EQ(ByteUtil::ToText(ByteUtil::ToBytes("h\xC3\xA9")), "h\xC3\xA9");
}

TEST_F(CodecTest, InvalidUtf8BecomesReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        Bytes in;
        std::string out;
    };
    // A sequence cut short, such as E4 BD, becomes one replacement. Bytes that cannot start or
    // continue a valid sequence are replaced one by one: C0 80 is an overlong form, ED A0 80 a
    // surrogate, F4 90 80 80 lies above U+10FFFF. The last case is a valid four-byte character and
    // passes unchanged.
    for (const auto& c : {Case{{'a', 0xFF, 'b'}, "a" + r + "b"}, Case{{0xC3}, r}, Case{{0xE4, 0xBD}, r},
                          Case{{0xC0, 0x80}, r + r}, Case{{0xED, 0xA0, 0x80}, r + r + r},
                          Case{{0xF4, 0x90, 0x80, 0x80}, r + r + r + r}, Case{{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"}}) {
        EXPECT_EQ(ByteUtil::ToText(c.in), c.out);
    }
}

TEST_F(CodecTest, ZlibRoundTrips) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "row " + std::to_string(i) + " \xE4\xBD\xA0\n";
    // In zlib, -1 selects the default level, 0 stores without compressing and 9 is the strongest.
    for (int level : {-1, 0, 1, 9}) {
        Bytes packed = ZlibCodec::Compress(ByteUtil::ToBytes(text), level);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0] & 0x0F, 8);  // deflate inside a zlib header
        EXPECT_EQ(ZlibCodec::BytesToText(ZlibCodec::Decompress(packed)), text);
        EXPECT_EQ(ZlibCodec::DecompressText(ZlibCodec::CompressText(text, level)), text);
    }
    // Empty input is not an error in either direction, so nothing may be logged for it.
    EXPECT_TRUE(ZlibCodec::Compress({}, 6).empty());
    EXPECT_TRUE(ZlibCodec::Decompress({}).empty());
    EXPECT_FALSE(LogSink::Instance().Contains("[ZlibCodec]"));
}

TEST_F(CodecTest, BrokenZlibStreamsAnswerEmptyWithAnErrorLine) {
    Bytes packed = ZlibCodec::Compress(ByteUtil::ToBytes(std::string(50000, 'x') + "end"), 6);
    // A zlib stream ends with a 4-byte checksum, so dropping five bytes also removes the end of
    // the deflate data.
    Bytes truncated(packed.begin(), packed.end() - 5);
    EXPECT_TRUE(ZlibCodec::Decompress(truncated).empty());
    EXPECT_TRUE(LogSink::Instance().Contains("[ZlibCodec]Decompress: the stream ends before its end mark"));

    LogSink::Instance().Clear();
    EXPECT_TRUE(ZlibCodec::Decompress(ByteUtil::ToBytes("not a zlib stream")).empty());
    EXPECT_TRUE(LogSink::Instance().Contains("[ZlibCodec]Decompress: "));

    LogSink::Instance().Clear();
    EXPECT_EQ(ZlibCodec::DecompressText("not base64!"), "");
    EXPECT_TRUE(LogSink::Instance().Contains("[Base64Util]Invalid Base64"));

    LogSink::Instance().Clear();
    // Levels end at 9, so 10 is refused with a log line and an empty result.
    EXPECT_TRUE(ZlibCodec::Compress(Bytes{1}, 10).empty());
    EXPECT_TRUE(LogSink::Instance().Contains("[ZlibCodec]Compress level 10"));
}

TEST_F(CodecTest, InflatedSizeIsBounded) {
    // A highly repetitive input packs very small, so the size of the packed data says little about
    // the output. The limit applies to the inflated bytes: going over it yields nothing rather
    // than a part, and exactly 100000 is still allowed.
    Bytes packed = ZlibCodec::Compress(Bytes(100000, 0), 9);
    EXPECT_TRUE(ZlibCodec::Decompress(packed, 50000).empty());
    EXPECT_TRUE(LogSink::Instance().Contains("[ZlibCodec]Decompress: more than 50000 bytes"));
    EXPECT_EQ(ZlibCodec::Decompress(packed, 100000).size(), 100000u);
}

}  // namespace
}  // namespace tovrane
