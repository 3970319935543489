#pragma once
// Money texts: a number with fixed decimals, "," between groups of three digits and "." before the
// decimals, shortened by thousands into a suffix (K, M, …) once it has more digits than allowed;
// the Indonesian form swaps the two marks ("12.345,60").
#include <string>

#include "economy/money/Money.h"

namespace tovrane {

class MoneyText {
public:
    enum class Marks { Invariant, Indonesian };

    // The digit count of the amount as the cash-out texts count it: how often it can be divided by
    // ten while still above 1 (999.5 and 1000 count 3, 1000.5 counts 4).
    static int CountDigits(double amount);
    static std::string FormatNumber(double amount, int decimals, int maxDigits, Marks marks = Marks::Invariant);
    // Into `out`, its storage reused.
    static void FormatNumberTo(double amount, int decimals, int maxDigits, Marks marks, std::string& out);
    // Dollars and cents with two decimals, grouped ("1,234.50").
    static std::string FormatCents(Money money, Marks marks = Marks::Invariant);
};

}  // namespace tovrane
