#pragma once
// One section of a key=value text: its entries by key, each with its value and the comment line
// that preceded it in the file.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

struct IniEntry {
    std::string value;
    std::optional<std::string> comment;
};

class IniSection {
public:
    explicit IniSection(std::string section) : name_(std::move(section)) {}

    const std::string& name() const { return name_; }
    // Makes the entry when the key is new; then replaces the value and the comment, each only
    // when it is given.
    void Set(std::string_view key, std::optional<std::string> value, std::optional<std::string> comment = std::nullopt) {
        IniEntry& entry = entries_[std::string(key)];
        if (value) entry.value = std::move(*value);
        if (comment) entry.comment = std::move(comment);
    }
    const IniEntry* Get(std::string_view key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    void Remove(std::string_view key) {
        if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
    }
    const std::map<std::string, IniEntry, std::less<>>& entries() const { return entries_; }

private:
    std::string name_;
    std::map<std::string, IniEntry, std::less<>> entries_;
};

}  // namespace tovrane
