#pragma once
// The country calling codes of the phone check, and the rules of its phone-number input: which
// country a typed prefix picks, where a separator goes as the number grows, and what may be sent.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrane {

struct CountryPhoneInfo {
    std::string dialCode;     // without "+"
    std::string shortName;    // ISO 3166-1 two letters, upper case
    std::string countryName;  // English
};

struct CountryPhoneTable {
    // A new list on every call, in table order.
    static std::vector<CountryPhoneInfo> GetCountryList();
    static std::optional<CountryPhoneInfo> getCountryPhoneInfo(std::string_view countryShortName);
    // The first country in table order whose code equals the 1-, 2- or 3-digit prefix of the text
    // without "+"; none for an empty text or no match.
    static std::optional<CountryPhoneInfo> Detect(std::string_view input);
    // The separator (position from 0 in the whole text, "+" included) inserted when the text of a
    // number with that code has just grown to `length`.
    static std::optional<std::pair<std::size_t, char>> SeparatorFor(std::string_view dialCode, std::size_t length);
    // The number to request a code for: the input without " " and "-", trimmed, when it is a phone
    // number; none otherwise.
    static std::optional<std::string> Sendable(std::string_view input);
    // How many countries come before the first with that code (the list's scroll row).
    static std::size_t ScrollIndexOf(const std::vector<CountryPhoneInfo>& list, std::string_view dialCode);
};

// What the phone input remembers between changes: whether the last prefix named a country, the
// text length after the previous change, and the selected country.
struct PhoneInputState {
    bool autoFormat = true;
    std::size_t lastLength = 0;
    std::optional<CountryPhoneInfo> selected;

    // The text after one change: the country its prefix names becomes the selected one (true
    // returned in `countryChanged`), and a growing number gets its separator. Deleting inserts none.
    std::string OnChanged(std::string text, bool deleting, bool* countryChanged = nullptr);
};

}  // namespace tovrane
