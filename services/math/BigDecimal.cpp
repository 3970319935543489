/*
 * Does decimal arithmetic on numbers kept as text, so no digit is lost to binary rounding. The
 * operators hand both texts to the static functions, which parse them into sign, integer digits
 * and fraction digits, work through the digit strings column by column and join the result again.
 * In this arithmetic a text that is no number gives a zero instead of an exception, while a
 * missing divisor throws. The conversions to built-in types are stricter: they throw on text they
 * cannot read completely.
 */
#include "services/math/BigDecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

#include "services/math/BigInteger.h"

namespace tovrane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number text taken apart. The integer digits have their leading zeros removed, with one digit
// kept when there were any ("000" is "0", "" stays ""); the fraction is as written.
struct Number {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// Accepts an optional sign, digits, and an optional point with more digits. Either side of the
// point may be empty, so ".5" and "5." are numbers; a lone sign, blanks and exponents such as
// "1e5" are not.
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Number n;
    std::size_t i = 0;
    if (text[0] == '-' || text[0] == '+') {
        n.negative = text[0] == '-';
        i = 1;
        if (text.size() == 1) return std::nullopt;
    }
    std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    std::string_view integer = text.substr(intStart, i - intStart);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        std::size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fraction = text.substr(fracStart, i - fracStart);
    }
    // Anything left over after the digits makes the whole text invalid; no leading part is used.
    if (i != text.size()) return std::nullopt;
    std::size_t firstNonZero = integer.find_first_not_of('0');
    if (firstNonZero == std::string_view::npos) {
        n.integer = integer.empty() ? "" : "0";
    } else {
        n.integer = std::string(integer.substr(firstNonZero));
    }
    n.fraction = std::string(fraction);
    // "-0" and "-000" are positive; "-0.0" keeps its sign until a result is written.
    if (n.fraction.empty() && (n.integer.empty() || n.integer == "0")) n.negative = false;
    return n;
}

// The answer of the arithmetic for a text that is no number; a scale of 2 gives "0.00".
std::string ZeroWithScale(int scale) {
    std::string text = "0.";
    text.append(static_cast<std::size_t>(std::max(scale, 0)), '0');
    return text;
}

// Joins digits into the shortest spelling: "007" and "500" give "7.5". Callers may therefore pass
// padded columns. A zero loses its sign here, and empty digits give "0".
std::string Canonical(bool negative, std::string_view integer, std::string_view fraction) {
    std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string_view::npos ? std::string_view{} : integer.substr(first);
    std::size_t last = fraction.find_last_not_of('0');
    fraction = last == std::string_view::npos ? std::string_view{} : fraction.substr(0, last + 1);
    std::string text;
    if (negative && !(integer.empty() && fraction.empty())) text += '-';
    if (integer.empty()) {
        text += '0';
    } else {
        text.append(integer);
    }
    if (!fraction.empty()) {
        text += '.';
        text.append(fraction);
    }
    return text;
}

