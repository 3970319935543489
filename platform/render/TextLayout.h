#pragma once
// Text as the renderer lays it out: styled runs (the toolkit reads rich text's tags), broken into lines at
// spaces and between CJK characters, each character drawn with the first font of its chain that
// has it, or as a box when none has.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UITypes.h"

struct SDL_Surface;

namespace tovrane::render {

class FontLibrary;

struct TextStyle {
    std::string font;
    float size = 12;
    ui::Color color{0, 0, 0, 1};
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

enum class TextAlign { Left, Center, Right };

// The next character of a UTF-8 text; a broken byte reads as U+FFFD and moves on by one.
char32_t NextCodepoint(std::string_view text, std::size_t& i);

// The size the runs take, in units of the style sizes (scale 1), lines no wider than wrapWidth.
ui::Vector2 MeasureText(FontLibrary& fonts, const std::vector<TextRun>& runs, float wrapWidth);

// One ARGB picture of the runs, `scale` pixels per unit of the style sizes, lines no wider than
// wrapWidth pixels (0: no wrapping). The caller frees it; never none (an empty text is 1 × 1).
SDL_Surface* RasteriseText(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale, int wrapWidth,
                           TextAlign align = TextAlign::Left);

}  // namespace tovrane::render
