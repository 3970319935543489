#pragma once
// The light half of a JSON record: a header declares the record's struct and, right after it,
//
//     TOVRANE_JSON_DECLARE(Reward)
//
// and the record's source file lists its members once (JsonRecord.h):
//
//     TOVRANE_JSON_DEFINE(Reward, id, name, count)
//     TOVRANE_JSON_DEFINE_DERIVED(S2C_login, BaseMsg, uid)
//
// so naming the record costs its includers no more than naming a struct: the JSON library and
// the codec are compiled only where the record is read or written. The rules are those of
// JsonCodec.h, the same as for a record declared whole with TOVRANE_JSON_RECORD.
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>

namespace tovrane {

// The tree every JsonUtil call works on; it keeps members in declaration order.
using JsonValue = nlohmann::ordered_json;

// One declared member of a record: its JSON name and where it lives.
template <typename Owner, typename Member>
struct JsonField {
    std::string_view name;
    Member Owner::*member;
};

namespace json_detail {
class ReadContext;
}  // namespace json_detail

}  // namespace tovrane

// The whole record written (loops skipped: false), its members written against the given start
// values, its members read; the nlohmann conversions for both library trees.
#define TOVRANE_JSON_DECLARE(Type)                                                                       \
    [[maybe_unused]] constexpr std::string_view TovraneJsonName(std::type_identity<Type>) { return #Type; } \
    bool TovraneJsonWrite(std::type_identity<Type>, ::tovrane::JsonValue& out, const Type& value);       \
    void TovraneJsonWriteMembers(std::type_identity<Type>, ::tovrane::JsonValue& out, const Type& value, \
                                 const Type& defaults);                                                  \
    void TovraneJsonReadMembers(std::type_identity<Type>, const ::tovrane::JsonValue& in, Type& value,   \
                                ::tovrane::json_detail::ReadContext& ctx);                               \
    void to_json(::tovrane::JsonValue& out, const Type& value);                                          \
    void from_json(const ::tovrane::JsonValue& in, Type& value);                                         \
    void to_json(::nlohmann::json& out, const Type& value);                                              \
    void from_json(const ::nlohmann::json& in, Type& value);