// Integer digit texts without leading zeros compared as numbers.
int CompareDigits(std::string_view a, std::string_view b) {
    // Without leading zeros the longer text is the larger number, so "10" beats "9". At equal
    // length, text order is number order. A leading zero would break the first rule.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string_view StripLeadingZeros(std::string_view digits) {
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// Magnitudes over all their digits.
int CompareMagnitude(const Number& a, const Number& b, std::size_t fractionDigits) {
    int c = CompareDigits(StripLeadingZeros(a.integer), StripLeadingZeros(b.integer));
    if (c != 0) return c;
    // Fraction digits past fractionDigits are not looked at: with 2, 1.239 and 1.231 are equal.
    // Missing digits count as zeros, so 1.5 equals 1.50.
    for (std::size_t i = 0; i < fractionDigits; ++i) {
        char da = i < a.fraction.size() ? a.fraction[i] : '0';
        char db = i < b.fraction.size() ? b.fraction[i] : '0';
        if (da != db) return da < db ? -1 : 1;
    }
    return 0;
}

// The magnitudes of both numbers over a common grid of integer and fraction columns.
void Align(const Number& a, const Number& b, std::string& da, std::string& db, std::size_t& fractionDigits) {
    // 12.5 and 3.25 become "1250" and "0325" with two fraction digits. Equal lengths let the
    // callers walk both texts with one index.
    fractionDigits = std::max(a.fraction.size(), b.fraction.size());
    std::size_t integerDigits = std::max(a.integer.size(), b.integer.size());
    auto grid = [&](const Number& n) {
        std::string digits(integerDigits - n.integer.size(), '0');
        digits += n.integer;
        digits += n.fraction;
        digits.append(fractionDigits - n.fraction.size(), '0');
        return digits;
    };
    da = grid(a);
    db = grid(b);
}

std::string AddNumbers(const Number& a, const Number& b) {
    std::string da, db;
    std::size_t fractionDigits = 0;
    Align(a, b, da, db, fractionDigits);
    // One column more than the operands, for a carry out of the first digit.
    std::string sum(da.size() + 1, '0');
    bool negative = a.negative;
    // Equal signs add the magnitudes. Different signs subtract the smaller magnitude from the
    // larger, which gives the sign, so the subtraction never ends with a borrow left over.
    if (a.negative == b.negative) {
        int carry = 0;
        for (std::size_t i = da.size(); i-- > 0;) {
            int d = (da[i] - '0') + (db[i] - '0') + carry;
            sum[i + 1] = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        sum[0] = static_cast<char>('0' + carry);
    } else {
        int order = CompareMagnitude(a, b, fractionDigits);
        if (order == 0) return "0";
        const std::string& larger = order > 0 ? da : db;
        const std::string& smaller = order > 0 ? db : da;
        negative = order > 0 ? a.negative : b.negative;
        int borrow = 0;
        for (std::size_t i = larger.size(); i-- > 0;) {
            // 5 minus 7 is -2, which sets the borrow and writes 8; the next column to the left
            // then pays one more.
            int d = (larger[i] - '0') - (smaller[i] - '0') - borrow;
            borrow = d < 0 ? 1 : 0;
            sum[i + 1] = static_cast<char>('0' + d + borrow * 10);
        }
    }
    std::string_view all(sum);
    // Cuts the digits where the grid put the point: 12.5 + 3.25 gives "01575", read as "015" and
    // "75", hence "15.75".
    return Canonical(negative, all.substr(0, all.size() - fractionDigits), all.substr(all.size() - fractionDigits));
}

// Exact product digits (integer and fraction together), most significant first.
std::string MultiplyDigits(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return "0";
    // A product never has more digits than both factors together. Unused leading columns stay
    // zero: "12" times "34" gives "0408".
    std::vector<std::uint32_t> columns(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        std::uint32_t da = static_cast<std::uint32_t>(a[i] - '0');
        if (da == 0) continue;
        std::uint32_t carry = 0;
        for (std::size_t j = b.size(); j-- > 0;) {
            // Digit i of a times digit j of b belongs in column i + j + 1, counted from the left;
            // the last digits of both meet in the last column.
            std::size_t k = i + j + 1;
            // At most 9 + 81 + 9 = 99, so the carry stays a single digit.
            std::uint32_t v = columns[k] + da * static_cast<std::uint32_t>(b[j] - '0') + carry;
            columns[k] = v % 10;
            carry = v / 10;
        }
        // The inner loop ended at column i + 1, so what is left over goes into column i and on to
        // the left.
        std::size_t k = i;
        while (carry != 0) {
            std::uint32_t v = columns[k] + carry;
            columns[k] = v % 10;
            carry = v / 10;
            if (k == 0) break;
            --k;
        }
    }
    std::string digits(columns.size(), '0');
    for (std::size_t i = 0; i < columns.size(); ++i) digits[i] = static_cast<char>('0' + columns[i]);
    return digits;
}

// Multiplies as if there were no points, then sets the point by the sum of both fraction lengths:
// 1.5 times 0.25 is "15" times "025", giving "00375", and three fraction digits make it 0.375. The
// integer part may keep leading zeros, unlike a parsed Number; Canonical removes them.
Number MultiplyNumbers(const Number& a, const Number& b) {
    std::string digits = MultiplyDigits(a.integer + a.fraction, b.integer + b.fraction);
    std::size_t scale = a.fraction.size() + b.fraction.size();
    // MultiplyDigits answers a single "0" when a factor has no digits, as "." does; the padding
    // keeps the cut below within the text.
    if (digits.size() < scale) digits.insert(0, scale - digits.size(), '0');
    Number product;
    product.integer = digits.substr(0, digits.size() - scale);
    product.fraction = digits.substr(digits.size() - scale);
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    product.negative = !zero && (a.negative != b.negative);
    return product;
}

// a - b for digit texts without leading zeros, a >= b.
std::string SubtractDigits(std::string_view a, std::string_view b) {
    // Works in a copy of a, from the right, with b read as zeros once its digits run out: "100"
    // minus "7" gives "093", returned as "93". Equal numbers give an empty text, which Divide uses
    // as its zero remainder. If b were larger, the last borrow would be lost.
    std::string result(a);
    int borrow = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        std::size_t ia = result.size() - 1 - i;
        int d = (result[ia] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        result[ia] = static_cast<char>('0' + d + borrow * 10);
    }
    return std::string(StripLeadingZeros(result));
}

// No scale means the class-wide _scale, and a negative one counts as 0, so the result can be cast
// to an unsigned size.
int ScaleOf(std::optional<int> scale) { return std::max(scale.value_or(BigDecimal::_scale), 0); }

// Integers and floating values read alike; only the message for a text that is no number differs.
template <typename T>
T ParseNumber(const std::optional<std::string>& value, const char* notANumber) {
    std::string_view text = value ? std::string_view(*value) : std::string_view{};
    // from_chars does not accept a leading plus sign, though the arithmetic above does.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T result{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("BigDecimal: number out of range");
    // The whole text must be used up: "12.5" read as an integer stops at the point and throws
    // instead of giving 12. A BigDecimal without a value arrives here as empty text and throws as
    // well.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument(notANumber);
    }
    return result;
}

template <typename T>
T ParseInteger(const std::optional<std::string>& value) {
    return ParseNumber<T>(value, "BigDecimal: not an integer");
}

template <typename T>
T ParseFloating(const std::optional<std::string>& value) {
    return ParseNumber<T>(value, "BigDecimal: not a number");
}

template <typename T>
std::string FloatingText(T v) {
    // Fixed notation of the largest double needs 309 digits before the point.
    std::array<char, 400> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same value of
    // type T, so both 0.1f and 0.1 become "0.1". Going through double first would show a float's
    // extra binary digits. An infinity becomes "inf", which ParseNumber does not take as a number.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    if (ec != std::errc{}) return "NaN";
    return std::string(buffer.data(), end);
}

}  // namespace

