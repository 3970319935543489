#pragma once
// zlib streams (RFC 1950 around deflate, RFC 1951), for the configuration document the server
// sends at login. Empty input stands for absent input and gives empty output. A stream that
// does not inflate answers empty, with an error line.
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"

namespace tovrane {

class ZlibCodec {
public:
    // Above this an inflated stream is refused, so a small hostile stream cannot exhaust memory.
    static constexpr std::size_t kMaxInflatedBytes = std::size_t{256} << 20;

    // Level -1 (zlib's default) or 0..9; another level answers empty, with an error line.
    static Bytes Compress(ByteSpan bytes, int level);
    static Bytes Decompress(ByteSpan bytes, std::size_t maxBytes = kMaxInflatedBytes);
    static std::string CompressText(std::string_view text, int level);
    static std::string DecompressText(std::string_view base64);
    static std::string BytesToText(ByteSpan bytes);
};

}  // namespace tovrane
