/*
 * Models the text as named sections, each an ordered list of entries, with a parser and a writer
 * around them. An entry's value and comment are both optional, which separates absent from empty.
 * Lookups return pointers or copies and report absence by null or an empty optional. After
 * constructing from a text or file, check ok() before relying on the content being complete.
 */
#pragma once
// An INI-like text: sections of key=value lines, with comment lines ("//", "#", ";") that attach to
// the entries after them. Entries keep their insertion order.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/ByteUtil.h"
#include "framework/util/TextEncodings.h"

namespace tovrane {

struct IniFileEntry {
    std::optional<std::string> value;
    // The whole comment line, marker included, without a line break.
    std::optional<std::string> comment;
};

// Keeps its entries in a vector rather than a map so that they are written in the order they were
// added; lookups are therefore linear.
class IniFileSection {
public:
    explicit IniFileSection(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const IniFileEntry* Find(std::string_view key) const;
    IniFileEntry& GetOrAdd(std::string_view key);
    void Remove(std::string_view key);
    const std::vector<std::pair<std::string, IniFileEntry>>& entries() const { return entries_; }

private:
    std::string name_;
    std::vector<std::pair<std::string, IniFileEntry>> entries_;
};

class IniFile {
public:
    using SectionMap = std::map<std::string, IniFileSection, std::less<>>;

    IniFile() = default;
    IniFile(ByteSpan bytes, const TextEncoding& encoding);
    IniFile(const std::filesystem::path& file, const TextEncoding& encoding);
    explicit IniFile(std::string_view text);

    // False after a malformed line (logged); the sections before it stay.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    const SectionMap& GetSections() const { return sections_; }
    // The nameless section exists only once a key has been put into it or "[]" was read, so this
    // can be null.
    const IniFileSection* GetSection() const { return GetSection(""); }
    const IniFileSection* GetSection(std::string_view name) const;

    std::optional<std::string> GetValue(std::string_view key) const { return GetValue(std::nullopt, key); }
    std::optional<std::string> GetValue(std::optional<std::string_view> section, std::string_view key) const;
    const IniFileEntry* GetEntry(std::string_view key) const { return GetEntry(std::nullopt, key); }
    const IniFileEntry* GetEntry(std::optional<std::string_view> section, std::string_view key) const;
    // Tests for a value, not for an entry: an entry set without a value counts as missing.
    bool HasKey(std::string_view key) const { return GetValue(key).has_value(); }
    bool HasKey(std::optional<std::string_view> section, std::string_view key) const {
        return GetValue(section, key).has_value();
    }

    void SetValue(std::string_view section, std::string_view key, std::optional<std::string> value,
                  std::optional<std::string> comment = std::nullopt);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);

    std::string ToText() const;

private:
    void Parse(std::string_view text);

    // Sorted by name, and the comparator accepts a string_view without building a string. Each key
    // equals the name held by its section.
    SectionMap sections_;
    // Empty means success; ok() tests nothing else.
    std::string error_;
};

}  // namespace tovrane
