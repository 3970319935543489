#pragma once
// How each kind of value becomes JSON and comes back, under the one set of rules the whole client
// writes by: compact; a member left out when it is none (an empty optional or pointer, a JSON null)
// or a number, boolean, enum or date at its type's default that the record also starts there;
// text, lists, maps and records always written, as they exist from the moment the record does (a
// member that may be absent is an optional); array items and map entries always written; missing or null members keep
// the value a new record starts with; unknown keys ignored; a member of the wrong kind keeps its
// starting value and is logged, so one bad member never costs the rest of the record. A checked
// read (outside input) logs the same line but fails the whole value instead.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/util/JsonRecordDecl.h"
#include "framework/util/JsonScalar.h"
#include "framework/util/JsonTree.h"
#include "framework/util/LightOptional.h"

namespace tovrane {
namespace json_detail {

template <typename J>
concept BasicJson = nlohmann::detail::is_basic_json<J>::value;

// Records are found by ADL through their namespace. One declared whole with TOVRANE_JSON_RECORD
// lists its members where it is declared; one declared with TOVRANE_JSON_DECLARE is read and
// written by the functions its source file defines (TOVRANE_JSON_DEFINE), on JsonValue trees.
template <typename T>
concept InlineRecord = requires { TovraneJsonFields(std::type_identity<T>{}); };
template <typename T>
concept DeclaredRecord = requires(JsonValue& out, const T& value) {
    TovraneJsonWrite(std::type_identity<T>{}, out, value);
};
template <typename T>
concept Record = InlineRecord<T> || DeclaredRecord<T>;

// A derived record names its base; the base's members come first.
template <typename T>
concept HasRecordBase = requires { TovraneJsonBase(std::type_identity<T>{}); };
template <HasRecordBase T>
using RecordBaseOf = typename decltype(TovraneJsonBase(std::type_identity<T>{}))::type;

template <InlineRecord T>
const auto& FieldsOf() {
    static constexpr auto fields = TovraneJsonFields(std::type_identity<T>{});
    return fields;
}

// Compared against so that a member the record starts elsewhere than its type's default is
// written even when it holds the type's default: otherwise it would read back as the start value.
template <typename T>
const T& RecordDefaults() {
    static const T defaults{};
    return defaults;
}

template <typename T>
std::string_view TypeName() {
    if constexpr (requires { TovraneJsonName(std::type_identity<T>{}); }) {
        return TovraneJsonName(std::type_identity<T>{});
    } else {
        return "value";
    }
}

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsOptional<LightOptional<T>> : std::true_type {};
template <typename T> struct IsSmartPtr : std::false_type {};
template <typename T> struct IsSmartPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D> struct IsSmartPtr<std::unique_ptr<T, D>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <typename T> struct IsLocalTime : std::false_type {};
template <typename D> struct IsLocalTime<std::chrono::local_time<D>> : std::true_type {};

// Kinds for which JSON null is a value of their own rather than "keep what you have".
template <typename T>
inline constexpr bool kIsNullable =
    IsOptional<T>::value || IsSmartPtr<T>::value || BasicJson<T> || std::is_same_v<T, JsonTree>;

// Whether a member holding this may be left out: none, or a scalar at its type's default. Text,
// lists and maps never are, even empty: a record that creates them holds a value ("", []), not
// none, and its readers may tell the two apart; what may be absent is declared optional.
template <typename T>
bool IsTypeDefault(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return !v;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return v == T{};
    } else if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value ||
                         IsMap<T>::value) {
        return false;
    } else if constexpr (IsOptional<T>::value || IsSmartPtr<T>::value) {
        return !v;
    } else if constexpr (IsLocalTime<T>::value) {
        return v.time_since_epoch().count() == 0;
    } else if constexpr (BasicJson<T>) {
        return v.is_null() || v.is_discarded();
    } else if constexpr (std::is_same_v<T, JsonTree>) {
        return v.IsNull();
    } else {
        // Records by value and foreign types are never null, so they are always written.
        return false;
    }
}

// Where a read is, kept as views so that a good read costs no allocation; the text is built
// only when something is logged.
class ReadContext {
public:
    explicit ReadContext(std::string_view root, bool checked = false) : root_(root), checked_(checked) {}

    void Push(std::string_view name) { path_.push_back({name, 0, false}); }
    void PushIndex(std::size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }

    void Fail(std::string_view expected, std::string_view got);
    // Whether a checked read met a member it could not take.
    bool Failed() const { return checked_ && failed_; }

private:
    struct Segment {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };
    std::string_view root_;
    std::vector<Segment> path_;
    bool checked_ = false;
    bool failed_ = false;
};

// Records whose members are being written right now; reaching one of them again (only possible
// through a pointer) is a loop, and the looping member or item is left out. The type goes with the
// address because a record and its first member share one.
template <typename T>
inline constexpr char kTypeTag = 0;

