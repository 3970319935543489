#pragma once
// Typed values from the text of a configuration cell. Nothing here throws: a text that does not
// parse gives 0, false or an empty list, and a list cell the list rules cannot split is logged.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

class ConfigValueParser {
public:
    // Optional surrounding white space and sign, decimal point, exponent and "," group separators
    // in the whole part; 0 for anything else, including infinities and NaN.
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
    // Optional surrounding white space and sign; 0 for anything else and out of range.
    static std::uint8_t ParseByte(std::string_view text);
    static std::int8_t ParseSByte(std::string_view text);
    static std::int16_t ParseShort(std::string_view text);
    static std::uint16_t ParseUShort(std::string_view text);
    static std::int32_t ParseInt(std::string_view text);
    static std::uint32_t ParseUInt(std::string_view text);
    static std::int64_t ParseLong(std::string_view text);
    static std::uint64_t ParseULong(std::string_view text);
    // The same reads, telling a text that does not parse from a zero.
    static std::optional<std::int64_t> TryParseLong(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);
    // Exactly "True", "true", "TRUE" or "1".
    static bool ParseBool(std::string_view text);

    static std::vector<std::string> ParseList(std::string_view text);
    // Empty, with an error line, when the cell cannot be split.
    static std::vector<std::vector<std::string>> ParseList2D(std::string_view text);
    static std::map<std::string, std::string> ParseDict(std::string_view text);

    // "string", "byte", "sbyte", "short", "ushort", "int", "uint", "long", "ulong", "float",
    // "double", "bool" (exact spelling); any other name gives an empty value.
    static std::any ParseByTypeName(std::string_view text, std::string_view typeName);
    static bool StartsWithOrdinal(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
};

}  // namespace tovrane
