#pragma once
// A record's members are declared once, right after the record, in its own namespace:
//
//     struct Reward { int id = 0; std::string name; std::optional<int> count; };
//     TOVRANE_JSON_RECORD(Reward, id, name, count)
//
//     struct S2C_login : BaseMsg { std::int64_t uid = 0; };
//     TOVRANE_JSON_RECORD_DERIVED(S2C_login, BaseMsg, uid)
//
// (A record named in headers is better declared light: JsonRecordDecl.h.)
// Both reading and writing follow from that list (JsonCodec.h holds the rules), through JsonUtil
// and through nlohmann's own conversions (`JsonValue j = reward;`, `j.get<Reward>()`), so code
// that uses the library directly writes the same way. The JSON key is the member's name.
// A record must be default-constructible; its default-constructed state is the start value of
// every member that a text leaves out.
#include <string_view>
#include <tuple>
#include <type_traits>

#include "framework/util/JsonCodec.h"
#include "framework/util/JsonRecordMacros.h"

#define TOVRANE_JSON_FIELD_(Type, field) ::tovrane::JsonField<Type, decltype(Type::field)>{#field, &Type::field}

#define TOVRANE_JSON_FIELD_LIST_(Type, ...) \
    std::make_tuple(__VA_OPT__(TOVRANE_JSON_PP_FOR_EACH(TOVRANE_JSON_FIELD_, Type, __VA_ARGS__)))

// The member list of a declared record as the codec walks it, for code that visits every member.
#define TOVRANE_JSON_FIELDS(Type, ...) TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__)

#define TOVRANE_JSON_HOOKS_(Type)                                                              \
    [[maybe_unused]] constexpr std::string_view TovraneJsonName(std::type_identity<Type>) {    \
        return #Type;                                                                          \
    }                                                                                          \
    template <typename TovraneJson>                                                            \
        requires ::tovrane::json_detail::BasicJson<TovraneJson>                                \
    void to_json(TovraneJson& tovraneJson, const Type& tovraneValue) {                         \
        ::tovrane::json_detail::WriteAdl(tovraneJson, tovraneValue);                           \
    }                                                                                          \
    template <typename TovraneJson>                                                            \
        requires ::tovrane::json_detail::BasicJson<TovraneJson>                                \
    void from_json(const TovraneJson& tovraneJson, Type& tovraneValue) {                       \
        ::tovrane::json_detail::ReadAdl(tovraneJson, tovraneValue);                            \
    }

#define TOVRANE_JSON_RECORD(Type, ...)                                            \
    [[maybe_unused]] constexpr auto TovraneJsonFields(std::type_identity<Type>) { \
        return TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__);                       \
    }                                                                             \
    TOVRANE_JSON_HOOKS_(Type)

// Base members first, then the record's own, as the base's declaration and then the record's.
// The base may be a record of either kind.
#define TOVRANE_JSON_RECORD_DERIVED(Type, Base, ...)                                                     \
    [[maybe_unused]] constexpr auto TovraneJsonBase(std::type_identity<Type>) {                          \
        static_assert(std::is_base_of_v<Base, Type>, #Type " does not derive from " #Base);              \
        return std::type_identity<Base>{};                                                               \
    }                                                                                                    \
    [[maybe_unused]] constexpr auto TovraneJsonFields(std::type_identity<Type>) {                        \
        return TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__);                                              \
    }                                                                                                    \
    TOVRANE_JSON_HOOKS_(Type)

// The reading and writing of a record its header declared with TOVRANE_JSON_DECLARE, written once
// in its source file, in the record's namespace.
#define TOVRANE_JSON_DEFINE_COMMON_(Type)                                                                 \
    bool TovraneJsonWrite(std::type_identity<Type>, ::tovrane::JsonValue& out, const Type& value) {       \
        return ::tovrane::json_detail::WriteWholeRecord(out, value);                                      \
    }                                                                                                     \
    void to_json(::tovrane::JsonValue& out, const Type& value) { ::tovrane::json_detail::WriteAdl(out, value); } \
    void from_json(const ::tovrane::JsonValue& in, Type& value) { ::tovrane::json_detail::ReadAdl(in, value); }  \
    void to_json(::nlohmann::json& out, const Type& value) { ::tovrane::json_detail::WriteAdl(out, value); }     \
    void from_json(const ::nlohmann::json& in, Type& value) { ::tovrane::json_detail::ReadAdl(in, value); }

#define TOVRANE_JSON_DEFINE(Type, ...)                                                                    \
    void TovraneJsonWriteMembers(std::type_identity<Type>, ::tovrane::JsonValue& out, const Type& value,  \
                                 const Type& defaults) {                                                  \
        ::tovrane::json_detail::WriteFields(out, value, defaults, TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__)); \
    }                                                                                                     \
    void TovraneJsonReadMembers(std::type_identity<Type>, const ::tovrane::JsonValue& in, Type& value,    \
                                ::tovrane::json_detail::ReadContext& ctx) {                               \
        ::tovrane::json_detail::ReadFields(in, value, ctx, TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__));  \
    }                                                                                                     \
    TOVRANE_JSON_DEFINE_COMMON_(Type)

#define TOVRANE_JSON_DEFINE_DERIVED(Type, Base, ...)                                                      \
    static_assert(std::is_base_of_v<Base, Type>, #Type " does not derive from " #Base);                   \
    void TovraneJsonWriteMembers(std::type_identity<Type>, ::tovrane::JsonValue& out, const Type& value,  \
                                 const Type& defaults) {                                                  \
        ::tovrane::json_detail::WriteMembersOf<::tovrane::JsonValue, Base>(out, value, defaults);         \
        ::tovrane::json_detail::WriteFields(out, value, defaults, TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__)); \
    }                                                                                                     \
    void TovraneJsonReadMembers(std::type_identity<Type>, const ::tovrane::JsonValue& in, Type& value,    \
                                ::tovrane::json_detail::ReadContext& ctx) {                               \
        ::tovrane::json_detail::ReadRecord<::tovrane::JsonValue, Base>(in, value, ctx);                   \
        ::tovrane::json_detail::ReadFields(in, value, ctx, TOVRANE_JSON_FIELD_LIST_(Type, __VA_ARGS__));  \
    }                                                                                                     \
    TOVRANE_JSON_DEFINE_COMMON_(Type)
