#pragma once
// Splits list cells of the configuration tables: "[1, 2,3]", groups "[1,2][3,4]" and brace pairs
// "{hp,10}{atk,2}". The splitting is the tables' own format, quirks included (see each rule), so
// a cell means what the workbook's authors saw in the game.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// A cell the list rules cannot split; ConfigValueParser catches it and answers empty.
class ConfigListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigListParser {
public:
    // White space off both ends, as every cell rule counts it.
    static std::string_view Trim(std::string_view text);

    // A leading "[" removes every "["; then a trailing "]" removes every "]"; then the text is split
    // at every ",", keeping empty pieces, each trimmed. "" and "[]" give one empty piece.
    static std::vector<std::string> SplitList(std::string_view text);
    // Drops the first character, splits at every "[", removes every "]" from each piece and splits
    // it as a list. Raises ConfigListError for an empty text.
    static std::vector<std::vector<std::string>> SplitList2D(std::string_view text);
    // The same with "{" and "}".
    static std::vector<std::vector<std::string>> SplitBraceGroups(std::string_view text);
    // Each brace group's first piece mapped to its second; further pieces are ignored. Raises
    // ConfigListError for a group of one piece, a repeated key or an empty text.
    static std::map<std::string, std::string> ParseDict(std::string_view text);
};

}  // namespace tovrane
