#pragma once
// What the language lookups read of the "Langue" table: its column names and the text of a cell,
// by row id or row key. Without a current source the controllers read the configuration table
// (LangueModelSource); tests set a fixture as the current source.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

class LangueTableSource {
public:
    virtual ~LangueTableSource() = default;

    // The column names of the table's fullest row, in that row's order; empty without rows.
    virtual std::vector<std::string> FieldKeys() const = 0;
    // The empty text for a missing row or column (after the table's own error line).
    virtual std::string Text(int id, std::string_view column) const = 0;
    virtual std::string Text(std::string_view key, std::string_view column) const = 0;

    // None unless one is set.
    static LangueTableSource* Current();
    static void SetCurrent(std::shared_ptr<LangueTableSource> source);
};

}  // namespace tovrane
