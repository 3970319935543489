#pragma once
// Names and description texts of enumerations. An enumeration takes part by specialising
// EnumInfo with its enumerators in declaration order:
//
//   template <> struct EnumInfo<RewardType> {
//       static constexpr std::array<EnumEntry<RewardType>, 2> entries{{
//           {RewardType::coin, "coin", "Coins"}, {RewardType::diamond, "diamond", {}}}};
//   };
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/log/LogUtil.h"

namespace tovrane {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
    // Empty: the enumerator has no description.
    std::string_view description;
};

template <class E>
struct EnumInfo;

class EnumUtil {
public:
    template <class E>
    static std::optional<std::string_view> GetDescription(E value) {
        for (const auto& entry : EnumInfo<E>::entries) {
            if (entry.value == value) {
                if (entry.description.empty()) return std::nullopt;
                return entry.description;
            }
        }
        return std::nullopt;
    }

    // The enumerator named exactly `text`, or of the value a decimal text gives; anything else
    // answers none with an error line.
    template <class E>
    static std::optional<E> Parse(std::string_view text) {
        for (const auto& entry : EnumInfo<E>::entries) {
            if (entry.name == text) return entry.value;
        }
        using U = std::underlying_type_t<E>;
        U number{};
        const char* end = text.data() + text.size();
        const std::string_view digits = !text.empty() && text[0] == '+' ? text.substr(1) : text;
        const auto r = std::from_chars(digits.data(), end, number);
        if (!digits.empty() && r.ec == std::errc() && r.ptr == end) return static_cast<E>(number);
        LogUtil::LogErrorFormat("[EnumUtil]Parse: \"{0}\" is not a name of the enumeration", text);
        return std::nullopt;
    }

    template <class E>
    using UnderlyingType = std::underlying_type_t<E>;

    // "Int32", "UInt8" and so on.
    template <class E>
    static std::string_view GetUnderlyingType() {
        using U = std::underlying_type_t<E>;
        constexpr bool s = std::is_signed_v<U>;
        switch (sizeof(U)) {
            case 1: return s ? "SByte" : "Byte";
            case 2: return s ? "Int16" : "UInt16";
            case 4: return s ? "Int32" : "UInt32";
            default: return s ? "Int64" : "UInt64";
        }
    }

    template <class E>
    static std::vector<std::string_view> GetNames() {
        std::vector<std::string_view> names;
        names.reserve(EnumInfo<E>::entries.size());
        for (const auto& entry : EnumInfo<E>::entries) names.push_back(entry.name);
        return names;
    }
};

}  // namespace tovrane
