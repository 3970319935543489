#pragma once
// A growable in-memory byte stream with one read/write position. Fields are little-endian;
// strings are an unsigned 16-bit byte count and that many UTF-8 bytes. Reads past the end never
// fail: missing bytes count as 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/util/ByteUtil.h"

namespace tovrane {

class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(Bytes bytes) : data_(std::move(bytes)) {}

    std::size_t Position() const { return position_; }
    // Past the end is allowed; the next write fills the gap with zeros.
    void SetPosition(std::size_t position) { position_ = position; }
    std::size_t Length() const { return data_.size(); }
    const Bytes& Data() const { return data_; }
    Bytes ToArray() const { return data_; }

    void WriteShort(std::int16_t v);
    void WriteUShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteUInt(std::uint32_t v);
    void WriteLong(std::int64_t v);
    void WriteULong(std::uint64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBool(bool v);
    // False, with "String out of range" logged and the stream unchanged, past 65535 UTF-8 bytes.
    bool WriteString(std::string_view text);
    void WriteBytes(ByteSpan first, ByteSpan second = {});

    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    // True only for the byte 1.
    bool ReadBool();
    std::string ReadString();

private:
    void Write(const std::uint8_t* bytes, std::size_t count);
    // Fills `count` bytes from the position, zeros for what is missing, and advances by what was there.
    void Read(std::uint8_t* bytes, std::size_t count);
    template <typename T>
    void WriteLittle(T v);
    template <typename T>
    T ReadLittle();

    Bytes data_;
    std::size_t position_ = 0;
};

}  // namespace tovrane
