/*
 * Passes typed reads and writes on to the engine's preference store and logs the key and text
 * length of what went through. The object templates in the header convert to and from JSON and use
 * the text functions here for storage. Reading an object takes two steps: ReadObjectText settles
 * whether there is any text, then the template parses it and calls ReportUnreadableObject if that
 * fails.
 */
#include "services/config/PrefsUtil.h"

#include <string>

#include "framework/log/LogUtil.h"
#include "platform/engine/PlayerPrefs.h"

namespace tovrane {

using engine::PlayerPrefs;

namespace {

// These two numbers are the stored format; changing either would misread booleans already saved on
// devices.
constexpr int kStoredTrue = 1;
constexpr int kStoredFalse = 2;

// Counts the decimal text including a minus sign: -12 gives 3.
std::size_t TextLength(int value) { return std::to_string(value).size(); }

}  // namespace

void PrefsUtil::WriteInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
    LogUtil::LogFormat("[PrefsUtil WriteInt]Key: {0}\nLength: {1}", key, TextLength(value));
}

// The logged length is that of the stored number, so it is 1 for both values.
void PrefsUtil::WriteBool(std::string_view key, bool value) {
    const int stored = value ? kStoredTrue : kStoredFalse;
    PlayerPrefs::SetInt(key, stored);
    LogUtil::LogFormat("[PrefsUtil WriteBool]Key: {0}\nLength: {1}", key, TextLength(stored));
}

void PrefsUtil::WriteString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
    LogUtil::LogFormat("[PrefsUtil WriteString]Key: {0}\nLength: {1}", key, value.size());
}

void PrefsUtil::WriteObjectText(std::string_view key, const std::string& json) {
    PlayerPrefs::SetString(key, json);
    LogUtil::LogFormat("[PrefsUtil WriteObject]Key: {0}\nLength: {1}", key, json.size());
}

int PrefsUtil::ReadInt(std::string_view key, int defaultValue) {
    // A key stored as text or float has no integer: the store answers the default.
    const int value = PlayerPrefs::GetInt(key, defaultValue);
    LogUtil::LogFormat("[PrefsUtil ReadInt]Key: {0}\nLength: {1}", key, TextLength(value));
    return value;
}

// Only a stored 1 reads as true; a 2, or another integer such as 0, reads as false. A missing key
// returns early and writes no log line.
bool PrefsUtil::ReadBool(std::string_view key, bool defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    // The default is passed in its stored form, so that when the store falls back to it, the
    // comparison below turns it back into the caller's default.
    const int stored = PlayerPrefs::GetInt(key, defaultValue ? kStoredTrue : kStoredFalse);
    const bool value = stored == kStoredTrue;
    LogUtil::LogFormat("[PrefsUtil ReadBool]Key: {0}\nLength: {1}", key, TextLength(stored));
    return value;
}

// A missing key and a stored empty text look the same to the caller; HasKey tells them apart.
std::string PrefsUtil::ReadString(std::string_view key) {
    std::string value = PlayerPrefs::GetString(key, "");
    LogUtil::LogFormat("[PrefsUtil ReadString]Key: {0}\nLength: {1}", key, value.size());
    return value;
}

// Empty text counts as no object, since it cannot be valid JSON. The two log lines keep a missing
// key and an empty value distinguishable.
std::optional<std::string> PrefsUtil::ReadObjectText(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Not Has Key", key);
        return std::nullopt;
    }
    std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Null", key);
        return std::nullopt;
    }
    LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}\nLength: {1}", key, text.size());
    return text;
}

void PrefsUtil::ReportUnreadableObject(std::string_view key) {
    LogUtil::LogErrorFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Unreadable", key);
}

bool PrefsUtil::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

void PrefsUtil::DeleteKey(std::string_view key) { PlayerPrefs::DeleteKey(key); }

void PrefsUtil::DeleteAll() { PlayerPrefs::DeleteAll(); }

}  // namespace tovrane
