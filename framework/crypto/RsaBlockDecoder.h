#pragma once
// Turns back text that was raised to a power with an RSA private key, 128-byte block by block, with
// the matching public key. It removes no padding and checks nothing: it proves nothing about who
// wrote the data, so it must never stand in for a signature or any other check of authenticity.
//
// The public key is the setting RSA_BLOCK_DECODER_KEY: Base64 of a 148-byte public-key blob (a
// 20-byte header: type 0x06, version 0x02, two reserved bytes, the algorithm id, the magic "RSA1",
// the modulus length in bits (1024) and the public exponent; then the 128-byte modulus, least
// significant byte first). No key is built in.
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"

namespace tovrane {

class RsaBlockDecoder {
public:
    static constexpr std::string_view kKeySetting = "RSA_BLOCK_DECODER_KEY";
    static constexpr std::size_t kBlockSize = 128;
    static constexpr std::size_t kBlobSize = 148;

    // With the key of the setting. Each whole block becomes the UTF-8 text of its number (leading
    // zero bytes skipped); a final partial block is ignored. trim drops the first and the last
    // character of the whole result. A missing or malformed key, a block the key cannot take, or a
    // trim of fewer than two characters answers the empty text, with an error line.
    static std::string Decode(ByteSpan data, bool trim);
    // The same with the given key blob.
    static std::string Decode(ByteSpan data, bool trim, ByteSpan keyBlob);
};

}  // namespace tovrane
