#pragma once
// The typed gateway to the stored preferences. Booleans are stored as 1 (true) and 2 (false),
// objects as JSON text. A missing key reads as the given default (the empty text, or none for an
// object); so does a key stored in another form or an object text that no longer parses.
// Log lines carry the key and the length of the value, never the value: the store holds uids and
// account data. Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/JsonUtil.h"

namespace tovrane {

class PrefsUtil {
public:
    static void WriteInt(std::string_view key, int value);
    static void WriteBool(std::string_view key, bool value);
    static void WriteString(std::string_view key, std::string_view value);
    template <typename T>
    static void WriteObject(std::string_view key, const T& value) {
        WriteObjectText(key, JsonUtil::ToJson(value));
    }

    static int ReadInt(std::string_view key, int defaultValue);
    static bool ReadBool(std::string_view key, bool defaultValue);
    static std::string ReadString(std::string_view key);
    // None when the key is missing, empty, or holds text that is not a T; the stored text is kept.
    template <typename T>
    static std::optional<T> ReadObject(std::string_view key) {
        auto text = ReadObjectText(key);
        if (!text) return std::nullopt;
        auto value = JsonUtil::FromJson<T>(*text);
        if (!value) ReportUnreadableObject(key);
        return value;
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Every key of the store, including those other parts of the app keep.
    static void DeleteAll();

private:
    static void WriteObjectText(std::string_view key, const std::string& json);
    static std::optional<std::string> ReadObjectText(std::string_view key);
    static void ReportUnreadableObject(std::string_view key);
};

}  // namespace tovrane