BigDecimal::BigDecimal(float v) : value(FloatingText(v)) {}
BigDecimal::BigDecimal(double v) : value(FloatingText(v)) {}
BigDecimal::BigDecimal(const BigInteger& v) : value(v.ToString()) {}

const std::string& BigDecimal::ToString() const {
    // Static because the function returns a reference, which must stay valid when there is no
    // value to refer to.
    static const std::string none;
    return value ? *value : none;
}

std::int32_t BigDecimal::toInt() const { return ParseInteger<std::int32_t>(value); }
std::uint32_t BigDecimal::toUInt() const { return ParseInteger<std::uint32_t>(value); }
std::int64_t BigDecimal::toLong() const { return ParseInteger<std::int64_t>(value); }
std::uint64_t BigDecimal::toULong() const { return ParseInteger<std::uint64_t>(value); }
double BigDecimal::toDouble() const { return ParseFloating<double>(value); }
float BigDecimal::toFloat() const { return ParseFloating<float>(value); }

void BigDecimal::round(int scale) {
    if (scale <= 0) return;
    // An unset value becomes zero with `scale` places, as Round takes its empty text for no
    // number.
    value = Round(ToString(), scale);
}

bool BigDecimal::Equals(const BigDecimal* a, const BigDecimal* b) {
    // Two null pointers are equal; a null and an object are not.
    if (a == nullptr || b == nullptr) return a == b;
    return a->Equals(*b);
}

