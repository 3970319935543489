#pragma once
// Byte arrays: joining them and UTF-8 text to and from bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

class ByteUtil {
public:
    static Bytes Concat(ByteSpan a, ByteSpan b);
    // a, then the first `count` bytes of b; a count past the end of b takes all of b, with an error line.
    static Bytes Concat(ByteSpan a, ByteSpan b, std::size_t count);
    static Bytes ToBytes(std::string_view text);
    // Invalid UTF-8 sequences become U+FFFD, so the text is always valid UTF-8.
    static std::string ToText(ByteSpan bytes);
};

}  // namespace tovrane