class WriteLoopGuard {
public:
    WriteLoopGuard(const void* object, const void* type);
    ~WriteLoopGuard();
    WriteLoopGuard(const WriteLoopGuard&) = delete;
    WriteLoopGuard& operator=(const WriteLoopGuard&) = delete;
    bool IsLoop() const { return loop_; }

private:
    bool loop_ = false;
};

template <typename T>
std::string_view ExpectedKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (kIsInteger<T> || std::is_enum_v<T>) {
        return "integer in range";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (IsLocalTime<T>::value) {
        return "date \"yyyy/MM/dd HH:mm:ss\"";
    } else if constexpr (IsOptional<T>::value || IsSmartPtr<T>::value) {
        return ExpectedKind<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    } else if constexpr (IsVector<T>::value) {
        return "array";
    } else if constexpr (IsMap<T>::value || Record<T>) {
        return "object";
    } else {
        return "value";
    }
}

template <typename J, typename T>
bool WriteValue(J& out, const T& v);
template <typename J, typename T>
bool ReadValue(const J& in, T& v, ReadContext& ctx);

template <typename J, typename T, typename Owner, typename M>
void WriteMember(J& out, const T& owner, const T& defaults, const JsonField<Owner, M>& field) {
    const M& value = owner.*(field.member);
    if (IsTypeDefault(value) && IsTypeDefault(defaults.*(field.member))) return;
    J item;
    if (!WriteValue(item, value)) return;
    out[std::string(field.name)] = std::move(item);
}

template <typename J, typename T, typename... Fields>
void WriteFields(J& out, const T& v, const T& defaults, const std::tuple<Fields...>& fields) {
    std::apply([&](const auto&... field) { (WriteMember(out, v, defaults, field), ...); }, fields);
}

// The members of T (its base's first) into the object `out`.
template <typename J, typename T>
void WriteMembersOf(J& out, const T& v, const T& defaults) {
    if constexpr (DeclaredRecord<T>) {
        if constexpr (std::is_same_v<J, JsonValue>) {
            TovraneJsonWriteMembers(std::type_identity<T>{}, out, v, defaults);
        } else {
            JsonValue part = JsonValue::object();
            TovraneJsonWriteMembers(std::type_identity<T>{}, part, v, defaults);
            for (auto& [key, value] : part.items()) out[key] = J(value);
        }
    } else {
        if constexpr (HasRecordBase<T>) WriteMembersOf<J, RecordBaseOf<T>>(out, v, defaults);
        WriteFields(out, v, defaults, FieldsOf<T>());
    }
}

template <typename J, typename T>
bool WriteWholeRecord(J& out, const T& v) {
    WriteLoopGuard guard(&v, &kTypeTag<T>);
    if (guard.IsLoop()) return false;
    out = J::object();
    WriteMembersOf(out, v, RecordDefaults<T>());
    return true;
}

template <typename J, typename T>
bool WriteRecord(J& out, const T& v) {
    if constexpr (DeclaredRecord<T> && std::is_same_v<J, JsonValue>) {
        return TovraneJsonWrite(std::type_identity<T>{}, out, v);
    } else {
        return WriteWholeRecord(out, v);
    }
}

template <typename J, typename M>
void ReadMember(const J& in, M& member, std::string_view name, ReadContext& ctx) {
    auto it = in.find(name);
    if (it == in.end()) return;
    ctx.Push(name);
    if (it->is_null()) {
        if constexpr (kIsNullable<M>) member = M{};
    } else if (!ReadValue(*it, member, ctx)) {
        ctx.Fail(ExpectedKind<M>(), it->type_name());
    }
    ctx.Pop();
}

template <typename J, typename T, typename... Fields>
void ReadFields(const J& in, T& v, ReadContext& ctx, const std::tuple<Fields...>& fields) {
    std::apply([&](const auto&... field) { (ReadMember(in, v.*(field.member), field.name, ctx), ...); }, fields);
}

// The members of T (its base's first) from the object `in`.
template <typename J, typename T>
void ReadRecord(const J& in, T& v, ReadContext& ctx) {
    if constexpr (DeclaredRecord<T>) {
        if constexpr (std::is_same_v<J, JsonValue>) {
            TovraneJsonReadMembers(std::type_identity<T>{}, in, v, ctx);
        } else {
            const JsonValue tree(in);
            TovraneJsonReadMembers(std::type_identity<T>{}, tree, v, ctx);
        }
    } else {
        if constexpr (HasRecordBase<T>) ReadRecord<J, RecordBaseOf<T>>(in, v, ctx);
        ReadFields(in, v, ctx, FieldsOf<T>());
    }
}

