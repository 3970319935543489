#include "framework/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <functional>
#include <unordered_set>

#include "platform/engine/Log.h"

namespace tovrane {
namespace {

std::string ShortestFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string ShortestDouble(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Fixed(double v, int decimals) {
    // Sized by a first pass: a large double at the full precision runs past any fixed buffer, and
    // a cut number would read as a different one.
    char small[128];
    const int length = std::snprintf(small, sizeof small, "%.*f", decimals, v);
    if (length < 0) return {};
    std::string s;
    if (static_cast<std::size_t>(length) < sizeof small) {
        s.assign(small, static_cast<std::size_t>(length));
    } else {
        s.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(s.data(), s.size(), "%.*f", decimals, v);
        s.resize(static_cast<std::size_t>(length));
    }
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) s.erase(0, 1);
    return s;
}

std::string Group(const std::string& fixed) {
    std::string_view rest = fixed;
    std::string out;
    if (!rest.empty() && rest.front() == '-') {
        out.push_back('-');
        rest.remove_prefix(1);
    }
    std::string_view intPart = rest.substr(0, rest.find('.'));
    std::string_view frac = rest.substr(intPart.size());
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i && (intPart.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(intPart[i]);
    }
    out.append(frac);
    return out;
}

// The count after a standard specifier's letter ("D4" -> 4); fallback when it has none. Items past
// the bound never get here (FormatArgs keeps them as written), the clamp is a second fence.
int Digits(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int d = 0;
    auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), d);
    if (r.ec == std::errc::result_out_of_range) return kMaxFormatCount;
    return r.ec == std::errc() ? std::min(d, kMaxFormatCount) : fallback;
}

void PadLeft(std::string& text, std::size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
}

// Whether a count written in a format item stays within the bound; a count too long for an int is
// beyond it too, rather than quietly read as the default.
bool CountInBounds(std::string_view digits) {
    if (digits.empty()) return true;
    long long value = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec == std::errc::result_out_of_range) return false;
    if (r.ec != std::errc()) return true;
    return value <= kMaxFormatCount && value >= -kMaxFormatCount;
}

// Every count an item can ask for: the standard specifier's own ("D4", "F2") and the digit places of a
// custom pattern ("0000.00"), each within the bound.
bool SpecInBounds(std::string_view spec) {
    if (spec.empty()) return true;
    if (std::isalpha(static_cast<unsigned char>(spec[0])) && !CountInBounds(spec.substr(1))) return false;
    auto dot = spec.find('.');
    std::size_t intPlaces = 0, fracPlaces = 0;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const bool place = spec[i] == '0' || (spec[i] == '#' && dot != std::string_view::npos && i > dot);
        if (place) ++(dot == std::string_view::npos || i < dot ? intPlaces : fracPlaces);
    }
    return intPlaces <= static_cast<std::size_t>(kMaxFormatCount) && fracPlaces <= static_cast<std::size_t>(kMaxFormatCount);
}

// One warning per distinct item, so a bad table text shown every frame does not flood the log. The
// set is capped; past it each further item is still reported.
void WarnBeyondBound(std::string_view item) {
    static std::mutex mutex;
    // Hashes, not texts: an item may be megabytes long.
    static std::unordered_set<std::size_t> warned;
    constexpr std::size_t kRemembered = 256;
    constexpr std::size_t kShown = 64;
    {
        const std::size_t key = std::hash<std::string_view>{}(item);
        std::lock_guard lock(mutex);
        if (warned.contains(key)) return;
        if (warned.size() < kRemembered) warned.insert(key);
    }
    std::string shown(item.substr(0, kShown));
    if (item.size() > kShown) shown += "...";
    engine::LogSink::Warning("[Format]Format item asks for more than " + std::to_string(kMaxFormatCount) +
                             " characters, kept as written: " + shown);
}

