#pragma once
// Copies the settings rows of a key/value table into typed statics. A setting without a row keeps
// the value it holds; a row whose value does not read as the setting's type is logged with the
// table and the setting and keeps it too, so a bad cell never costs the built-in default.
#include <string>
#include <string_view>
#include <vector>

#include "services/table/IVOModel.h"

namespace tovrane {

class StaticFieldReader {
public:
    explicit StaticFieldReader(const IVOModel& table) : table_(table) {}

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
    void ReadArray(std::string_view staticKey, std::vector<T>& target, std::string_view expected) const;

    const IVOModel& table_;
};

}  // namespace tovrane
