#pragma once
// Scrambles bytes with a 12-byte key (byte i with key byte i mod 12); applying twice restores them.
// This hides data from a casual look and protects nothing: never use it for a secret.
// The key is the setting XOR_SCRAMBLER_KEY (Base64 of 12 bytes); no key is built in.
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"

namespace tovrane {

class XorScrambler {
public:
    static constexpr std::string_view kKeySetting = "XOR_SCRAMBLER_KEY";
    static constexpr std::size_t kKeySize = 12;

    // In place, with the setting's key. Without a usable key the data stays as it is, with an error line.
    static Bytes& Apply(Bytes& data);
    static Bytes& Apply(Bytes& data, ByteSpan key);
    // Apply, then the UTF-8 text of the result.
    static std::string ApplyToText(Bytes& data);
};

}  // namespace tovrane
