#pragma once
// A text file of "key=value=value…" lines read into a key → values map, beside the list of all its
// lines (trimmed, in file order).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

class LineTable {
public:
    explicit LineTable(const std::filesystem::path& file);
    // The same rules over a text already in memory.
    static LineTable FromText(std::string_view text);

    // False after an unreadable file or a repeated key (logged); the lines before it stay.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    const std::vector<std::string>* GetValues(std::string_view key) const;
    const std::vector<std::string>& GetLines() const { return lines_; }
    void Dispose();

private:
    LineTable() = default;
    void Read(std::string_view text);

    std::vector<std::string> lines_;
    std::map<std::string, std::vector<std::string>, std::less<>> values_;
    std::string error_;
};

}  // namespace tovrane
