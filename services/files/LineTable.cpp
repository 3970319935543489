/*
 * Splits text into trimmed lines and each line at every '=', taking the first part as the key and
 * the rest as its values. The file constructor and FromText both feed Read, which stops at the
 * first repeated key. Lookups give pointers into the table, so they must not outlive it or a call
 * to Dispose.
 */
#include "services/files/LineTable.h"

#include "framework/log/LogUtil.h"
#include "framework/text/StringUtil.h"
#include "platform/engine/Files.h"

namespace tovrane {

LineTable::LineTable(const std::filesystem::path& file) {
    auto text = engine::Files::ReadFile(file);
    if (!text) {
        error_ = "cannot read the file";
        LogUtil::LogError("[LineTable]" + error_);
        return;
    }
    Read(*text);
}

LineTable LineTable::FromText(std::string_view text) {
    LineTable t;
    t.Read(text);
    return t;
}

void LineTable::Read(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(StringUtil::Trim(text.substr(start, end - start)));
        start = end + 1;
        // Recorded before the key is checked, so a line with a repeated key appears in GetLines
        // but not in the map.
        lines_.push_back(line);
        std::vector<std::string> parts;
        std::size_t from = 0;
        // "a=1=2" gives the parts a, 1, 2. A line without '=' gives one part and so a key with no
        // values, while "a=" has one empty value.
        for (;;) {
            const auto eq = line.find('=', from);
            parts.emplace_back(line.substr(from, eq == std::string::npos ? std::string::npos : eq - from));
            if (eq == std::string::npos) break;
            from = eq + 1;
        }
        std::string key = std::move(parts.front());
        parts.erase(parts.begin());
        // The first line with a key wins, and the lines after the repeat are not read.
        if (values_.contains(key)) {
            error_ = "An item with the same key has already been added. Key: " + key;
            LogUtil::LogError("[LineTable]" + error_);
            return;
        }
        values_.emplace(std::move(key), std::move(parts));
    }
}

const std::vector<std::string>* LineTable::GetValues(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Frees the content but keeps the error, so ok() answers as before.
void LineTable::Dispose() {
    lines_.clear();
    lines_.shrink_to_fit();
    values_.clear();
}

}  // namespace tovrane
