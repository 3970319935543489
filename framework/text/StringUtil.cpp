/*
 * Formats values into reused static buffers and joins short strings through a shared builder. Both
 * FormatSpan functions give WriteComposite the format, the arguments and the end of their buffer;
 * it walks the format once and lets the arguments write themselves. FixedArg::WriteTo tries the
 * fast integer or real path first and takes the general FormatArg text for what that path refuses.
 * Running out of room travels back as false to FormatSpan, which logs an error and returns empty
 * text.
 */
#include "framework/text/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"

namespace tovrane {

namespace {

// Writes the text whole or not at all: when it does not fit, out stays where it was.
bool Put(char*& out, char* end, std::string_view text) {
    if (static_cast<std::size_t>(end - out) < text.size()) return false;
    std::memcpy(out, text.data(), text.size());
    out += text.size();
    return true;
}

// The number must use up the whole text: "2" gives 2, while "2x" or a value too large for an int
// gives -1. Empty text gives the fallback.
int SpecCount(std::string_view digits, int fallback) {
    if (digits.empty()) return fallback;
    int value = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return -1;
    return value;
}

// Writes an integer in the fast forms; false for a specifier those forms do not cover.
template <typename Int>
bool FastInt(Int v, std::string_view spec, char* buffer, std::size_t size, std::size_t& length) {
    const char kind = spec.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    const int count = spec.size() > 1 ? SpecCount(spec.substr(1), 0) : 0;
    // The digit loops below write without checking size. This bound keeps them to a sign and 64
    // digits, within the 128 bytes WriteTo provides; larger counts go to the general formatter.
    if (count < 0 || count > 64) return false;
    if (kind == 'G' && spec.size() <= 1) {
        length = static_cast<std::size_t>(std::to_chars(buffer, buffer + size, v).ptr - buffer);
        return true;
    }
    if (kind == 'D' || kind == 'X') {
        const bool negative = kind == 'D' && v < 0;
        char digits[32];
        // Hexadecimal goes through the unsigned type, so a negative value shows its two's
        // complement bits: a 64-bit -1 becomes sixteen f digits without a sign.
        auto r = kind == 'D' ? std::to_chars(digits, digits + sizeof digits, v)
                             : std::to_chars(digits, digits + sizeof digits,
                                             static_cast<std::make_unsigned_t<Int>>(v), 16);
        std::string_view text(digits, static_cast<std::size_t>(r.ptr - digits));
        // The sign is taken off so that the zeros land between it and the digits: -5 with "D3"
        // writes "-", then "00", then "5".
        if (negative) text.remove_prefix(1);
        std::size_t at = 0;
        if (negative) buffer[at++] = '-';
        for (std::size_t i = text.size(); i < static_cast<std::size_t>(count); ++i) buffer[at++] = '0';
        for (char c : text) buffer[at++] = spec[0] == 'X' ? static_cast<char>(std::toupper(c)) : c;
        length = at;
        return true;
    }
    if (kind == 'F') {
        const auto r = std::to_chars(buffer, buffer + size, static_cast<double>(v), std::chars_format::fixed,
                                     spec.size() > 1 ? count : 2);
        if (r.ec != std::errc()) return false;
        length = static_cast<std::size_t>(r.ptr - buffer);
        return true;
    }
    return false;
}

bool FastReal(double v, bool single, std::string_view spec, char* buffer, std::size_t size, std::size_t& length) {
    // NaN and the infinities are left to the general formatter, which spells them "NaN",
    // "Infinity" and "-Infinity".
    if (!std::isfinite(v)) return false;
    std::to_chars_result r{};
    if (spec.empty()) {
        // Narrowing back to float keeps the shortest text: 0.1f reads "0.1", where its double
        // value would read "0.10000000149011612".
        r = single ? std::to_chars(buffer, buffer + size, static_cast<float>(v)) : std::to_chars(buffer, buffer + size, v);
    } else if (spec[0] == 'F' || spec[0] == 'f') {
        const int count = SpecCount(spec.substr(1), 2);
        if (count < 0 || count > 64) return false;
        r = std::to_chars(buffer, buffer + size, v, std::chars_format::fixed, count);
    } else {
        return false;
    }
    // A large value can outgrow the buffer even with few decimals: 1e300 with "F2" needs over 300
    // characters. False then sends it to the general formatter.
    if (r.ec != std::errc()) return false;
    length = static_cast<std::size_t>(r.ptr - buffer);
    return true;
}

// Composite formatting into [out, end): "{n}", "{n,width}", "{n:spec}", "{{" and "}}". An item
// naming a missing argument, or a malformed one, is written as it stands, as the general
// formatter keeps it. False when the text does not fit.
bool WriteComposite(std::string_view format, std::span<const FixedArg> args, char*& out, char* end) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            if (!Put(out, end, format.substr(i, 1))) return false;
            i += 2;
            continue;
        }
        if (c != '{') {
            // Searching from i + 1 guarantees progress when c is itself a lone '}', which is
            // copied as plain text.
            const std::size_t next = std::min(format.find_first_of("{}", i + 1), format.size());
            if (!Put(out, end, format.substr(i, next - i))) return false;
            i = next;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) return Put(out, end, format.substr(i));
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        int width = 0;
        if (const std::size_t comma = head.find(','); comma != std::string_view::npos) {
            std::string_view w = head.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            if (!w.empty() && w.front() == '-' && SpecCount(w.substr(1), 0) >= 0) width = -SpecCount(w.substr(1), 0);
            else width = SpecCount(w, 0);
            head = head.substr(0, comma);
        }
        const int index = SpecCount(head, -1);
        // An empty or non-numeric index arrives here as -1, so "{}" and "{x}" are kept as written,
        // like an index past the arguments.
        if (index < 0 || static_cast<std::size_t>(index) >= args.size() || width < -kMaxFormatCount ||
            width > kMaxFormatCount) {
            if (!Put(out, end, format.substr(i, close - i + 1))) return false;
            i = close + 1;
            continue;
        }
        // The value is written in place first, since its length is known only afterwards. With
        // "{0,5}" and "ab", fill is 3: the two characters move right by 3 and spaces go in front.
        // With "{0,-5}" the spaces follow at out instead.
        char* start = out;
        if (!args[static_cast<std::size_t>(index)].WriteTo(out, end, spec)) return false;
        const std::size_t written = static_cast<std::size_t>(out - start);
        const std::size_t pad = static_cast<std::size_t>(std::abs(width));
        if (written < pad) {
            const std::size_t fill = pad - written;
            if (static_cast<std::size_t>(end - out) < fill) return false;
            if (width > 0) std::memmove(start + fill, start, written);
            std::memset(width > 0 ? start : out, ' ', fill);
            out += fill;
        }
        i = close + 1;
    }
    return true;
}

