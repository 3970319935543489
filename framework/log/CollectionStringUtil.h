#pragma once
// Collections as log text: "{1, 2, 3}", "{a:1, b:2}", "null" for no collection.
#include <sstream>
#include <string>
#include <type_traits>

#include "framework/text/Format.h"

namespace tovrane {

class CollectionStringUtil {
public:
    template <typename T>
    static std::string ElementText(const T& value) {
        if constexpr (std::is_constructible_v<FormatArg, const T&>) {
            return FormatArg(value).ToText({});
        } else if constexpr (requires(std::ostream& os) { os << value; }) {
            std::ostringstream os;
            os << value;
            return os.str();
        } else {
            return "?";
        }
    }

    template <typename T>
    static std::string ElementText(const T* value) {
        // A missing element reads as "null" rather than crashing the log call.
        return value ? ElementText(*value) : "null";
    }

    // Any range of values (vector, array, list); a null pointer gives "null".
    template <typename Range>
    static std::string ToString(const Range* range) {
        if (!range) return "null";
        std::string out = "{";
        bool first = true;
        for (const auto& item : *range) {
            if (!first) out += ", ";
            first = false;
            if constexpr (requires { item.first; item.second; }) {
                out += ElementText(item.first) + ":" + ElementText(item.second);
            } else {
                out += ElementText(item);
            }
        }
        return out + "}";
    }

    template <typename Range>
    static std::string ToString(const Range& range) {
        return ToString(&range);
    }
};

}  // namespace tovrane
