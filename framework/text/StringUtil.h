#pragma once
// Text building on shared builders, so per-frame texts do not make new storage each time. Main
// thread only: the builders are unguarded, and what they hand out is valid until the next call.
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "framework/text/Format.h"

namespace tovrane {

class StringUtil {
public:
    // Composite format ("{0}", "{1:F2}") on the shared main builder; the answer is a new text.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        std::string& builder = MainBuilder();
        builder.clear();
        builder.append(tovrane::Format(format, args...));
        return builder;
    }
    static std::string Concat(std::string_view a, std::string_view b);
    static std::string Concat(std::string_view a, std::string_view b, std::string_view c);
    // The spare builder, emptied.
    static std::string& GetSpareBuilder();
    static bool StartsWithOrdinal(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    // The view without leading and trailing white space (space, tab, CR, LF, form feed, vertical tab).
    static std::string_view Trim(std::string_view s) {
        const auto first = s.find_first_not_of(" \t\r\n\f\v");
        if (first == std::string_view::npos) return {};
        const auto last = s.find_last_not_of(" \t\r\n\f\v");
        return s.substr(first, last - first + 1);
    }

private:
    static std::string& MainBuilder();
};

// One argument of the fixed formatters, held without copying its text.
class FixedArg {
public:
    template <std::signed_integral T>
        requires(!std::same_as<T, bool>)
    FixedArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FixedArg(T v) : value_(static_cast<std::uint64_t>(v)) {}
    FixedArg(bool v) : value_(v) {}
    FixedArg(float v) : value_(v) {}
    FixedArg(double v) : value_(v) {}
    FixedArg(const char* v) : value_(std::string_view(v ? v : "")) {}
    FixedArg(std::string_view v) : value_(v) {}
    FixedArg(const std::string& v) : value_(std::string_view(v)) {}

    // Writes the argument with its format specifier at `out`; false when it does not fit.
    bool WriteTo(char*& out, char* end, std::string_view spec) const;

private:
    std::variant<std::int64_t, std::uint64_t, bool, float, double, std::string_view> value_;
};

// One shared text of 2048 characters: `Format` writes from its start and leaves spaces after, so
// `Text` keeps its storage for the whole run and a call allocates nothing (plain items, "D", "F",
// "X" and widths; other specifiers go through the general formatter).
class FixedStringFormatter {
public:
    static constexpr std::size_t kCapacity = 2048;

    // The formatted text, read from `Text()` up to `Length()`. A null format answers the empty
    // text; a result over the capacity answers the empty text with an error line.
    template <typename... Args>
    static const std::string& Format(const char* format, const Args&... args) {
        if (format == nullptr) return Empty();
        const std::array<FixedArg, sizeof...(Args)> list{FixedArg(args)...};
        return FormatSpan(format, list);
    }
    static const std::string& FormatSpan(std::string_view format, std::span<const FixedArg> args);
    static const std::string& Text();
    static std::size_t Length();

private:
    static const std::string& Empty();
};

// Up to four arguments into one shared builder of 50 characters.
class GenericFormatter {
public:
    static constexpr std::size_t kCapacity = 50;

    // Valid until the next call. A result over 50 characters answers the empty text with an error
    // line.
    template <typename A, typename... Rest>
        requires(sizeof...(Rest) <= 3)
    static std::string_view Format(std::string_view format, const A& a, const Rest&... rest) {
        const std::array<FixedArg, 1 + sizeof...(Rest)> list{FixedArg(a), FixedArg(rest)...};
        return FormatSpan(format, list);
    }
    static std::string_view FormatSpan(std::string_view format, std::span<const FixedArg> args);
};

class TextCheck {
public:
    // Any character, once lower-cased, outside 0-9 and a-z (bytes of other scripts count as such).
    static bool HasNonAlphanumeric(std::string_view text);
};

}  // namespace tovrane
