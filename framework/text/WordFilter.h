#pragma once
// Listed words that must not appear in player-entered text. Matching is exact and case-sensitive,
// in 16-bit text units; a found word is masked with one "*" per unit.
//
// At each start position the shortest listed word wins, so a longer word whose prefix is also
// listed has only that prefix masked. A failed or unfinished attempt resumes at the next start
// position, so a word beginning inside it is still found.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

struct WordNode {
    char16_t character = u'R';
    int flag = 0;  // 1 where a listed word ends
    std::vector<std::unique_ptr<WordNode>> children;  // in insertion order, searched linearly

    WordNode* Find(char16_t c) const;
};

class WordFilter {
public:
    explicit WordFilter(const std::vector<std::string>& content);

    bool Contains(std::string_view text) const;
    std::string Replace(std::string_view text) const;

private:
    // The end (exclusive) of the shortest listed word starting at `start`, or 0 when none does.
    std::size_t MatchAt(const std::u16string& text, std::size_t start) const;

    WordNode root_;
};

// The same test and masking over words filed by their first character. Listed words are trimmed
// of surrounding white space; at a position the first word in list order that fits is masked.
class WordListFilter {
public:
    explicit WordListFilter(const std::vector<std::string>& content);

    // True for an empty text.
    bool IsClean(std::string_view text) const;
    std::string Replace(std::string_view text) const;

private:
    const std::vector<std::u16string>* WordsFor(char16_t first) const;

    std::vector<std::pair<char16_t, std::vector<std::u16string>>> index_;
};

}  // namespace tovrane
