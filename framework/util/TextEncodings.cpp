/*
 * Serves both UTF-8 variants with one class whose flag affects only the preamble; conversions in
 * either direction go to ByteUtil and ignore it.
 */
#include "framework/util/TextEncodings.h"

namespace tovrane {

const TextEncoding TextEncodings::Utf8{true};
const TextEncoding TextEncodings::Utf8NoBom{false};

Bytes TextEncoding::GetPreamble() const {
    if (!hasPreamble_) return {};
    return {0xEF, 0xBB, 0xBF};
}

Bytes TextEncoding::GetBytes(std::string_view text) const { return ByteUtil::ToBytes(text); }

std::string TextEncoding::GetString(ByteSpan bytes) const { return ByteUtil::ToText(bytes); }

}  // namespace tovrane
