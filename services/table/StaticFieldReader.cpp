/*
 * Turns the JSON value of a settings row into the C++ type of the static that receives it. Each
 * Read fetches the value as text, leaves the target alone when there is no row, and then parses
 * that text, so a cell may hold 200 or "200" alike. After that, failures part ways: single numbers
 * follow badNumber_, arrays are refused as a whole, and booleans and strings take whatever text
 * they get.
 */
#include "services/table/StaticFieldReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "services/table/ConfigValueParser.h"

namespace tovrane {

bool StaticFieldReader::Text(std::string_view staticKey, std::string& text) const {
    // Asked first because a GetStaticValue that misses logs an error in VOTableBase, while a
    // setting without a row is normal here.
    if (!table_.HasStaticKey(staticKey)) return false;
    const JsonValue* value = table_.GetStaticValue(staticKey);
    if (value == nullptr) return false;
    if (value->is_string()) {
        text = value->get<std::string>();
    } else if (value->is_null()) {
        // A null cell still counts as a value: a string setting becomes empty, whereas a missing
        // row leaves it as it was.
        text.clear();
    } else {
        text = JsonUtil::Dump(*value);
    }
    return true;
}

void StaticFieldReader::Refuse(std::string_view staticKey, std::string_view expected, std::size_t length) const {
    LogUtil::LogErrorFormat("[StaticFieldReader]{0} staticKey {1}: a value of {2} characters is no {3}; kept the current value",
                            table_.VOName(), staticKey, length, expected);
}

template <typename T>
void StaticFieldReader::Unparsed(std::string_view staticKey, std::string_view expected, std::size_t length, T& target) const {
    if (badNumber_ == BadNumber::ReadsAsZero) {
        target = T{0};
    } else {
        Refuse(staticKey, expected, length);
    }
}

void StaticFieldReader::Read(std::string_view staticKey, int& target) const {
    std::string text;
    if (!Text(staticKey, text)) return;
    auto value = ConfigValueParser::TryParseLong(text);
    // A number such as 3000000000 does not fit int, so it is handled like text that is no number
    // instead of being cut down.
    if (value && std::in_range<int>(*value)) {
        target = static_cast<int>(*value);
    } else {
        Unparsed(staticKey, "integer", text.size(), target);
    }
}

void StaticFieldReader::Read(std::string_view staticKey, float& target) const {
    std::string text;
    if (!Text(staticKey, text)) return;
    auto value = ConfigValueParser::TryParseDouble(text);
    // The comparison is false for NaN and infinity, so they go to Unparsed along with doubles past
    // the float range, such as 1e39.
    if (value && std::abs(*value) <= std::numeric_limits<float>::max()) {
        target = static_cast<float>(*value);
    } else {
        Unparsed(staticKey, "number", text.size(), target);
    }
}

void StaticFieldReader::Read(std::string_view staticKey, bool& target) const {
    std::string text;
    if (Text(staticKey, text)) target = ConfigValueParser::ParseBool(text);
}

void StaticFieldReader::Read(std::string_view staticKey, std::string& target) const {
    std::string text;
    if (Text(staticKey, text)) target = std::move(text);
}

template <typename T>
void StaticFieldReader::ReadArray(std::string_view staticKey, std::vector<T>& target, std::string_view expected) const {
    std::string text;
    if (!Text(staticKey, text)) return;
    auto tree = JsonUtil::Parse(text, table_.VOName());
    // Items are gathered here so that the target changes only once the whole array is good: [1, 2,
    // "x"] leaves it untouched, while [] is good and empties it.
    std::vector<T> items;
    bool good = tree && tree->is_array();
    if (good) {
        for (const auto& item : *tree) {
            if constexpr (std::is_same_v<T, int>) {
                // Unsigned items are checked as such: past the signed 64-bit range they would wrap.
                good = item.is_number_unsigned() ? std::in_range<int>(item.get<std::uint64_t>())
                                                 : item.is_number_integer() && std::in_range<int>(item.get<std::int64_t>());
                if (good) items.push_back(static_cast<int>(item.get<std::int64_t>()));
            } else {
                // As for a single number: past the float range would read as infinity.
                good = item.is_number() && std::abs(item.get<double>()) <= std::numeric_limits<T>::max();
                if (good) items.push_back(static_cast<T>(item.get<double>()));
            }
            // Without this stop the next item would overwrite good and hide the failure.
            if (!good) break;
        }
    }
    if (!good) {
        Refuse(staticKey, expected, text.size());
        return;
    }
    target = std::move(items);
}

void StaticFieldReader::Read(std::string_view staticKey, std::vector<int>& target) const {
    ReadArray(staticKey, target, "JSON array of integers");
}

void StaticFieldReader::Read(std::string_view staticKey, std::vector<float>& target) const {
    ReadArray(staticKey, target, "JSON array of numbers");
}

}  // namespace tovrane