// The sum is exact and is not cut to the scale: 1.005 + 2.1 gives "3.105". The scale only shapes
// the zero returned when an operand is no number, and the same goes for Subtract and Multiply. An
// empty operand counts as 0.
std::string BigDecimal::Add(std::string_view a, std::string_view b, std::optional<int> scale) {
    auto na = ParseNumber(a.empty() ? "0" : a);
    auto nb = ParseNumber(b.empty() ? "0" : b);
    if (!na || !nb) return ZeroWithScale(ScaleOf(scale));
    return AddNumbers(*na, *nb);
}

std::string BigDecimal::Subtract(std::string_view a, std::string_view b, std::optional<int> scale) {
    auto na = ParseNumber(a.empty() ? "0" : a);
    auto nb = ParseNumber(b.empty() ? "0" : b);
    if (!na || !nb) return ZeroWithScale(ScaleOf(scale));
    // a - b is computed as a + (-b), so AddNumbers alone decides between adding and subtracting
    // the digits.
    nb->negative = !nb->negative;
    return AddNumbers(*na, *nb);
}

std::string BigDecimal::Multiply(std::string_view a, std::string_view b, std::optional<int> scale) {
    auto na = ParseNumber(a.empty() ? "0" : a);
    auto nb = ParseNumber(b.empty() ? "0" : b);
    if (!na || !nb) return ZeroWithScale(ScaleOf(scale));
    Number product = MultiplyNumbers(*na, *nb);
    return Canonical(product.negative, product.integer, product.fraction);
}

// Long division on digit texts, cut off after the given number of places without rounding: -1 / 8
// with two places is "-0.12". An empty divisor throws even when a is empty, because it is tested
// first; an operand that is no number gives "0" before a zero divisor is looked for.
std::string BigDecimal::Divide(std::string_view a, std::string_view b, std::optional<int> scale) {
    if (b.empty()) throw BigDecimalDivideByZero("Divide By ZERO");
    if (a.empty()) return "0";
    auto na = ParseNumber(a);
    auto nb = ParseNumber(b);
    if (!na || !nb) return "0";
    std::size_t places = static_cast<std::size_t>(ScaleOf(scale));
    // a / b = (A * 10^(fb + places)) / (B * 10^fa), truncated, then read with `places` fraction digits.
    std::string divisor(StripLeadingZeros(nb->integer + nb->fraction));
    if (divisor.empty()) throw BigDecimalDivideByZero("Division By ZERO");
    // 7.5 / 0.25 with two places: the divisor becomes "250" and the dividend "750000", whose
    // quotient "003000" is read as 0030.00, hence "30".
    divisor.append(na->fraction.size(), '0');
    std::string dividend = na->integer + na->fraction;
    dividend.append(nb->fraction.size() + places, '0');

    std::string quotient;
    quotient.reserve(dividend.size());
    std::string remainder;
    for (char digit : dividend) {
        // A zero is not added to an empty remainder, so the remainder never starts with a zero, as
        // CompareDigits requires.
        if (!remainder.empty() || digit != '0') remainder += digit;
        char q = '0';
        // The remainder was below the divisor before this digit came in, so it is now below ten
        // times the divisor; the loop runs at most nine times and q stays a digit.
        while (CompareDigits(remainder, divisor) >= 0) {
            remainder = SubtractDigits(remainder, divisor);
            ++q;
        }
        quotient += q;
    }
    if (quotient.size() < places) quotient.insert(0, places - quotient.size(), '0');
    std::string_view all(quotient);
    return Canonical(na->negative != nb->negative, all.substr(0, all.size() - places), all.substr(all.size() - places));
}

