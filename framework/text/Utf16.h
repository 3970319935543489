#pragma once
// UTF-8 text to 16-bit text units and back, for code whose rules count in 16-bit units.
#include <string>
#include <string_view>

namespace tovrane {

class Utf16 {
public:
    // Invalid UTF-8 becomes U+FFFD.
    static std::u16string FromUtf8(std::string_view text);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view text);
};

}  // namespace tovrane
