#pragma once
// Large amounts (coins, scores, diamonds) as the windows show them: whole or fixed-point numbers,
// thousands separators and the letter suffixes K, M, B, T, aa … dy.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovrane {

class NumberFormat {
public:
    static constexpr int kSuffixCount = 107;

    // The suffix at `index` (0 is the empty text); an index outside the table answers the empty
    // text with an error line.
    static std::string_view Suffix(int index);

    // How often the amount can be divided by 10 while it is still above 1: the digits before the
    // point, one less for an exact power of ten; 0 for anything at most 1 (and for NaN and the
    // infinities, which would never stop dividing).
    static int GetDigitCount(double amount);

    // A whole number with at most three digits before its suffix ("1K", "123K", "1M").
    static std::string ToShortString(double amount);
    // Fixed point with `decimals` decimals and a suffix once the amount has more than `maxDigits`
    // digits; the nearest whole number otherwise.
    static std::string FormatWithSuffix(double amount, int decimals, int maxDigits);
    // Digits grouped by "," with a suffix from seven digits on ("999,999", "1,235K").
    static std::string FormatGrouped(std::int64_t amount);
    static std::string FormatGrouped(std::int32_t amount) { return FormatGrouped(static_cast<std::int64_t>(amount)); }
    // Writes into `out` (its storage reused), for per-frame texts.
    static void FormatGroupedTo(std::int64_t amount, std::string& out);
    // Digits grouped by `separator`, a suffix once the amount has eight digits or more.
    static std::string FormatGroupedWithSeparator(double amount, std::string_view separator);
};

class NumberTextFormat {
public:
    // A number given as text ("1234567", "123456.78"): the whole part grouped by "," with a
    // suffix. A text that is not a sign, digits and at most one "." is answered as it came, with
    // an error line.
    static std::string FormatGrouped(std::string_view number);
};

}  // namespace tovrane
