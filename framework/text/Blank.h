#pragma once
// Blank text: empty or only white space (the "null or white space" test texts are read with).
#include <algorithm>
#include <cctype>
#include <string_view>

namespace tovrane {

inline bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace tovrane
