/*
 * Writes and reads typed fields in a byte buffer at a single shared position. The typed methods go
 * through WriteLittle and ReadLittle or straight to Write and Read, which alone copy bytes and
 * advance the position. Since writing moves the same position, SetPosition must go back before the
 * written fields can be read. Fields carry no type marks, so they have to be read in the order and
 * widths in which they were written.
 */
#include "framework/util/ByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "framework/log/LogUtil.h"

namespace tovrane {

template <typename T>
void ByteStream::WriteLittle(T v) {
    using U = std::make_unsigned_t<T>;
    auto u = static_cast<U>(v);
    std::uint8_t bytes[sizeof(T)];
    // Shifting makes the layout independent of the machine's own byte order: 0x1234 is stored as
    // 34 12.
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(u >> (8 * i));
    Write(bytes, sizeof(T));
}

template <typename T>
T ByteStream::ReadLittle() {
    using U = std::make_unsigned_t<T>;
    std::uint8_t bytes[sizeof(T)];
    Read(bytes, sizeof(T));
    U u = 0;
    // The inner cast returns a promoted narrow value to its own width before it is merged.
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return static_cast<T>(u);
}

void ByteStream::Write(const std::uint8_t* bytes, std::size_t count) {
    // An empty write neither grows the buffer to a position past the end nor hands memcpy a null
    // pointer.
    if (count == 0) return;
    // Grows only when needed, so writing in the middle overwrites bytes and keeps those after
    // them.
    if (position_ + count > data_.size()) data_.resize(position_ + count);
    std::memcpy(data_.data() + position_, bytes, count);
    position_ += count;
}

void ByteStream::Read(std::uint8_t* bytes, std::size_t count) {
    if (count == 0) return;
    // The position may lie past the end, where the unsigned subtraction would wrap around.
    std::size_t available = position_ < data_.size() ? std::min(count, data_.size() - position_) : 0;
    if (available > 0) std::memcpy(bytes, data_.data() + position_, available);
    // ReadInt with only the bytes 01 02 left gives 0x0201, which is 513, and stops at the end.
    std::memset(bytes + available, 0, count - available);
    position_ += available;
}

void ByteStream::WriteShort(std::int16_t v) { WriteLittle(v); }
void ByteStream::WriteUShort(std::uint16_t v) { WriteLittle(v); }
void ByteStream::WriteInt(std::int32_t v) { WriteLittle(v); }
void ByteStream::WriteUInt(std::uint32_t v) { WriteLittle(v); }
void ByteStream::WriteLong(std::int64_t v) { WriteLittle(v); }
void ByteStream::WriteULong(std::uint64_t v) { WriteLittle(v); }
// The bit pattern is stored, not a converted number: 1.0f is 0x3F800000, written as 00 00 80 3F.
void ByteStream::WriteFloat(float v) { WriteLittle(std::bit_cast<std::uint32_t>(v)); }
void ByteStream::WriteDouble(double v) { WriteLittle(std::bit_cast<std::uint64_t>(v)); }

void ByteStream::WriteBool(bool v) {
    std::uint8_t b = v ? 1 : 0;
    Write(&b, 1);
}

bool ByteStream::WriteString(std::string_view text) {
    // Checked before the count is written, since a larger size would be cut to 16 bits and no
    // longer match the text.
    if (text.size() > 0xFFFF) {
        LogUtil::LogError("[ByteStream]String out of range");
        return false;
    }
    WriteUShort(static_cast<std::uint16_t>(text.size()));
    Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return true;
}

void ByteStream::WriteBytes(ByteSpan first, ByteSpan second) {
    Write(first.data(), first.size());
    Write(second.data(), second.size());
}

std::int16_t ByteStream::ReadShort() { return ReadLittle<std::int16_t>(); }
std::uint16_t ByteStream::ReadUShort() { return ReadLittle<std::uint16_t>(); }
std::int32_t ByteStream::ReadInt() { return ReadLittle<std::int32_t>(); }
std::uint32_t ByteStream::ReadUInt() { return ReadLittle<std::uint32_t>(); }
std::int64_t ByteStream::ReadLong() { return ReadLittle<std::int64_t>(); }
std::uint64_t ByteStream::ReadULong() { return ReadLittle<std::uint64_t>(); }
float ByteStream::ReadFloat() { return std::bit_cast<float>(ReadLittle<std::uint32_t>()); }
double ByteStream::ReadDouble() { return std::bit_cast<double>(ReadLittle<std::uint64_t>()); }

bool ByteStream::ReadBool() {
    std::uint8_t b = 0;
    Read(&b, 1);
    return b == 1;
}

std::string ByteStream::ReadString() {
    // A count larger than the remaining data still gives that many bytes, the missing ones as NUL
    // characters in the text.
    std::size_t count = ReadUShort();
    std::vector<std::uint8_t> bytes(count);
    Read(bytes.data(), count);
    return ByteUtil::ToText(bytes);
}

}  // namespace tovrane
