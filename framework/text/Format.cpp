#include "framework/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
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

int Digits(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int d = 0;
    auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), d);
    return r.ec == std::errc() ? d : fallback;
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
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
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
            int width = Digits(spec, 0);
            while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
            return (neg ? "-" : "") + digits;
        }
        case 'X': {
            char buf[32];
            std::snprintf(buf, sizeof buf, spec[0] == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(v));
            std::string s(buf);
            int width = Digits(spec, 0);
            while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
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
            if (auto comma = body.find(','); comma != std::string_view::npos) {
                std::from_chars(body.data() + comma + 1, body.data() + body.size(), alignWidth);
                body = body.substr(0, comma);
            }
            std::size_t index = 0;
            auto r = std::from_chars(body.data(), body.data() + body.size(), index);
            if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
                // Not a placeholder: keep the text as written rather than throwing at a log call.
                out.append(format.substr(i, close - i + 1));
            } else if (index < args.size()) {
                std::string text = args[index].ToText(spec);
                std::size_t width = static_cast<std::size_t>(alignWidth < 0 ? -alignWidth : alignWidth);
                if (text.size() < width) {
                    if (alignWidth > 0) text.insert(0, width - text.size(), ' ');
                    else text.append(width - text.size(), ' ');
                }
                out += text;
            } else {
                out.append(format.substr(i, close - i + 1));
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
