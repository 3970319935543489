/*
 * Holds the translation table as one map that SetStrings, LoadFromJson and Clear replace or empty
 * as a whole, and that Translate reads through Find.
 */
#include "platform/ui/UIStrings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonReader.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

namespace {
std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append("'").append(text).append("'");
    return out;
}
}  // namespace

UIStrings& UIStrings::Instance() {
    static UIStrings strings;
    return strings;
}

void UIStrings::SetStrings(std::unordered_map<std::string, std::string> strings) {
    strings_ = std::move(strings);
}

bool UIStrings::LoadFromJson(std::string_view text, std::string_view source) {
    std::string error;
    auto json = engine::ParseJson(text, error);
    if (!json || !json->is_object()) {
        LogError("[UIStrings]", Quoted(source).append(" is not a JSON object of strings; strings unchanged"));
        return false;
    }
    // Filled aside and moved in only after every value has passed, so a bad entry halfway through
    // leaves the current table untouched.
    std::unordered_map<std::string, std::string> strings;
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            LogError("[UIStrings]", Quoted(source)
                                        .append(": value of ")
                                        .append(Quoted(key))
                                        .append(" is not a string; strings unchanged"));
            return false;
        }
        strings.emplace(key, value.get<std::string>());
    }
    strings_ = std::move(strings);
    return true;
}

void UIStrings::Clear() { strings_.clear(); }

// The pointer leads into the map: it must not be kept across a call that replaces or clears the
// strings.
const std::string* UIStrings::Find(std::string_view key) const {
    if (strings_.empty()) return nullptr;
    auto it = strings_.find(std::string(key));
    return it == strings_.end() ? nullptr : &it->second;
}

// Returns a reference to the stored text or to the caller's own fallback, so a temporary fallback
// must not outlive the call's expression. A key stored with empty text counts as found and gives
// "", not the fallback.
const std::string& UIStrings::Translate(const std::string& key, const std::string& fallback) const {
    if (key.empty()) return fallback;
    const std::string* text = Find(key);
    return text != nullptr ? *text : fallback;
}

}  // namespace tovrane::ui
