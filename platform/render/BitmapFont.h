#pragma once
// A package's bitmap font: glyphs cut from page pictures, as an AngelCode BMFont text descriptor
// ("<file>.fnt", its pages named relative to it) describes them. Its glyphs keep their own colours.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovrane::render {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

struct BitmapFont {
    int size = 0;        // the size the glyphs were drawn at
    int lineHeight = 0;
    std::vector<std::string> pages;  // picture paths under the resources folder, without extension
    std::unordered_map<char32_t, BitmapGlyph> glyphs;

    // The descriptor's text; none, with the reason, when it is not one.
    static std::optional<BitmapFont> Parse(const std::string& text, const std::string& folder, std::string& error);
};

}  // namespace tovrane::render