// Works on the integer parts alone, so 7.9 % 3.5 is 7 % 3 and gives "1". The sign follows the
// dividend: -7 % 3 gives "-1".
std::string BigDecimal::Modulus(std::string_view a, std::string_view b, std::optional<int> /*scale*/) {
    if (b.empty()) throw BigDecimalDivideByZero("Divide By ZERO");
    if (a.empty()) return "0";
    auto na = ParseNumber(a);
    auto nb = ParseNumber(b);
    if (!na || !nb) return "0";
    std::string_view divisorDigits = StripLeadingZeros(nb->integer);
    // A divisor such as 0.5, with no integer part left, answers "0" instead of throwing. The limit
    // of 18 digits keeps the 64-bit steps below from overflowing.
    if (divisorDigits.empty() || divisorDigits.size() > 18) return "0";
    std::uint64_t divisor = 0;
    for (char c : divisorDigits) divisor = divisor * 10 + static_cast<std::uint64_t>(c - '0');
    // The remainder stays below the divisor (< 10^18), so remainder * 10 + 9 fits in 64 bits.
    std::uint64_t remainder = 0;
    // Takes the remainder digit by digit, so the dividend may have any length: 1234 % 7 runs
    // through 1, 5, 4 and ends at 2.
    for (char c : na->integer) remainder = (remainder * 10 + static_cast<std::uint64_t>(c - '0')) % divisor;
    std::string text = na->negative ? "-" : "";
    text += std::to_string(remainder);
    return text;
}

// Raises to the integer part of b and ignores its fraction, so an exponent of 2.9 counts as 2 and
// 0.5 gives "1". Negative exponents, and those of more than 18 digits, answer "0". The result is
// exact, so its length grows with the exponent: 1.5 to the third is "3.375".
std::string BigDecimal::Pow(std::string_view a, std::string_view b, std::optional<int> /*scale*/) {
    if (a.empty()) return "0";
    if (b.empty()) return "1";
    auto base = ParseNumber(a);
    auto exponentNumber = ParseNumber(b);
    if (!base || !exponentNumber) return "0";
    std::string_view exponentDigits = StripLeadingZeros(exponentNumber->integer);
    if (exponentDigits.size() > 18) return "0";
    if (exponentDigits.empty()) return "1";
    if (exponentNumber->negative) return "0";
    std::uint64_t exponent = 0;
    for (char c : exponentDigits) exponent = exponent * 10 + static_cast<std::uint64_t>(c - '0');

    Number result;
    result.integer = "1";
    Number square = *base;
    // Squaring by the bits of the exponent: 5 is binary 101, so the result takes the base, skips
    // its square and takes its fourth power. The number of rounds grows with the bits of the
    // exponent, not with its value.
    while (exponent != 0) {
        if (exponent & 1u) result = MultiplyNumbers(result, square);
        exponent >>= 1;
        // Skipped after the last bit, where it would build a number twice as long that nobody
        // reads.
        if (exponent != 0) square = MultiplyNumbers(square, square);
    }
    return Canonical(result.negative, result.integer, result.fraction);
}

// Answers -1, 0 or 1. An operand that is no number gives 0, the same answer as for equal values,
// so callers that must tell the two apart have to check the text first.
int BigDecimal::CompareTo(std::string_view a, std::string_view b, std::optional<int> scale) {
    auto na = ParseNumber(a.empty() ? "0" : a);
    auto nb = ParseNumber(b.empty() ? "0" : b);
    if (!na || !nb) return 0;
    if (na->negative != nb->negative) return na->negative ? -1 : 1;
    // Only the first `scale` fraction digits count. The comparison operators pass no scale, so
    // numbers that differ only beyond _scale places are equal to them.
    int order = CompareMagnitude(*na, *nb, static_cast<std::size_t>(ScaleOf(scale)));
    // Among negative numbers the larger magnitude is the smaller value.
    return na->negative ? -order : order;
}

