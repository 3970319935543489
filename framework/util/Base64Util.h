#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648). Whitespace inside the text is
// skipped; anything else outside the alphabet makes the text invalid.
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"
#include "framework/util/TextEncodings.h"

namespace tovrane {

class Base64Util {
public:
    static std::string EncodeText(std::string_view text);
    static std::string EncodeText(const TextEncoding& encoding, std::string_view text);
    // Invalid Base64 answers the empty text, with an error line.
    static std::string DecodeText(const TextEncoding& encoding, std::string_view base64);
    static std::string EncodeBytes(ByteSpan bytes);
    // Invalid Base64 answers no bytes, with an error line.
    static Bytes DecodeBytes(std::string_view base64);
    // The same, telling an invalid text from an empty one.
    static bool TryDecodeBytes(std::string_view base64, Bytes& out);
};

}  // namespace tovrane
