/*
 * Converts single values between C++ scalars and JSON nodes or object keys. The readers and
 * ParseKey answer false on a misfit and touch their target only on success, so the caller's start
 * value survives. Text takes one route for keys and string nodes: the parsers declared here read
 * it at full width, and the callers then narrow it with a range check.
 */
#pragma once
// Scalars under the JSON rules: numbers convert between JSON kinds only where the value is exact
// (a whole float into an integer, number text into a number), and nothing out of range is
// clipped. Used by JsonCodec.h.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tovrane::json_detail {

template <typename T>
inline constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// "yyyy/MM/dd HH:mm:ss" from local seconds since the epoch, and back.
std::string FormatDateTime(std::int64_t localSeconds);
std::optional<std::int64_t> ParseDateTime(std::string_view text);

std::optional<double> ParseNumberText(std::string_view text);
std::optional<std::int64_t> ParseIntegerText(std::string_view text);
std::optional<std::uint64_t> ParseUnsignedText(std::string_view text);

template <typename J>
void WriteFloating(J& out, double d) {
    // Non-finite numbers have no JSON form; the words read back through the number-text path.
    if (std::isnan(d)) {
        out = "NaN";
    } else if (std::isinf(d)) {
        out = d > 0 ? "Infinity" : "-Infinity";
    } else {
        out = d;
    }
}

template <typename J>
void WriteFloat(J& out, float f) {
    // Through the float's shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
    if (!std::isfinite(f)) return WriteFloating(out, static_cast<double>(f));
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    if (ec == std::errc{}) std::from_chars(buf, end, d);
    out = d;
}

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        static_assert(kIsInteger<K>, "JSON map keys are strings, integers or enums");
        return std::to_string(key);
    }
}

template <typename K>
bool ParseKey(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        // Parsing into the underlying type first applies its range check: "300" fails for an enum
        // over uint8_t. A number that matches no enumerator still passes.
        std::underlying_type_t<K> raw{};
        if (!ParseKey(text, raw)) return false;
        key = static_cast<K>(raw);
        return true;
    } else if constexpr (std::is_signed_v<K>) {
        // The text parser trims blanks and drops a leading plus, so "7", " 7" and "+7" all give
        // the same key.
        auto v = ParseIntegerText(text);
        if (!v || !std::in_range<K>(*v)) return false;
        key = static_cast<K>(*v);
        return true;
    } else {
        auto v = ParseUnsignedText(text);
        if (!v || !std::in_range<K>(*v)) return false;
        key = static_cast<K>(*v);
        return true;
    }
}

template <typename T, typename J>
bool ReadInteger(const J& in, T& v) {
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned nodes;
    // read as int64, 18446744073709551615 would turn into -1.
    if (in.is_number_unsigned()) {
        auto u = in.template get<std::uint64_t>();
        if (!std::in_range<T>(u)) return false;
        v = static_cast<T>(u);
        return true;
    }
    if (in.is_number_integer()) {
        auto s = in.template get<std::int64_t>();
        if (!std::in_range<T>(s)) return false;
        v = static_cast<T>(s);
        return true;
    }
    if (in.is_number_float()) {
        double d = in.template get<double>();
        // Only whole numbers inside the 64-bit range convert; 2^63 and 2^64 are exact doubles.
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        // The upper bound is exclusive since 2^63 itself does not fit int64, and a cast from
        // outside the range is undefined. 3.0 passes here as 3.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            auto s = static_cast<std::int64_t>(d);
            if (!std::in_range<T>(s)) return false;
            v = static_cast<T>(s);
            return true;
        }
        // Only values from 2^63 upward get this far with d >= 0, so just a 64-bit unsigned target
        // can take them, such as 1e19.
        if (d >= 0 && d < 18446744073709551616.0) {
            auto u = static_cast<std::uint64_t>(d);
            if (!std::in_range<T>(u)) return false;
            v = static_cast<T>(u);
            return true;
        }
        return false;
    }
    if (in.is_string()) {
        const auto& text = in.template get_ref<const std::string&>();
        // Each signedness has its own parser, so uint64 text above the int64 maximum still reads
        // and "-1" fails for an unsigned target. A fraction in the text is refused even when it is
        // zero: "3.0" fails although the number 3.0 is accepted.
        if constexpr (std::is_signed_v<T>) {
            auto s = ParseIntegerText(text);
            if (!s || !std::in_range<T>(*s)) return false;
            v = static_cast<T>(*s);
        } else {
            auto u = ParseUnsignedText(text);
            if (!u || !std::in_range<T>(*u)) return false;
            v = static_cast<T>(*u);
        }
        return true;
    }
    return false;
}

template <typename T, typename J>
bool ReadFloating(const J& in, T& v) {
    std::optional<double> d;
    if (in.is_number()) {
        d = in.template get<double>();
    } else if (in.is_string()) {
        d = ParseNumberText(in.template get_ref<const std::string&>());
    }
    if (!d) return false;
    if constexpr (std::is_same_v<T, float>) {
        // A finite double beyond float's range, such as 1e39, is refused instead of being cast;
        // infinity and NaN pass through unchanged.
        if (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<float>::max()) return false;
    }
    v = static_cast<T>(*d);
    return true;
}

template <typename J>
bool ReadBool(const J& in, bool& v) {
    if (in.is_boolean()) {
        v = in.template get<bool>();
        return true;
    }
    if (in.is_number()) {
        v = in.template get<double>() != 0.0;
        return true;
    }
    if (in.is_string()) {
        std::string s = in.template get<std::string>();
        // tolower is undefined for most negative values, which a plain char above 0x7F can be,
        // hence the cast. "TRUE" reads as true, while "1" and " true" match neither word.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true" || s == "false") {
            v = s == "true";
            return true;
        }
    }
    return false;
}

}  // namespace tovrane::json_detail
