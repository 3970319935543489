#pragma once
// A signed integer of any size. The preferences keep two coin amounts in it as decimal text; what
// they need of it is reading that text, writing it back and telling two amounts apart.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value);  // amounts are often plain numbers
    // Decimal text, surrounding white space allowed, "-" in front for a negative value. Throws
    // std::out_of_range for any other character ("+" included) or a text without digits.
    explicit BigInteger(std::string_view text);

    // As the text constructor, but none instead of throwing.
    static std::optional<BigInteger> Parse(std::string_view text);

    // "-" for a negative value, no leading zeros, "0" for zero.
    std::string ToString() const;
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return digits_.empty(); }

    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

private:
    // Base 10^9, least significant first, no high zero digits; zero is empty and never negative.
    static constexpr std::uint32_t kBase = 1000000000u;
    std::vector<std::uint32_t> digits_;
    bool negative_ = false;
};

}  // namespace tovrane
