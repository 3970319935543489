#pragma once
// A signed decimal number of any length, kept as its text and computed digit by digit on it.
//
// Number text: an optional "-" or "+", integer digits, optionally "." and fraction digits, nothing
// else; at least one character after the sign. Results are written canonically: "-" only for a
// non-zero negative, no leading zeros ("0" for an empty integer part), no trailing fraction zeros
// and no lone ".". An invalid operand is not an error: each operation answers its own zero (see
// the operations), so a bad text never throws except through the two division failures.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tovrane {

class BigInteger;

// Division (or remainder) by zero: "Division By ZERO" for a zero divisor, "Divide By ZERO" for an
// empty divisor text.
class BigDecimalDivideByZero : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

class BigDecimal {
public:
    // Fraction digits of a quotient and of a comparison when no scale is given.
    static inline int _scale = 100;

    // Stores none; operations read none as the empty text.
    BigDecimal() = default;
    // The conversions store their text unchecked.
    BigDecimal(std::string text) : value(std::move(text)) {}
    BigDecimal(const char* text) : value(std::string(text)) {}
    explicit BigDecimal(char c) : value(std::string(1, c)) {}
    BigDecimal(std::int32_t v) : value(std::to_string(v)) {}
    BigDecimal(std::uint32_t v) : value(std::to_string(v)) {}
    BigDecimal(std::int64_t v) : value(std::to_string(v)) {}
    BigDecimal(std::uint64_t v) : value(std::to_string(v)) {}
    // Fixed notation, shortest text that reads back as the same number; infinities and NaN give
    // texts that are invalid operands.
    BigDecimal(float v);
    BigDecimal(double v);
    explicit BigDecimal(const BigInteger& v);

    std::optional<std::string> value;

    const std::string& ToString() const;
    operator std::string() const { return ToString(); }

    // The stored text read as a native number; throws std::invalid_argument when it is not one
    // (integer types take no fraction) and std::out_of_range when it does not fit.
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    std::int64_t toLong() const;
    std::uint64_t toULong() const;
    double toDouble() const;
    float toFloat() const;

    // Rounds half away from zero to `scale` fraction digits (padded with zeros unless a carry
    // shortened the fraction); 0 or less leaves the number as it is.
    void round(int scale);

    // The stored texts, exactly: "1.0" and "1" differ here but not under ==.
    bool Equals(const BigDecimal& other) const { return value == other.value; }
    static bool Equals(const BigDecimal* a, const BigDecimal* b);
    int GetHashCode() const { return 0; }

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator%(const BigDecimal& a, const BigDecimal& b);
    // The left number to the power of the right number's integer part.
    friend BigDecimal operator^(const BigDecimal& a, const BigDecimal& b);
    friend bool operator==(const BigDecimal& a, const BigDecimal& b);
    friend bool operator!=(const BigDecimal& a, const BigDecimal& b);
    friend bool operator<(const BigDecimal& a, const BigDecimal& b);
    friend bool operator<=(const BigDecimal& a, const BigDecimal& b);
    friend bool operator>(const BigDecimal& a, const BigDecimal& b);
    friend bool operator>=(const BigDecimal& a, const BigDecimal& b);

    // The text operations behind the operators; without a scale they use _scale.
    // Add, Subtract, Multiply: exact; an empty text is 0; an invalid one gives "0." and `scale` zeros.
    static std::string Add(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    static std::string Subtract(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    static std::string Multiply(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    // Truncated toward zero after `scale` fraction digits; an empty dividend or an invalid operand
    // gives "0"; a zero or empty divisor throws BigDecimalDivideByZero.
    static std::string Divide(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    // Remainder of the integer parts by a divisor of 1 to 18 integer digits ("0" otherwise), with
    // the dividend's sign ("-0" included).
    static std::string Modulus(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    static std::string Pow(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    // -1, 0 or 1; fractions compared to `scale` digits; an invalid operand compares equal.
    static int CompareTo(std::string_view a, std::string_view b, std::optional<int> scale = std::nullopt);
    // `text` rounded to `scale` fraction digits (see round).
    static std::string Round(std::string_view text, int scale);
};

}  // namespace tovrane
