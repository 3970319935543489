#pragma once
// The strings source for translation: key → text. Objects made from a package take the text of their
// "textKey" from here when it has the key, at the moment they are made.
#include <string>
#include <string_view>
#include <unordered_map>

namespace tovrane::ui {

class UIStrings {
public:
    static UIStrings& Instance();

    void SetStrings(std::unordered_map<std::string, std::string> strings);
    // A JSON object of key → text. Malformed text is reported and keeps the current strings.
    bool LoadFromJson(std::string_view text, std::string_view source);
    void Clear();

    const std::string* Find(std::string_view key) const;
    // The translation of key, or the fallback when there is none.
    const std::string& Translate(const std::string& key, const std::string& fallback) const;
    std::size_t Count() const { return strings_.size(); }

private:
    std::unordered_map<std::string, std::string> strings_;
};

}  // namespace tovrane::ui
