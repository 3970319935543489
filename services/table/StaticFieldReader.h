#pragma once
// Copies the settings rows of a key/value table into typed statics. A setting without a row keeps
// the value it holds; a boolean other than the true forms is false. A number that does not parse
// as its setting's type (or does not fit it) reads as 0 with nothing logged, as the configuration
// value parser reads cells, or, for a table that says so, is logged with the table and the setting
// and keeps the value held. An array that does not read as its type is logged and keeps it too.
#include <string>
#include <string_view>
#include <vector>

#include "services/table/IVOModel.h"

namespace tovrane {

class StaticFieldReader {
public:
    enum class BadNumber { ReadsAsZero, KeepsValue };

    explicit StaticFieldReader(const IVOModel& table, BadNumber badNumber = BadNumber::ReadsAsZero)
        : table_(table), badNumber_(badNumber) {}

    void Read(std::string_view staticKey, int& target) const;
    void Read(std::string_view staticKey, float& target) const;
    // True exactly for "True", "true", "TRUE" and "1"; any other text is false, not an error.
    void Read(std::string_view staticKey, bool& target) const;
    void Read(std::string_view staticKey, std::string& target) const;
    // A JSON array of numbers, of any length.
    void Read(std::string_view staticKey, std::vector<int>& target) const;
    void Read(std::string_view staticKey, std::vector<float>& target) const;

private:
    // The setting's value as text, or none when the table has no such row.
    bool Text(std::string_view staticKey, std::string& text) const;
    void Refuse(std::string_view staticKey, std::string_view expected, std::size_t length) const;
    template <typename T>
    void Unparsed(std::string_view staticKey, std::string_view expected, std::size_t length, T& target) const;
    template <typename T>
    void ReadArray(std::string_view staticKey, std::vector<T>& target, std::string_view expected) const;

    const IVOModel& table_;
    BadNumber badNumber_;
};

// Every setting of a table declared with TOVRANE_STATIC_TABLE, read from its parsed table in order.
template <class Values>
void ReadStaticFields(const IVOModel& table, Values& values,
                      StaticFieldReader::BadNumber badNumber = StaticFieldReader::BadNumber::ReadsAsZero) {
    StaticFieldReader read(table, badNumber);
    values.ForEachField([&read](std::string_view staticKey, auto& field) { read.Read(staticKey, field); });
}

}  // namespace tovrane
