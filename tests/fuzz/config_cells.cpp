// The cells of the configuration tables: every typed read, list, group and pair cell of one text.
// A read that answers must agree with its checked form, and never answer a non-finite number.
#include <any>
#include <cmath>
#include <cstdlib>

#include "services/table/ConfigListParser.h"
#include "services/table/ConfigValueParser.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

namespace {

template <typename T>
void SameByTypeName(std::string_view text, std::string_view typeName, T expected) {
    const std::any value = ConfigValueParser::ParseByTypeName(text, typeName);
    const T* typed = std::any_cast<T>(&value);
    if (typed == nullptr) std::abort();
    if constexpr (std::is_floating_point_v<T>) {
        if (!(*typed == expected)) std::abort();
    } else {
        if (*typed != expected) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TheEngine();
    const auto text = fuzz::AsText(data, size);
    using P = ConfigValueParser;

    const float f = P::ParseFloat(text);
    const double d = P::ParseDouble(text);
    if (!std::isfinite(f) || !std::isfinite(d)) std::abort();
    if (d != P::TryParseDouble(text).value_or(0.0)) std::abort();
    if (P::ParseLong(text) != P::TryParseLong(text).value_or(0)) std::abort();

    SameByTypeName(text, "byte", P::ParseByte(text));
    SameByTypeName(text, "sbyte", P::ParseSByte(text));
    SameByTypeName(text, "short", P::ParseShort(text));
    SameByTypeName(text, "ushort", P::ParseUShort(text));
    SameByTypeName(text, "int", P::ParseInt(text));
    SameByTypeName(text, "uint", P::ParseUInt(text));
    SameByTypeName(text, "long", P::ParseLong(text));
    SameByTypeName(text, "ulong", P::ParseULong(text));
    SameByTypeName(text, "float", f);
    SameByTypeName(text, "double", d);
    SameByTypeName(text, "bool", P::ParseBool(text));
    SameByTypeName(text, "string", std::string(text));
    if (P::ParseByTypeName(text, "Int32").has_value()) std::abort();

    // A list cell always has at least one piece, each trimmed.
    const auto list = P::ParseList(text);
    if (list.empty()) std::abort();
    for (const auto& piece : list)
        if (ConfigListParser::Trim(piece).size() != piece.size()) std::abort();
    (void)P::ParseList2D(text);
    (void)P::ParseDict(text);
    try {
        (void)ConfigListParser::SplitBraceGroups(text);
    } catch (const ConfigListError&) {
    }
    return 0;
}
