#pragma once
// Text as the renderer lays it out: styled runs (rich text's tags already read), broken into lines at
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

// Rich text's tags: [color=#rrggbb] [b] [i] [u] [size=n] [br] and their closing forms, and the
// same in angle brackets (<color=…>, <font color=… size=…>, <b>, <br/> …); &lt; &gt; &amp; &quot;.
// A tag it does not know stays as text.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// One ARGB picture of the runs, `scale` pixels per unit of the style sizes, lines no wider than
// wrapWidth pixels (0: no wrapping). The caller frees it; never none (an empty text is 1 × 1).
SDL_Surface* RasteriseText(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale, int wrapWidth,
                           TextAlign align = TextAlign::Left);

}  // namespace tovrane::render