std::string BigDecimal::Round(std::string_view text, int scale) {
    // Returned as it came, without a check that it is a number.
    if (scale <= 0) return std::string(text);
    auto n = ParseNumber(text);
    if (!n) return ZeroWithScale(scale);
    const std::size_t s = static_cast<std::size_t>(scale);
    bool allZero = (n->integer + n->fraction).find_first_not_of('0') == std::string::npos;
    std::string integer = n->integer.empty() ? "0" : n->integer;
    std::string fraction = n->fraction;
    bool carried = false;
    if (fraction.size() > s) {
        // The first dropped digit decides alone. It works on the magnitude, so halves move away
        // from zero: with two places, 1.235 becomes 1.24 and -1.235 becomes -1.24.
        bool up = fraction[s] >= '5';
        fraction.resize(s);
        if (up) {
            // One unit in the last kept place; nines it runs through become zeros and are dropped.
            std::size_t i = fraction.size();
            // Stays true when all kept places were nines, so that the unit still has to go into
            // the integer part.
            bool intoInteger = true;
            while (i > 0) {
                --i;
                if (fraction[i] == '9') {
                    carried = true;
                    fraction.resize(i);
                    continue;
                }
                ++fraction[i];
                intoInteger = false;
                break;
            }
            if (intoInteger) {
                std::size_t j = integer.size();
                bool overflow = true;
                while (j > 0) {
                    --j;
                    if (integer[j] == '9') {
                        integer[j] = '0';
                        continue;
                    }
                    ++integer[j];
                    overflow = false;
                    break;
                }
                // The integer part was all nines: 9.99 with one place turns "9" into "0" here, and
                // the new digit makes it "10".
                if (overflow) integer.insert(0, 1, '1');
            }
        }
    }
    std::size_t last = fraction.find_last_not_of('0');
    fraction.resize(last == std::string::npos ? 0 : last + 1);
    // Fills up to `scale` places unless a carry ran through a nine: with three places 1.2 becomes
    // "1.200", but 1.199 with two places becomes "1.2".
    if (!carried) fraction.append(s - fraction.size(), '0');
    std::string_view integerView = StripLeadingZeros(integer);
    std::string result = (n->negative && !allZero) ? "-" : "";
    if (integerView.empty()) {
        result += '0';
    } else {
        result.append(integerView);
    }
    if (!fraction.empty()) {
        result += '.';
        result += fraction;
    }
    return result;
}

// The arithmetic operators work on the texts with the default scale; an unset operand is passed as
// empty text, and each function settles what that means.
BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Add(a.ToString(), b.ToString()); }
BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) {
    return BigDecimal::Subtract(a.ToString(), b.ToString());
}
BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    return BigDecimal::Multiply(a.ToString(), b.ToString());
}
// Keeps at most _scale fraction places and cuts off the rest; call Divide directly for another
// precision.
BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Divide(a.ToString(), b.ToString()); }
BigDecimal operator%(const BigDecimal& a, const BigDecimal& b) {
    return BigDecimal::Modulus(a.ToString(), b.ToString());
}
// This is a power, but C++ still gives ^ a lower precedence than + and *, so a ^ b * c means a ^
// (b * c); write parentheses when mixing them.
BigDecimal operator^(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Pow(a.ToString(), b.ToString()); }
// Compares values, not spellings: "1.0" equals "1".
bool operator==(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::CompareTo(a.ToString(), b.ToString()) == 0; }
bool operator!=(const BigDecimal& a, const BigDecimal& b) { return !(a == b); }
bool operator<(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::CompareTo(a.ToString(), b.ToString()) < 0; }
bool operator<=(const BigDecimal& a, const BigDecimal& b) {
    return BigDecimal::CompareTo(a.ToString(), b.ToString()) <= 0;
}
bool operator>(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::CompareTo(a.ToString(), b.ToString()) > 0; }
bool operator>=(const BigDecimal& a, const BigDecimal& b) {
    return BigDecimal::CompareTo(a.ToString(), b.ToString()) >= 0;
}

}  // namespace tovrane
