#pragma once
// C#-style composite formatting ("{0}", "{1:F2}", "{0:00}", "{0:N0}", "{0:X}"), the one helper every
// log line and shown text goes through, so numbers read the same everywhere.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovrane {

// Widths, digit counts and decimal places in a format item ("{0,12}", "{0:D8}", "{0:F2}", "{0:0000}")
// go up to this. Format texts come from tables, so an item asking for more is kept as written in
// the output, with one warning line per distinct item, instead of costing gigabytes or minutes.
inline constexpr int kMaxFormatCount = 1000;

class FormatArg {
public:
    template <std::signed_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : value_(static_cast<std::uint64_t>(v)) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E v) : value_(static_cast<std::int64_t>(v)) {}

    // The text for one placeholder with its format specifier (empty for the default form). A
    // specifier past kMaxFormatCount is warned about and the default form answered.
    std::string ToText(std::string_view spec) const;

private:
    std::variant<std::int64_t, std::uint64_t, bool, float, double, std::string> value_;
};

// The default text of a value: "True"/"False", shortest round-trip floats, plain integers.
std::string ToText(const FormatArg& arg);

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace tovrane
