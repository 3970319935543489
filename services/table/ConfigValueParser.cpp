#include "services/table/ConfigValueParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "framework/log/LogUtil.h"
#include "services/table/ConfigListParser.h"

namespace tovrane {

namespace {

template <typename T>
std::optional<T> TryInteger(std::string_view text) {
    text = ConfigListParser::Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Read as the widest type of the same signedness, so the sign and the range are checked once.
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    Wide magnitude = 0;
    std::uint64_t raw = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), raw);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_signed_v<T>) {
        const std::uint64_t limit = negative ? static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1
                                             : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (raw > limit) return std::nullopt;
        if (negative) return raw == 0 ? T{0} : static_cast<T>(-static_cast<std::int64_t>(raw - 1) - 1);
        magnitude = static_cast<Wide>(raw);
    } else {
        // "-0" is zero; any other negative number is out of range.
        if (negative && raw != 0) return std::nullopt;
        if (raw > std::numeric_limits<T>::max()) return std::nullopt;
        magnitude = raw;
    }
    return static_cast<T>(magnitude);
}

template <typename T>
T ParseInteger(std::string_view text) {
    return TryInteger<T>(text).value_or(T{0});
}

template <typename T>
std::optional<T> TryFloating(std::string_view text) {
    text = ConfigListParser::Trim(text);
    std::string cleaned;
    cleaned.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') cleaned += '-';
        ++i;
    }
    // Group separators belong to the whole part only.
    bool inWhole = true;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',' && inWhole && !cleaned.empty() && cleaned.back() >= '0' && cleaned.back() <= '9') continue;
        if (c == '.' || c == 'e' || c == 'E') inWhole = false;
        const bool exponentSign = (c == '+' || c == '-') && !cleaned.empty() && (cleaned.back() == 'e' || cleaned.back() == 'E');
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || exponentSign)) return std::nullopt;
        cleaned += c;
    }
    if (cleaned.empty() || cleaned == "-") return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    if (ec != std::errc{} || end != cleaned.data() + cleaned.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <typename T>
T ParseFloating(std::string_view text) {
    return TryFloating<T>(text).value_or(T{0});
}

template <typename Result, typename Split>
Result Guarded(std::string_view what, std::string_view text, Split split) {
    try {
        return split(text);
    } catch (const ConfigListError& e) {
        // The length stands for the cell: a cell's text may be long, and the table names it.
        LogUtil::LogErrorFormat("[ConfigValueParser]{0}: cannot split a cell of {1} characters: {2}", what,
                                text.size(), e.what());
        return Result{};
    }
}

}  // namespace

float ConfigValueParser::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
double ConfigValueParser::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::uint8_t ConfigValueParser::ParseByte(std::string_view text) { return ParseInteger<std::uint8_t>(text); }
std::int8_t ConfigValueParser::ParseSByte(std::string_view text) { return ParseInteger<std::int8_t>(text); }
std::int16_t ConfigValueParser::ParseShort(std::string_view text) { return ParseInteger<std::int16_t>(text); }
std::uint16_t ConfigValueParser::ParseUShort(std::string_view text) { return ParseInteger<std::uint16_t>(text); }
std::int32_t ConfigValueParser::ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::uint32_t ConfigValueParser::ParseUInt(std::string_view text) { return ParseInteger<std::uint32_t>(text); }
std::int64_t ConfigValueParser::ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::uint64_t ConfigValueParser::ParseULong(std::string_view text) { return ParseInteger<std::uint64_t>(text); }

std::optional<std::int64_t> ConfigValueParser::TryParseLong(std::string_view text) {
    return TryInteger<std::int64_t>(text);
}
std::optional<double> ConfigValueParser::TryParseDouble(std::string_view text) { return TryFloating<double>(text); }

bool ConfigValueParser::ParseBool(std::string_view text) {
    return text == "True" || text == "true" || text == "TRUE" || text == "1";
}

std::vector<std::string> ConfigValueParser::ParseList(std::string_view text) {
    return ConfigListParser::SplitList(text);
}

std::vector<std::vector<std::string>> ConfigValueParser::ParseList2D(std::string_view text) {
    return Guarded<std::vector<std::vector<std::string>>>("ParseList2D", text, &ConfigListParser::SplitList2D);
}

std::map<std::string, std::string> ConfigValueParser::ParseDict(std::string_view text) {
    return Guarded<std::map<std::string, std::string>>("ParseDict", text, &ConfigListParser::ParseDict);
}

std::any ConfigValueParser::ParseByTypeName(std::string_view text, std::string_view typeName) {
    if (typeName == "string") return std::string(text);
    if (typeName == "byte") return ParseByte(text);
    if (typeName == "sbyte") return ParseSByte(text);
    if (typeName == "short") return ParseShort(text);
    if (typeName == "ushort") return ParseUShort(text);
    if (typeName == "int") return ParseInt(text);
    if (typeName == "uint") return ParseUInt(text);
    if (typeName == "long") return ParseLong(text);
    if (typeName == "ulong") return ParseULong(text);
    if (typeName == "float") return ParseFloat(text);
    if (typeName == "double") return ParseDouble(text);
    if (typeName == "bool") return ParseBool(text);
    return {};
}

}  // namespace tovrane
