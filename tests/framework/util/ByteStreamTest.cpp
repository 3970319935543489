/*
 * Checks a byte buffer with a single position that both writing and reading move. Numbers are
 * stored low byte first at fixed width, and strings as a 16-bit byte count followed by their
 * bytes. Since a write leaves the position behind the new data, a test that reads back first sets
 * it to 0. Reading past the end yields zeros instead of failing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/util/ByteStream.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using engine::LogSink;

TEST(ByteStreamTest, FixedWidthFieldsRoundTripLittleEndian) {
    ByteStream s;
    s.WriteShort(-2);
    s.WriteUShort(0xBEEF);
    s.WriteInt(std::numeric_limits<std::int32_t>::min());
    s.WriteUInt(0x01020304);
    s.WriteLong(std::numeric_limits<std::int64_t>::min());
    s.WriteULong(std::numeric_limits<std::uint64_t>::max() - 1);
    s.WriteFloat(-1.5f);
    s.WriteDouble(1.0 / 3.0);
    EXPECT_EQ(s.Length(), 2u + 2 + 4 + 4 + 8 + 8 + 4 + 8);
    // The unsigned int starts after 2 + 2 + 4 = 8 bytes, so offset 8 holds its lowest byte and
    // offset 11 its highest.
    EXPECT_EQ(s.Data()[4 + 4], 0x04);  // low byte first
    EXPECT_EQ(s.Data()[4 + 7], 0x01);
    s.SetPosition(0);
    EXPECT_EQ(s.ReadShort(), -2);
    EXPECT_EQ(s.ReadUShort(), 0xBEEF);
    EXPECT_EQ(s.ReadInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.ReadUInt(), 0x01020304u);
    EXPECT_EQ(s.ReadLong(), std::numeric_limits<std::int64_t>::min());
    auto before = s.Position();
    EXPECT_EQ(s.ReadULong(), std::numeric_limits<std::uint64_t>::max() - 1);
    EXPECT_EQ(s.Position() - before, 8u);
    EXPECT_EQ(s.ReadFloat(), -1.5f);
    // Exact equality is right even for a fraction like this, because the bits are stored and
    // restored without rounding.
    EXPECT_EQ(s.ReadDouble(), 1.0 / 3.0);
}

TEST(ByteStreamTest, BooleansAreOneAndZeroAndOnlyOneReadsTrue) {
    ByteStream s;
    s.WriteBool(true);
    s.WriteBool(false);
    EXPECT_EQ(s.Data(), (Bytes{1, 0}));
    // Other non-zero bytes, here 2 and 0xFF, read as false, unlike the usual C++ conversion to
    // bool.
    ByteStream r(Bytes{1, 0, 2, 0xFF});
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());  // past the end
}

TEST(ByteStreamTest, StringsCarryASixteenBitByteCount) {
    ByteStream s;
    EXPECT_TRUE(s.WriteString(""));
    EXPECT_EQ(s.Data(), (Bytes{0, 0}));
    // One character of three UTF-8 bytes, so the count is 3, stored as 3, 0.
    EXPECT_TRUE(s.WriteString("\xE4\xBD\xA0"));
    EXPECT_EQ(s.Data(), (Bytes{0, 0, 3, 0, 0xE4, 0xBD, 0xA0}));
    s.SetPosition(0);
    EXPECT_EQ(s.ReadString(), "");
    EXPECT_EQ(s.ReadString(), "\xE4\xBD\xA0");
}

TEST(ByteStreamTest, StringLengthLimit) {
    LogSink::Instance().SetCapture(true);
    LogSink::Instance().Clear();
    ByteStream s;
    // 65535 is the largest count 16 bits can hold, and with its 2-byte prefix the string takes
    // 65537 bytes. One character more is refused before anything is written, so length and
    // position stay where they were.
    std::string longest(65535, 'a');
    EXPECT_TRUE(s.WriteString(longest));
    EXPECT_EQ(s.Length(), 65537u);
    EXPECT_FALSE(s.WriteString(longest + "a"));
    EXPECT_EQ(s.Length(), 65537u);
    EXPECT_EQ(s.Position(), 65537u);
    EXPECT_TRUE(LogSink::Instance().Contains("[ByteStream]String out of range"));
    s.SetPosition(0);
    EXPECT_EQ(s.ReadString(), longest);
    LogSink::Instance().Clear();
}

TEST(ByteStreamTest, ReadsPastTheEndCountMissingBytesAsZero) {
    ByteStream s(Bytes{0x34, 0x12});
    // The two missing high bytes count as zero, giving 0x00001234, and the position stops at the
    // end instead of moving by four.
    EXPECT_EQ(s.ReadInt(), 0x1234);
    EXPECT_EQ(s.Position(), 2u);
    EXPECT_EQ(s.ReadLong(), 0);
    // The count promises 4 bytes but 2 follow. The string keeps the promised length and is filled
    // up with NULs.
    ByteStream t(Bytes{4, 0, 'a', 'b'});
    EXPECT_EQ(t.ReadString(), std::string("ab\0\0", 4));
}

TEST(ByteStreamTest, WriteBytesAppendsBothRawAndOverwritesAtThePosition) {
    ByteStream s;
    s.WriteBytes(Bytes{1, 2}, Bytes{3});
    s.WriteBytes(Bytes{4});
    EXPECT_EQ(s.Data(), (Bytes{1, 2, 3, 4}));
    s.SetPosition(1);
    s.WriteUShort(0x0909);
    EXPECT_EQ(s.Data(), (Bytes{1, 9, 9, 4}));
    // Moving beyond the 4 bytes is allowed, and the next write fills the gap at offsets 4 and 5
    // with zeros.
    s.SetPosition(6);
    s.WriteBool(true);
    EXPECT_EQ(s.Data(), (Bytes{1, 9, 9, 4, 0, 0, 1}));
}

}  // namespace
}  // namespace tovrane
