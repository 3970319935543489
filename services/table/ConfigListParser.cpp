#include "services/table/ConfigListParser.h"

#include <algorithm>

namespace tovrane {

namespace {

std::string Without(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != c) out += ch;
    return out;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::vector<std::string>> SplitGroups(std::string_view text, char open, char close) {
    if (text.empty()) throw ConfigListError("no first character to drop");
    std::vector<std::vector<std::string>> groups;
    for (std::string_view piece : SplitAt(text.substr(1), open))
        groups.push_back(ConfigListParser::SplitList(Without(piece, close)));
    return groups;
}

}  // namespace

std::string_view ConfigListParser::Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> ConfigListParser::SplitList(std::string_view text) {
    std::string cleaned(text);
    if (!cleaned.empty() && cleaned.front() == '[') cleaned = Without(cleaned, '[');
    if (!cleaned.empty() && cleaned.back() == ']') cleaned = Without(cleaned, ']');
    std::vector<std::string> pieces;
    for (std::string_view piece : SplitAt(cleaned, ',')) pieces.emplace_back(Trim(piece));
    return pieces;
}

std::vector<std::vector<std::string>> ConfigListParser::SplitList2D(std::string_view text) {
    return SplitGroups(text, '[', ']');
}

std::vector<std::vector<std::string>> ConfigListParser::SplitBraceGroups(std::string_view text) {
    return SplitGroups(text, '{', '}');
}

std::map<std::string, std::string> ConfigListParser::ParseDict(std::string_view text) {
    std::map<std::string, std::string> dict;
    for (auto& group : SplitBraceGroups(text)) {
        if (group.size() < 2) throw ConfigListError("a group without a value");
        if (!dict.emplace(group[0], group[1]).second) throw ConfigListError("a repeated key");
    }
    return dict;
}

}  // namespace tovrane