// An item of an array or a map: null and unreadable items take the item type's own start value,
// so positions and keys stay as the text gave them.
template <typename J, typename T>
T ReadItem(const J& in, ReadContext& ctx) {
    T item{};
    if (!in.is_null() && !ReadValue(in, item, ctx)) ctx.Fail(ExpectedKind<T>(), in.type_name());
    return item;
}

template <typename J, typename T>
bool WriteValue(J& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        out = v;
    } else if constexpr (kIsInteger<T>) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<std::int64_t>(v);
        } else {
            out = static_cast<std::uint64_t>(v);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(out, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteFloating(out, static_cast<double>(v));
    } else if constexpr (std::is_enum_v<T>) {
        return WriteValue(out, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = v;
    } else if constexpr (IsLocalTime<T>::value) {
        auto seconds = std::chrono::floor<std::chrono::seconds>(v).time_since_epoch().count();
        out = FormatDateTime(static_cast<std::int64_t>(seconds));
    } else if constexpr (IsOptional<T>::value) {
        if (!v) {
            out = nullptr;
            return true;
        }
        return WriteValue(out, *v);
    } else if constexpr (IsSmartPtr<T>::value) {
        if (!v) {
            out = nullptr;
            return true;
        }
        return WriteValue(out, *v);
    } else if constexpr (IsVector<T>::value) {
        out = J::array();
        for (const auto& item : v) {
            J e;
            if (WriteValue<J, typename T::value_type>(e, item)) out.push_back(std::move(e));
        }
    } else if constexpr (IsMap<T>::value) {
        out = J::object();
        for (const auto& [key, value] : v) {
            J e;
            if (WriteValue(e, value)) out[KeyText(key)] = std::move(e);
        }
    } else if constexpr (Record<T>) {
        return WriteRecord(out, v);
    } else if constexpr (BasicJson<T>) {
        out = J(v);
    } else if constexpr (std::is_same_v<T, JsonTree>) {
        out = J(v.get());
    } else {
        // A foreign type with its own nlohmann conversion.
        out = J(nlohmann::json(v));
    }
    return true;
}

template <typename J, typename T>
bool ReadValue(const J& in, T& v, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(in, v);
    } else if constexpr (kIsInteger<T>) {
        return ReadInteger(in, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(in, v);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw)) return false;
        v = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string()) {
            v = in.template get<std::string>();
            return true;
        }
        if (in.is_number()) {
            v = in.dump();
            return true;
        }
        return false;
    } else if constexpr (IsLocalTime<T>::value) {
        if (!in.is_string()) return false;
        auto seconds = ParseDateTime(in.template get_ref<const std::string&>());
        if (!seconds) return false;
        v = std::chrono::time_point_cast<typename T::duration>(
            std::chrono::local_seconds{std::chrono::seconds{*seconds}});
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        typename T::value_type item{};
        if (!ReadValue(in, item, ctx)) return false;
        v = std::move(item);
        return true;
    } else if constexpr (IsSmartPtr<T>::value) {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        // Always a fresh object: the old one may be shared with holders that must not see it change.
        T item(new typename T::element_type());
        if (!ReadValue(in, *item, ctx)) return false;
        v = std::move(item);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return false;
        T items;
        items.reserve(in.size());
        std::size_t index = 0;
        for (const auto& e : in) {
            ctx.PushIndex(index++);
            items.push_back(ReadItem<J, typename T::value_type>(e, ctx));
            ctx.Pop();
        }
        v = std::move(items);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!in.is_object()) return false;
        T entries;
        for (auto it = in.begin(); it != in.end(); ++it) {
            ctx.Push(it.key());
            typename T::key_type key{};
            if (ParseKey(it.key(), key)) {
                entries.insert_or_assign(std::move(key), ReadItem<J, typename T::mapped_type>(it.value(), ctx));
            } else {
                ctx.Fail(ExpectedKind<typename T::key_type>(), "string key");
            }
            ctx.Pop();
        }
        v = std::move(entries);
        return true;
    } else if constexpr (Record<T>) {
        // Filled in place, so members the text leaves out keep what the holder started them with.
        if (!in.is_object()) return false;
        ReadRecord(in, v, ctx);
        return true;
    } else if constexpr (BasicJson<T>) {
        v = T(in);
        return true;
    } else if constexpr (std::is_same_v<T, JsonTree>) {
        v = JsonValue(in);
        return true;
    } else {
        try {
            nlohmann::json(in).get_to(v);
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

// The bodies of the nlohmann hooks TOVRANE_JSON_RECORD declares.
template <typename J, typename T>
void WriteAdl(J& out, const T& v) {
    WriteValue(out, v);
}

template <typename J, typename T>
void ReadAdl(const J& in, T& v) {
    ReadContext ctx(TypeName<T>());
    if (in.is_null()) return;
    if (!ReadValue(in, v, ctx)) ctx.Fail(ExpectedKind<T>(), in.type_name());
}

}  // namespace json_detail
}  // namespace tovrane
