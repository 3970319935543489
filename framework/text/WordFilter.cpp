#include "framework/text/WordFilter.h"

#include <algorithm>

#include "framework/text/Utf16.h"

namespace tovrane {

WordNode* WordNode::Find(char16_t c) const {
    for (const auto& child : children) {
        if (child->character == c) return child.get();
    }
    return nullptr;
}

WordFilter::WordFilter(const std::vector<std::string>& content) {
    for (const std::string& word : content) {
        const std::u16string units = Utf16::FromUtf8(word);
        WordNode* node = &root_;
        for (char16_t c : units) {
            WordNode* next = node->Find(c);
            if (next == nullptr) {
                node->children.push_back(std::make_unique<WordNode>());
                next = node->children.back().get();
                next->character = c;
            }
            node = next;
        }
        if (node != &root_) node->flag = 1;
    }
}

std::size_t WordFilter::MatchAt(const std::u16string& text, std::size_t start) const {
    const WordNode* node = &root_;
    for (std::size_t p = start; p < text.size(); ++p) {
        node = node->Find(text[p]);
        if (node == nullptr) return 0;
        if (node->flag == 1) return p + 1;
    }
    // The text ended inside an attempt: no word here, but later start positions are still tried.
    return 0;
}

bool WordFilter::Contains(std::string_view text) const {
    const std::u16string units = Utf16::FromUtf8(text);
    for (std::size_t s = 0; s < units.size(); ++s) {
        if (MatchAt(units, s) != 0) return true;
    }
    return false;
}

std::string WordFilter::Replace(std::string_view text) const {
    std::u16string units = Utf16::FromUtf8(text);
    // Matching reads the masked copy, so a mask is never part of a later word ("aa" in "aaa" gives "**a").
    for (std::size_t s = 0; s < units.size(); ++s) {
        if (const std::size_t end = MatchAt(units, s); end != 0) {
            std::fill(units.begin() + static_cast<std::ptrdiff_t>(s), units.begin() + static_cast<std::ptrdiff_t>(end),
                      u'*');
        }
    }
    return Utf16::ToUtf8(units);
}

namespace {

bool IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string Trim(std::u16string text) {
    auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace).base();
    return first < last ? std::u16string(first, last) : std::u16string();
}

}  // namespace

WordListFilter::WordListFilter(const std::vector<std::string>& content) {
    for (const std::string& word : content) {
        if (word.empty()) continue;
        std::u16string units = Trim(Utf16::FromUtf8(word));
        if (units.empty()) continue;
        auto it = std::find_if(index_.begin(), index_.end(), [&](const auto& e) { return e.first == units[0]; });
        if (it == index_.end()) {
            index_.emplace_back(units[0], std::vector<std::u16string>{});
            it = std::prev(index_.end());
        }
        if (std::find(it->second.begin(), it->second.end(), units) == it->second.end()) {
            it->second.push_back(std::move(units));
        }
    }
}

const std::vector<std::u16string>* WordListFilter::WordsFor(char16_t first) const {
    auto it = std::find_if(index_.begin(), index_.end(), [&](const auto& e) { return e.first == first; });
    return it == index_.end() ? nullptr : &it->second;
}

bool WordListFilter::IsClean(std::string_view text) const {
    const std::u16string units = Utf16::FromUtf8(text);
    for (char16_t c : units) {
        const auto* words = WordsFor(c);
        if (words == nullptr) continue;
        for (const std::u16string& word : *words) {
            if (units.find(word) != std::u16string::npos) return false;
        }
    }
    return true;
}

std::string WordListFilter::Replace(std::string_view text) const {
    if (text.empty()) return {};
    const std::u16string units = Utf16::FromUtf8(text);
    std::u16string out;
    out.reserve(units.size());
    bool replaced = false;
    for (std::size_t p = 0; p < units.size();) {
        const std::u16string* hit = nullptr;
        if (const auto* words = WordsFor(units[p])) {
            for (const std::u16string& word : *words) {
                if (units.compare(p, word.size(), word) == 0) {
                    hit = &word;
                    break;
                }
            }
        }
        if (hit != nullptr) {
            out.append(hit->size(), u'*');
            p += hit->size();
            replaced = true;
        } else {
            out.push_back(units[p]);
            ++p;
        }
    }
    return replaced ? Utf16::ToUtf8(out) : std::string(text);
}

}  // namespace tovrane
