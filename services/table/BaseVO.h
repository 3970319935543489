#pragma once
// The base of every configuration row: `id`, `key`, `staticKey` and `staticValue` from the row's
// JSON members, `index` and the owning table set when the table indexes its rows.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/util/JsonRecord.h"

namespace tovrane {

// Which document a table lives in and when it is parsed: `Local` tables come with the app and
// are parsed when the managers start; every other kind is a client table, parsed after login.
enum class VOIdentifyType : std::uint8_t { None = 0, Base = 1, All = 2, Local = 3, Client = 4, Server = 5 };

class IVOModel;

struct BaseVOField {
    static constexpr std::string_view id = "id";
    static constexpr std::string_view key = "key";
    static constexpr std::string_view staticKey = "staticKey";
    static constexpr std::string_view staticValue = "staticValue";
    static constexpr std::string_view keyDesc = "keyDesc";
    static constexpr std::string_view desc = "desc";
};

struct BaseVO {
    // The table that owns the row; the table outlives its rows, so this never dangles.
    IVOModel* voModel = nullptr;
    std::int32_t index = 0;
    std::int32_t id = 0;
    std::string key;
    std::string staticKey;
    JsonValue staticValue;

    BaseVO() = default;
    explicit BaseVO(IVOModel* model) : voModel(model) {}
    void SeVOModel(IVOModel* model) {
        if (model != nullptr) voModel = model;
    }
    IVOModel* GetVOModel() const { return voModel; }

    // The value as text: a string's content, a number's decimal text, other values as JSON.
    std::string StaticValueText() const;
};
TOVRANE_JSON_RECORD(BaseVO, id, key, staticKey, staticValue)

}  // namespace tovrane
