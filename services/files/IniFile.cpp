/*
 * Reads INI-like text into sections, lets callers query and edit them, and writes them back as
 * text. The byte and file constructors decode first, and all three end in Parse, which stores each
 * entry through SetValue, just as later edits do. Edits change only memory: a caller that wants
 * them on disk has to save the result of ToText itself. Blank lines and the original order of the
 * sections are not kept.
 */
#include "services/files/IniFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/text/StringUtil.h"
#include "platform/engine/Files.h"

namespace tovrane {

// Searches linearly, in insertion order. The pointer holds only until the section's entries are
// added to or removed.
const IniFileEntry* IniFileSection::Find(std::string_view key) const {
    for (const auto& [k, e] : entries_) {
        if (k == key) return &e;
    }
    return nullptr;
}

// Returns the entry in place, so a repeated key keeps its first position. The reference may dangle
// after the next addition, because the vector can move its elements.
IniFileEntry& IniFileSection::GetOrAdd(std::string_view key) {
    for (auto& [k, e] : entries_) {
        if (k == key) return e;
    }
    entries_.emplace_back(std::string(key), IniFileEntry{});
    return entries_.back().second;
}

void IniFileSection::Remove(std::string_view key) {
    std::erase_if(entries_, [&](const auto& kv) { return kv.first == key; });
}

IniFile::IniFile(ByteSpan bytes, const TextEncoding& encoding) { Parse(encoding.GetString(bytes)); }

IniFile::IniFile(const std::filesystem::path& file, const TextEncoding& encoding) {
    // Opening for reading makes an empty file when there is none.
    std::error_code ec;
    // Looks at the path itself without following a link, so a link whose target is missing counts
    // as present and no file is made.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        // O_EXCL makes this fail if something has appeared at the path since the check, so
        // existing content is not touched. A failure is not reported here, because the read below
        // reports an unreadable file.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) ::close(fd);
    }
    auto data = engine::Files::ReadFile(file);
    if (!data) {
        error_ = "initialize is error : cannot read the file";
        LogUtil::LogError("[IniFile]" + error_);
        return;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(data->data());
    Parse(encoding.GetString(ByteSpan(p, data->size())));
}

IniFile::IniFile(std::string_view text) { Parse(text); }

// Starts from an empty state and stops at the first malformed line, keeping the entries already
// read, including those of the section it was in.
void IniFile::Parse(std::string_view text) {
    sections_.clear();
    error_.clear();
    std::string current;
    std::optional<std::string> pendingComment;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    // The <= lets empty text, or text ending in a line break, make one last pass over an empty
    // line; the checks against text.size() then end the loop.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNo;
        const std::string_view line = StringUtil::Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            if (end == text.size()) break;
            continue;
        }
        if (line.starts_with("//") || line.starts_with("#") || line.starts_with(";")) {
            // Stored with its marker, so ToText can write it back unchanged. A further comment
            // line replaces this one, and it stays pending for the entries that follow until then.
            pendingComment = std::string(line);
        } else if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Spaces inside the brackets belong to the name, and "[]" switches back to the
            // nameless section.
            current = std::string(line.substr(1, line.size() - 2));
            // A section named twice is continued, not reset; one without keys still exists.
            sections_.try_emplace(current, current);
        } else {
            // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" gives an
            // empty value, not a missing one.
            const auto eq = line.find('=');
            if (eq == std::string_view::npos) {
                error_ = "initialize is error : " + std::to_string(lineNo) +
                         " 行填写错误, 注释使用 # ; //  数据格式为 key=value, 不支持回车";
                LogUtil::LogError("[IniFile]" + error_);
                return;
            }
            SetValue(current, StringUtil::Trim(line.substr(0, eq)),
                     std::string(StringUtil::Trim(line.substr(eq + 1))), pendingComment);
        }
        if (end == text.size()) break;
    }
}

const IniFileSection* IniFile::GetSection(std::string_view name) const {
    auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

// No section means the nameless one, which holds the keys written before the first header.
const IniFileEntry* IniFile::GetEntry(std::optional<std::string_view> section, std::string_view key) const {
    if (sections_.empty()) return nullptr;
    const IniFileSection* s = GetSection(section.value_or(""));
    return s ? s->Find(key) : nullptr;
}

// Empty both when the entry is missing and when it exists without a value; GetEntry tells these
// apart.
std::optional<std::string> IniFile::GetValue(std::optional<std::string_view> section,
                                             std::string_view key) const {
    const IniFileEntry* e = GetEntry(section, key);
    if (!e) return std::nullopt;
    return e->value;
}

// Creates the section and the entry as needed. An absent value or comment leaves the stored one as
// it is, so this cannot clear either; passing empty text can.
void IniFile::SetValue(std::string_view section, std::string_view key, std::optional<std::string> value,
                       std::optional<std::string> comment) {
    auto it = sections_.try_emplace(std::string(section), std::string(section)).first;
    IniFileEntry& entry = it->second.GetOrAdd(key);
    if (value) entry.value = std::move(value);
    if (comment) entry.comment = std::move(comment);
}

// Removing the last key leaves the section in place, and ToText still writes its header.
void IniFile::RemoveKey(std::string_view section, std::string_view key) {
    if (auto it = sections_.find(section); it != sections_.end()) it->second.Remove(key);
}

void IniFile::RemoveSection(std::string_view section) {
    if (auto it = sections_.find(section); it != sections_.end()) sections_.erase(it);
}

// The nameless section has to come first, since it gets no header and its keys would otherwise be
// read back into the section above.
std::string IniFile::ToText() const {
    std::string out;
    // The map orders by name and the nameless section sorts first.
    for (const auto& [name, section] : sections_) {
        if (!name.empty()) {
            out += '[';
            out += name;
            out += "]\n";
        }
        for (const auto& [key, entry] : section.entries()) {
            if (entry.comment && !entry.comment->empty()) {
                out += *entry.comment;
                out += '\n';
            }
            out += key;
            out += '=';
            // An entry without a value is written as "key=", so it reads back with an empty value.
            out += entry.value.value_or("");
            out += '\n';
        }
    }
    return out;
}

}  // namespace tovrane