// A custom numeric pattern of '0', '#', '.' and ',' ("00", "0.00", "#,##0").
std::string Custom(double v, std::string_view spec) {
    auto dot = spec.find('.');
    std::string_view intSpec = spec.substr(0, dot);
    std::string_view fracSpec = dot == std::string_view::npos ? std::string_view{} : spec.substr(dot + 1);
    int minInt = 0, decimals = 0, minFrac = 0;
    bool grouping = intSpec.find(',') != std::string_view::npos;
    for (char c : intSpec) minInt += c == '0';
    for (char c : fracSpec) {
        if (c == '0') ++minFrac;
        if (c == '0' || c == '#') ++decimals;
    }
    std::string s = Fixed(v, decimals);
    if (decimals > minFrac) {
        while (decimals > minFrac && !s.empty() && s.back() == '0') {
            s.pop_back();
            --decimals;
        }
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    auto d = s.find('.');
    std::string ip = s.substr(0, d), fp = d == std::string::npos ? "" : s.substr(d);
    if (ip == "0" && minInt == 0) ip.clear();
    PadLeft(ip, static_cast<std::size_t>(minInt), '0');
    if (grouping) ip = Group(ip);
    std::string out = (neg ? "-" : "") + ip + fp;
    return out.empty() ? "0" : out;
}

template <typename Int>
std::string FormatInt(Int v, std::string_view spec) {
    char kind = spec.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    switch (kind) {
        case 'D': {
            bool neg = v < 0;
            std::string digits = std::to_string(v);
            if (neg) digits.erase(0, 1);
            PadLeft(digits, static_cast<std::size_t>(std::max(Digits(spec, 0), 0)), '0');
            return (neg ? "-" : "") + digits;
        }
        case 'X': {
            char buf[32];
            std::snprintf(buf, sizeof buf, spec[0] == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(v));
            std::string s(buf);
            PadLeft(s, static_cast<std::size_t>(std::max(Digits(spec, 0), 0)), '0');
            return s;
        }
        case 'F': return Fixed(static_cast<double>(v), Digits(spec, 2));
        case 'N': return Group(Fixed(static_cast<double>(v), Digits(spec, 2)));
        case 'G': return std::to_string(v);
        default: return Custom(static_cast<double>(v), spec);
    }
}

std::string FormatReal(double v, std::string_view spec, bool single) {
    if (spec.empty()) return single ? ShortestFloat(static_cast<float>(v)) : ShortestDouble(v);
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    switch (kind) {
        case 'F': return Fixed(v, Digits(spec, 2));
        case 'N': return Group(Fixed(v, Digits(spec, 2)));
        case 'P': return Fixed(v * 100.0, Digits(spec, 2)) + " %";
        case 'G': return single ? ShortestFloat(static_cast<float>(v)) : ShortestDouble(v);
        default: return Custom(v, spec);
    }
}

}  // namespace

std::string FormatArg::ToText(std::string_view spec) const {
    if (!SpecInBounds(spec)) {
        WarnBeyondBound(spec);
        spec = {};
    }
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, float>) return FormatReal(v, spec, true);
            else if constexpr (std::is_same_v<T, double>) return FormatReal(v, spec, false);
            else return FormatInt(v, spec);
        },
        value_);
}

std::string ToText(const FormatArg& arg) { return arg.ToText({}); }

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            auto close = format.find('}', i);
            if (close == std::string_view::npos) {
                out.append(format.substr(i));
                break;
            }
            std::string_view body = format.substr(i + 1, close - i - 1);
            std::string_view spec;
            if (auto colon = body.find(':'); colon != std::string_view::npos) {
                spec = body.substr(colon + 1);
                body = body.substr(0, colon);
            }
            int alignWidth = 0;
            bool inBounds = SpecInBounds(spec);
            if (auto comma = body.find(','); comma != std::string_view::npos) {
                std::string_view width = body.substr(comma + 1);
                inBounds = inBounds && CountInBounds(width);
                if (inBounds) std::from_chars(width.data(), width.data() + width.size(), alignWidth);
                body = body.substr(0, comma);
            }
            std::size_t index = 0;
            auto r = std::from_chars(body.data(), body.data() + body.size(), index);
            const std::string_view item = format.substr(i, close - i + 1);
            if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
                // Not a placeholder: keep the text as written rather than throwing at a log call.
                out.append(item);
            } else if (!inBounds) {
                // A width or count from a table is outside input: refusing it keeps a bad text from
                // costing gigabytes or minutes, and keeping the item shows where the text is wrong.
                WarnBeyondBound(item);
                out.append(item);
            } else if (index < args.size()) {
                std::string text = args[index].ToText(spec);
                std::size_t width = static_cast<std::size_t>(alignWidth < 0 ? -alignWidth : alignWidth);
                if (alignWidth > 0) PadLeft(text, width, ' ');
                else if (text.size() < width) text.append(width - text.size(), ' ');
                out += text;
            } else {
                out.append(item);
            }
            i = close;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tovrane
