#pragma once
// The one money type of the cash-out area: whole cents of US dollars in 64 bits, so a balance that
// shows "$10.00" is exactly the ten dollars a card asks for. Dollar values from the server or a
// table become cents once, where they enter: balances and rewards to the nearest cent, costs up to
// the next whole cent.
#include <compare>
#include <cstdint>

namespace tovrane {

class Money {
public:
    constexpr Money() = default;
    static constexpr Money FromCents(std::int64_t cents) { return Money(cents); }
    // To the nearest cent, halves away from zero; NaN and the infinities are none (0).
    static Money FromDollars(double dollars);
    // Up to the next whole cent; a value within a thousandth of a cent above one counts as it, so
    // float noise never adds a cent.
    static Money FromDollarsUp(double dollars);

    constexpr std::int64_t cents() const { return cents_; }
    constexpr double dollars() const { return static_cast<double>(cents_) / 100.0; }

    constexpr auto operator<=>(const Money&) const = default;
    constexpr Money operator+(Money other) const { return Money(cents_ + other.cents_); }
    constexpr Money operator-(Money other) const { return Money(cents_ - other.cents_); }
    constexpr Money operator-() const { return Money(-cents_); }

private:
    constexpr explicit Money(std::int64_t cents) : cents_(cents) {}
    std::int64_t cents_ = 0;
};

}  // namespace tovrane
