/*
 * Turns an amount into text in stages: FormatNumberTo divides by thousands until the digit count
 * fits, AppendFixed rounds and splits the result into whole and fraction digits, and AppendParts
 * joins sign, grouped digits and marks. FormatCents goes straight to the last stage, since cents
 * are already whole. The appenders add to the text they are given, so FormatNumberTo clears it
 * first.
 */
#include "economy/money/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string_view>

#include "framework/util/NumberFormat.h"

namespace tovrane {

namespace {

// Indexed by the number of decimals; kMaxFastDecimals must stay the last index.
constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr int kMaxFastDecimals = 9;
// Scaled amounts up to here are written from a whole number; beyond, from printf's digits.
constexpr double kFastLimit = 9.0e17;

// Appends the whole part with a group mark every three digits from the right.
void AppendGrouped(std::string& out, std::string_view digits, char group) {
    const std::size_t n = digits.size();
    // For 1234567, n is 7 and marks go before indexes 1 and 4: 1,234,567.
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(group);
        out.push_back(digits[i]);
    }
}

// Writes `whole` and `fraction` (`decimals` digits) with the marks.
void AppendParts(std::string& out, bool negative, std::string_view whole, std::string_view fraction, char group,
                 char point) {
    if (negative) out.push_back('-');
    AppendGrouped(out, whole, group);
    if (!fraction.empty()) {
        out.push_back(point);
        out.append(fraction);
    }
}

void AppendFixed(std::string& out, double amount, int decimals, char group, char point) {
    // More than nine decimals would index past kPowers; the factor is then 1 and the next test
    // leaves the amount to printf.
    const double scaled = std::fabs(amount) * static_cast<double>(decimals <= kMaxFastDecimals ? kPowers[decimals] : 1);
    if (decimals <= kMaxFastDecimals && scaled < kFastLimit) {
        // Halves away from zero, as the invariant number format rounds.
        const auto units = static_cast<std::uint64_t>(std::llround(scaled));
        const auto power = static_cast<std::uint64_t>(kPowers[decimals]);
        char whole[24];
        char fraction[16];
        auto w = units / power;
        auto f = units % power;
        int wn = 0;
        // Digits fill the buffer from its end; the body runs at least once, so 0.5 keeps its
        // leading 0.
        do {
            whole[sizeof(whole) - 1 - wn++] = static_cast<char>('0' + w % 10);
            w /= 10;
        } while (w != 0);
        for (int i = decimals - 1; i >= 0; --i) {
            fraction[i] = static_cast<char>('0' + f % 10);
            f /= 10;
        }
        // An amount that rounds to nothing loses its sign: -0.001 with two decimals gives 0.00.
        AppendParts(out, amount < 0 && units != 0, {whole + sizeof(whole) - wn, static_cast<std::size_t>(wn)},
                    {fraction, static_cast<std::size_t>(decimals)}, group, point);
        return;
    }
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, std::fabs(amount));
    // snprintf returns the length it needed, which may exceed the buffer, so the view is cut to
    // what was written; an error gives an empty view.
    std::string_view text(buffer, n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof(buffer) - 1) : 0);
    const auto dot = text.find('.');
    AppendParts(out, amount < 0, text.substr(0, dot), dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1),
                group, point);
}

}  // namespace

int MoneyText::CountDigits(double amount) {
    // Infinity divided by ten stays infinite, so the loop below would not end.
    if (!std::isfinite(amount)) return 0;
    int digits = 0;
    for (double v = amount; v > 1; v /= 10) ++digits;
    return digits;
}

void MoneyText::FormatNumberTo(double amount, int decimals, int maxDigits, Marks marks, std::string& out) {
    out.clear();
    if (std::isnan(amount)) amount = 0;
    if (decimals < 0) decimals = 0;
    int digits = CountDigits(amount);
    int suffix = 0;
    // 1234567 with two decimals and maxDigits 4 counts 7 digits; one round leaves 4 digits,
    // 1234.567 and suffix 1, written as 1,234.57 plus that suffix. At the last suffix the loop
    // stops, however long the amount still is.
    while (digits > maxDigits && suffix + 1 < NumberFormat::kSuffixCount) {
        digits -= 3;
        amount /= 1000;
        ++suffix;
    }
    const bool indonesian = marks == Marks::Indonesian;
    AppendFixed(out, amount, decimals, indonesian ? '.' : ',', indonesian ? ',' : '.');
    out.append(NumberFormat::Suffix(suffix));
}

std::string MoneyText::FormatNumber(double amount, int decimals, int maxDigits, Marks marks) {
    std::string out;
    FormatNumberTo(amount, decimals, maxDigits, marks, out);
    return out;
}

std::string MoneyText::FormatCents(Money money, Marks marks) {
    const std::int64_t cents = money.cents();
    const std::uint64_t magnitude = cents < 0 ? static_cast<std::uint64_t>(-cents) : static_cast<std::uint64_t>(cents);
    const std::string whole = std::to_string(magnitude / 100);
    const char fraction[2] = {static_cast<char>('0' + magnitude % 100 / 10), static_cast<char>('0' + magnitude % 10)};
    const bool indonesian = marks == Marks::Indonesian;
    std::string out;
    // The sign travels apart from the digits because -5 cents has the whole part 0: the result is
    // -0.05.
    AppendParts(out, cents < 0, whole, {fraction, 2}, indonesian ? '.' : ',', indonesian ? ',' : '.');
    return out;
}

}  // namespace tovrane
