#pragma once
// The one front for JSON text. Every writer and reader of the client comes through here or
// through a record's nlohmann hooks, which apply the same rules (JsonCodec.h): compact text,
// members that are none or a number, boolean or date at its default left out (text and lists are
// always written), reference loops skipped, dates as
// "yyyy/MM/dd HH:mm:ss" (local time), missing members at their start value, unknown keys ignored.
// Failures log a "[JsonUtil]" line and answer none; nothing here throws.
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/JsonCodec.h"
#include "framework/util/JsonRecord.h"
#include "platform/engine/JsonReader.h"

namespace tovrane {

class JsonUtil {
public:
    template <typename T>
    static std::string ToJson(const T& value) {
        return Dump(ToJsonObject(value), -1);
    }

    // The same text as ToJson.
    template <typename T>
    static std::string ToJsonText(const T& value) {
        return ToJson(value);
    }

    // Two-space indentation, for text a person reads.
    template <typename T>
    static std::string ToJsonIndented(const T& value) {
        return Dump(ToJsonObject(value), 2);
    }

    template <typename T>
    static JsonValue ToJsonObject(const T& value) {
        JsonValue tree;
        json_detail::WriteValue(tree, value);
        return tree;
    }

    // None for malformed text, text of another shape than T, and the literal null. Members of the
    // wrong kind inside an otherwise good text keep their start value, each with an error line.
    template <typename T>
    static std::optional<T> FromJson(std::string_view text) {
        return ReadText<T>(text, false);
    }

    template <typename T>
    static std::optional<T> FromJsonObject(const JsonValue& tree) {
        return Read<T>(tree, false);
    }

    // For outside input: as FromJsonObject, but a member of the wrong kind or out of its type's
    // range anywhere in the value fails the whole read (each logged). Missing members still take
    // their start value and unknown keys are still ignored.
    template <typename T>
    static std::optional<T> FromJsonChecked(std::string_view text) {
        return ReadText<T>(text, true);
    }

    template <typename T>
    static std::optional<T> FromJsonObjectChecked(const JsonValue& tree) {
        return Read<T>(tree, true);
    }

    // The tree of a text that must be a JSON object, for code that asks which keys are present.
    static std::optional<JsonValue> ParseObject(std::string_view text);

    // Any JSON text; `what` names the reader in the error line.
    static std::optional<JsonValue> Parse(std::string_view text, std::string_view what = "value");

    // Text of a tree; invalid UTF-8 inside strings is written as U+FFFD rather than failing.
    static std::string Dump(const JsonValue& tree, int indent = -1);

    // Deeper nesting than this is refused before it is read, so hostile text cannot exhaust the stack.
    static constexpr int kMaxDepth = engine::kMaxJsonDepth;

private:
    template <typename T>
    static std::optional<T> ReadText(std::string_view text, bool checked) {
        auto tree = Parse(text, json_detail::TypeName<T>());
        if (!tree) return std::nullopt;
        return Read<T>(*tree, checked);
    }

    template <typename T>
    static std::optional<T> Read(const JsonValue& tree, bool checked) {
        if (tree.is_null()) return std::nullopt;
        json_detail::ReadContext ctx(json_detail::TypeName<T>(), checked);
        T value{};
        if (!json_detail::ReadValue(tree, value, ctx)) {
            ctx.Fail(json_detail::ExpectedKind<T>(), tree.type_name());
            return std::nullopt;
        }
        if (ctx.Failed()) return std::nullopt;
        return value;
    }
};

}  // namespace tovrane
