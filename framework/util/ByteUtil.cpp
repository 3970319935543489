/*
 * Joins byte arrays and converts between text and bytes. ToBytes copies the text's bytes
 * unchecked, while ToText walks its input with SequenceLength, copying valid sequences and
 * replacing invalid ones. The counted Concat limits its count and then uses the plain one.
 */
#include "framework/util/ByteUtil.h"

#include <algorithm>

#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

// Length of the valid sequence starting at i, or the length of its longest invalid start
// (at least 1), following the Unicode "maximal subpart" practice for one U+FFFD each.
std::size_t SequenceLength(ByteSpan b, std::size_t i, bool& valid) {
    std::uint8_t c = b[i];
    valid = true;
    if (c < 0x80) return 1;
    std::size_t need;
    std::uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        // After E0 a lower second byte would be overlong; after ED a higher one would encode a
        // surrogate.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        // After F0 a lower second byte would be overlong; after F4 a higher one would pass
        // U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        valid = false;
        return 1;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= b.size()) {
            valid = false;
            return k;
        }
        std::uint8_t t = b[i + k];
        std::uint8_t min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
        if (t < min || t > max) {
            valid = false;
            // The byte that does not fit is not counted, so it is read again as a new start: E2 82
            // 41 gives one U+FFFD and then "A".
            return k;
        }
    }
    return need + 1;
}

}  // namespace

Bytes ByteUtil::Concat(ByteSpan a, ByteSpan b) {
    Bytes out;
    out.reserve(a.size() + b.size());
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

Bytes ByteUtil::Concat(ByteSpan a, ByteSpan b, std::size_t count) {
    if (count > b.size()) {
        LogUtil::LogErrorFormat("[ByteUtil]Concat count {0} past the end of {1} bytes", count, b.size());
        // first() requires a count within the span.
        count = b.size();
    }
    return Concat(a, b.first(count));
}

Bytes ByteUtil::ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string ByteUtil::ToText(ByteSpan bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        bool valid = false;
        std::size_t n = SequenceLength(bytes, i, valid);
        if (valid) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), n);
        } else {
            out += "\xEF\xBF\xBD";
        }
        // n is at least 1 even for invalid input, so the loop always ends.
        i += n;
    }
    return out;
}

}  // namespace tovrane
