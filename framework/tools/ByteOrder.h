/*
 * Converts integers and byte buffers from native to big-endian order, leaving them unchanged on a
 * big-endian machine.
 */
#pragma once
// Network (big-endian) byte order.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace tovrane {

class ByteOrder {
public:
    // The unsigned type keeps the bit pattern, so a negative value is swapped like any other.
    static std::int16_t HostToNetwork(std::int16_t v) { return static_cast<std::int16_t>(Big(static_cast<std::uint16_t>(v))); }
    static std::int32_t HostToNetwork(std::int32_t v) { return static_cast<std::int32_t>(Big(static_cast<std::uint32_t>(v))); }
    static std::int64_t HostToNetwork(std::int64_t v) { return static_cast<std::int64_t>(Big(static_cast<std::uint64_t>(v))); }

    // Reverses in place on a little-endian machine.
    static std::vector<std::uint8_t>& ToBigEndian(std::vector<std::uint8_t>& bytes) {
        // The whole buffer counts as one number; several values packed together would also swap
        // places.
        if constexpr (std::endian::native == std::endian::little) std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }
    static std::uint32_t ToBigEndian(std::uint32_t v) { return Big(v); }

private:
    template <typename U>
    static U Big(U v) {
        if constexpr (std::endian::native == std::endian::big) return v;
        U out = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            // The lowest byte of v ends up on top: for a 16-bit 0x1234, out is 0x34, then 0x3412.
            out = static_cast<U>((out << 8) | ((v >> (8 * i)) & 0xFF));
        }
        return out;
    }
};

}  // namespace tovrane
