/*
 * Converts a native 64-bit number or decimal text into a sign and nine-digit words, and writes
 * those words back as text. Both text entries go through Parse; the throwing constructor only
 * turns its empty result into an exception. Each way in ends without high zero words or a negative
 * zero, which the memberwise equality and the zero test rely on.
 */
#include "services/math/BigInteger.h"

#include <stdexcept>

namespace tovrane {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

BigInteger::BigInteger(std::int64_t value) {
    negative_ = value < 0;
    // Through the unsigned magnitude, so the most negative value has one too.
    std::uint64_t magnitude = negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // For -5000000001 this stores 1, then 5; zero stores nothing.
    while (magnitude != 0) {
        digits_.push_back(static_cast<std::uint32_t>(magnitude % kBase));
        magnitude /= kBase;
    }
}

BigInteger::BigInteger(std::string_view text) {
    auto parsed = Parse(text);
    if (!parsed) throw std::out_of_range("BigInteger: not a decimal integer");
    *this = std::move(*parsed);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // "12000000345" becomes the words 345 and 12.
    BigInteger result;
    // Nine decimal digits per word, taken from the end.
    for (std::size_t end = text.size(); end > 0;) {
        std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t word = 0;
        for (std::size_t i = begin; i < end; ++i) word = word * 10 + static_cast<std::uint32_t>(text[i] - '0');
        result.digits_.push_back(word);
        end = begin;
    }
    while (!result.digits_.empty() && result.digits_.back() == 0) result.digits_.pop_back();
    // "-0" has no words left here, so it loses its sign and equals "0".
    result.negative_ = negative && !result.digits_.empty();
    return result;
}

std::string BigInteger::ToString() const {
    if (digits_.empty()) return "0";
    std::string text = negative_ ? "-" : "";
    text += std::to_string(digits_.back());
    for (std::size_t i = digits_.size() - 1; i-- > 0;) {
        std::string word = std::to_string(digits_[i]);
        // Inner words need their leading zeros back: 12 and 345 must give "12000000345", not
        // "12345".
        text.append(9 - word.size(), '0');
        text += word;
    }
    return text;
}

}  // namespace tovrane