// The text keeps its full capacity as its size; length alone tells how much of it the last format
// used.
struct FixedText {
    std::string text = std::string(FixedStringFormatter::kCapacity, ' ');
    std::size_t length = 0;
};

FixedText& Fixed() {
    static FixedText fixed;
    return fixed;
}

}  // namespace

// Strings and bools ignore the specifier. Numbers go through the local buffer, and a form such as
// "N0" or "0.00", which the fast path refuses, is formatted by FormatArg.
bool FixedArg::WriteTo(char*& out, char* end, std::string_view spec) const {
    char buffer[128];
    std::size_t length = 0;
    bool fast = false;
    if (const auto* s = std::get_if<std::string_view>(&value_)) return Put(out, end, *s);
    if (const auto* b = std::get_if<bool>(&value_)) return Put(out, end, *b ? "True" : "False");
    if (const auto* i = std::get_if<std::int64_t>(&value_)) fast = FastInt(*i, spec, buffer, sizeof buffer, length);
    if (const auto* u = std::get_if<std::uint64_t>(&value_)) fast = FastInt(*u, spec, buffer, sizeof buffer, length);
    if (const auto* f = std::get_if<float>(&value_)) fast = FastReal(*f, true, spec, buffer, sizeof buffer, length);
    if (const auto* d = std::get_if<double>(&value_)) fast = FastReal(*d, false, spec, buffer, sizeof buffer, length);
    if (fast) return Put(out, end, std::string_view(buffer, length));
    const FormatArg general = std::visit([](auto v) { return FormatArg(v); }, value_);
    return Put(out, end, general.ToText(spec));
}

// The result is a copy, so later calls leave it alone. The arguments must not view the main
// builder, which is cleared before they are read.
std::string StringUtil::Concat(std::string_view a, std::string_view b) {
    std::string& builder = MainBuilder();
    builder.clear();
    builder.append(a).append(b);
    return builder;
}

std::string StringUtil::Concat(std::string_view a, std::string_view b, std::string_view c) {
    std::string& builder = MainBuilder();
    builder.clear();
    builder.append(a).append(b).append(c);
    return builder;
}

// Hands out the same string each time, emptied, so a caller must finish with its text before
// anyone asks again. Concat uses the other builder and does not disturb it.
std::string& StringUtil::GetSpareBuilder() {
    static std::string spare;
    spare.clear();
    return spare;
}

std::string& StringUtil::MainBuilder() {
    static std::string main;
    return main;
}

// The returned string is the whole buffer, padded with spaces to kCapacity, so Length is needed to
// find the end of the text. The next call overwrites it.
const std::string& FixedStringFormatter::FormatSpan(std::string_view format, std::span<const FixedArg> args) {
    FixedText& fixed = Fixed();
    std::memset(fixed.text.data(), ' ', kCapacity);
    char* out = fixed.text.data();
    if (!WriteComposite(format, args, out, fixed.text.data() + kCapacity)) {
        // Wipes the part written before room ran out, so Text and Length do not expose a cut
        // result.
        std::memset(fixed.text.data(), ' ', kCapacity);
        fixed.length = 0;
        engine::LogSink::Error("[FixedStringFormatter]Format: the text is longer than " +
                               std::to_string(kCapacity) + " characters");
        return Empty();
    }
    fixed.length = static_cast<std::size_t>(out - fixed.text.data());
    return fixed.text;
}

const std::string& FixedStringFormatter::Text() { return Fixed().text; }
std::size_t FixedStringFormatter::Length() { return Fixed().length; }

const std::string& FixedStringFormatter::Empty() {
    static const std::string empty;
    return empty;
}

// The view points into the static buffer and holds its text only until the next call.
std::string_view GenericFormatter::FormatSpan(std::string_view format, std::span<const FixedArg> args) {
    static std::array<char, kCapacity> builder{};
    char* out = builder.data();
    // Only the first four arguments count; an item such as "{4}" stays in the text as written.
    if (!WriteComposite(format, args.first(std::min<std::size_t>(args.size(), 4)), out, builder.data() + kCapacity)) {
        engine::LogSink::Error("[GenericFormatter]Format: the text is longer than " + std::to_string(kCapacity) +
                               " characters");
        return {};
    }
    return {builder.data(), static_cast<std::size_t>(out - builder.data())};
}

// Only ASCII letters and digits pass, so a space, an underscore or a byte of a multi-byte UTF-8
// character answers true. Empty text answers false.
bool TextCheck::HasNonAlphanumeric(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return !((lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'z'));
    });
}

}  // namespace tovrane
