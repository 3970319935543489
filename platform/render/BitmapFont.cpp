/*
 * Turns the text of a BMFont descriptor into a BitmapFont, one line at a time. Parse splits each
 * line into its tag and a map of key=value strings, reads the numbers it wants from that map, and
 * adds to the font by tag; lines with other tags are skipped. A bad page or char line ends the
 * parse with the line's number in the error, while missing line height, size or advance is filled
 * in from what the glyphs say.
 */
#include "platform/render/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

namespace tovrane::render {

namespace {
// "key=value" pairs after the line's tag; values may be quoted.
std::unordered_map<std::string, std::string> Pairs(std::string_view line) {
    std::unordered_map<std::string, std::string> out;
    // A line without a space has a tag and no pairs, so the map comes back empty.
    std::size_t i = line.find(' ');
    while (i != std::string_view::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t eq = line.find('=', i);
        if (eq == std::string_view::npos) break;
        const std::string key(line.substr(i, eq - i));
        std::size_t start = eq + 1, end;
        if (start < line.size() && line[start] == '"') {
            ++start;
            end = line.find('"', start);
            if (end == std::string_view::npos) end = line.size();
            out[key] = std::string(line.substr(start, end - start));
            // Steps past the closing quote. With the quote missing, end is the line's length and
            // this goes one beyond it, which the loop test accepts as the end.
            i = end + 1;
        } else {
            end = line.find(' ', start);
            if (end == std::string_view::npos) end = line.size();
            out[key] = std::string(line.substr(start, end - start));
            i = end;
        }
    }
    return out;
}

// True when the whole value is a number: "12" passes, "12px" does not. A missing key leaves out as
// it was, so optional fields keep their defaults.
bool Int(const std::unordered_map<std::string, std::string>& pairs, const char* key, int& out) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return false;
    const std::string& v = it->second;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && end == v.data() + v.size();
}
}  // namespace

std::optional<BitmapFont> BitmapFont::Parse(const std::string& text, const std::string& folder, std::string& error) {
    BitmapFont font;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the '\r' of a Windows line ending, which would stick to the last value
        // and make Int turn it down.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view tag = std::string_view(line).substr(0, line.find(' '));
        const auto pairs = Pairs(line);
        if (tag == "info") {
            Int(pairs, "size", font.size);
        } else if (tag == "common") {
            Int(pairs, "lineHeight", font.lineHeight);
        } else if (tag == "page") {
            int id = 0;
            auto file = pairs.find("file");
            // A page file names a picture beside the descriptor; climbing out is refused.
            if (!Int(pairs, "id", id) || id < 0 || id > 255 || file == pairs.end() || file->second.empty() ||
                file->second.find("..") != std::string::npos || file->second.front() == '/') {
                error = "line " + std::to_string(number) + ": a page needs an id and a file beside the font";
                return std::nullopt;
            }
            // Pages may come in any order: page 2 first makes three entries, two of them empty
            // until their own lines arrive. The cap on id keeps this at 256 entries.
            if (font.pages.size() <= static_cast<std::size_t>(id)) font.pages.resize(id + 1);
            std::string path = folder.empty() ? file->second : folder + "/" + file->second;
            // Cuts the extension from the last path part alone: "ui/num_0.png" becomes "ui/num_0",
            // while "ui.v2/num" stays whole.
            if (const auto dot = path.rfind('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos) {
                path.erase(dot);
            }
            font.pages[id] = std::move(path);
        } else if (tag == "char") {
            int id = 0;
            BitmapGlyph g;
            if (!Int(pairs, "id", id) || id < 0 || !Int(pairs, "x", g.x) || !Int(pairs, "y", g.y) ||
                !Int(pairs, "width", g.width) || !Int(pairs, "height", g.height) || g.width < 0 || g.height < 0) {
                error = "line " + std::to_string(number) + ": a char needs id, x, y, width and height";
                return std::nullopt;
            }
            Int(pairs, "xoffset", g.xoffset);
            Int(pairs, "yoffset", g.yoffset);
            if (!Int(pairs, "xadvance", g.xadvance)) g.xadvance = g.width;
            Int(pairs, "page", g.page);
            // A second line for the same id replaces the first.
            font.glyphs[static_cast<char32_t>(id)] = g;
        }
    }
    if (font.pages.empty() || font.glyphs.empty()) {
        error = "no page or no glyph";
        return std::nullopt;
    }
    // With no usable line height, the lowest glyph bottom serves: yoffset 4 and height 20 give 24.
    if (font.lineHeight <= 0) {
        for (const auto& [id, g] : font.glyphs) font.lineHeight = std::max(font.lineHeight, g.yoffset + g.height);
    }
    // Canvas::DrawBitmapText divides by size to get its scale, so a missing one borrows the line
    // height.
    if (font.size <= 0) font.size = font.lineHeight;
    return font;
}

}  // namespace tovrane::render
