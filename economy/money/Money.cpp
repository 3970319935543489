#include "economy/money/Money.h"

#include <cmath>

namespace tovrane {

namespace {

// Cents beyond this are not money of this game; held at the bound rather than overflowing.
constexpr double kLimitCents = 9.0e15;

std::int64_t Held(double cents) {
    if (std::isnan(cents)) return 0;
    if (cents > kLimitCents) return static_cast<std::int64_t>(kLimitCents);
    if (cents < -kLimitCents) return -static_cast<std::int64_t>(kLimitCents);
    return static_cast<std::int64_t>(cents);
}

}  // namespace

Money Money::FromDollars(double dollars) { return Money(Held(std::round(dollars * 100.0))); }

Money Money::FromDollarsUp(double dollars) { return Money(Held(std::ceil(dollars * 100.0 - 1e-3))); }

}  // namespace tovrane
