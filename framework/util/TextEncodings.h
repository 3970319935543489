#pragma once
// The two UTF-8 encodings: with a byte-order mark as preamble (stream writers put it first) and
// without. Turning text into bytes never adds the mark.
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"

namespace tovrane {

class TextEncoding {
public:
    explicit constexpr TextEncoding(bool hasPreamble) : hasPreamble_(hasPreamble) {}

    Bytes GetPreamble() const;
    Bytes GetBytes(std::string_view text) const;
    // Invalid sequences become U+FFFD; a leading mark is kept as text, as it came.
    std::string GetString(ByteSpan bytes) const;

private:
    bool hasPreamble_;
};

struct TextEncodings {
    static const TextEncoding Utf8;
    static const TextEncoding Utf8NoBom;
};

}  // namespace tovrane
