/*
 * Turns styled runs into lines of measured pieces, and those into a size or a picture. LayOut is
 * the shared path: MakePieces cuts the runs into pieces, BreakLines places the pieces on lines,
 * and LayOut then works out each line's ascent and height. MeasureText stops there, while
 * RasteriseText goes on to paint. Fonts come from the library's chains and are used by many
 * pieces, so code here that sets a style on a font sets it back to normal afterwards.
 */
#include "platform/render/TextLayout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/render/FontLibrary.h"

namespace tovrane::render {

// The lead byte gives the length, and each byte after it must begin with the bits 10 and adds six
// more bits. E4 BD A0 builds up 4, 0x13D, 0x4F60 and moves i by 3. The first byte is read
// unchecked, so i must be below the text's size.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c0 = byte(i);
    int len = c0 < 0x80 ? 1 : (c0 >> 5) == 0x6 ? 2 : (c0 >> 4) == 0xE ? 3 : (c0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c0 : len == 2 ? (c0 & 0x1F) : len == 3 ? (c0 & 0x0F) : (c0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const unsigned char cx = byte(i + k);
        if ((cx >> 6) != 0x2) {
            // Only the lead byte is skipped. The bytes after it are tried again as starts, so a
            // good character among them is not lost.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cx & 0x3F);
    }
    i += len;
    return cp;
}

namespace {

// The reverse of NextCodepoint: 0x4F60 is below 0x10000 and becomes E4 BD A0 again. A broken byte,
// read as 0xFFFD, goes out as EF BF BD.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters a line may break before and after, as CJK text has no spaces.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// ---- laying out ------------------------------------------------------------------------------

struct Piece {
    // Index into the runs, where the style is looked up again when lines are cut, sized and
    // painted.
    int run = 0;
    std::string text;
    TTF_Font* font = nullptr;  // none: a fallback box
    int width = 0;
    bool space = false;
    bool newline = false;
};

struct Placed {
    const Piece* piece;
    std::string text;  // the piece's text, or the part of it on this line
    // Counted from the line's left edge; alignment is added only when painting.
    int x;
    int width;
};

struct Line {
    std::vector<Placed> items;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// Bold is left out because it is part of the request to FontLibrary::Get, which picks the chain by
// it.
int StyleBits(const TextStyle& s) {
    return (s.italic ? TTF_STYLE_ITALIC : 0) | (s.underline ? TTF_STYLE_UNDERLINE : 0);
}

// The style is set first so that the width is taken in the same style the text is painted in.
int Measure(TTF_Font* font, const TextStyle& style, const std::string& text) {
    int w = 0, h = 0;
    TTF_SetFontStyle(font, StyleBits(style));
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    return w;
}

// Rounded, then held to 1 to 512: size 12 at scale 1.5 gives 18, and a size of 0 gives 1.
int PixelSize(const TextStyle& style, float scale) {
    return std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, 512);
}

// 20 pixels give a box 12 wide. The least is 3 because painting leaves one pixel free on each
// side.
int BoxWidth(int px) { return std::max(3, static_cast<int>(std::lround(px * 0.6f))); }

// A piece stays within one run and one font and is either all spaces or has none. The text "ab", a
// space and two CJK characters become four pieces: the word, the space and one for each CJK
// character. Widths are measured here, so BreakLines mostly just adds them up.
std::vector<Piece> MakePieces(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale) {
    std::vector<Piece> pieces;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const TextRun& run = runs[r];
        const int px = PixelSize(run.style, scale);
        const FontLibrary::Chain& chain = fonts.Get(run.style.font, px, run.style.bold);
        Piece current;
        current.run = r;
        bool open = false;
        const auto flush = [&] {
            if (open && !current.text.empty()) {
                current.width = current.font ? Measure(current.font, run.style, current.text) : BoxWidth(px);
                pieces.push_back(std::move(current));
            }
            current = Piece{};
            current.run = r;
            open = false;
        };
        for (std::size_t i = 0; i < run.text.size();) {
            char32_t cp = NextCodepoint(run.text, i);
            // Dropped, so that CR LF breaks the line once and not twice.
            if (cp == '\r') continue;
            if (cp == '\n') {
                flush();
                Piece nl;
                nl.run = r;
                nl.newline = true;
                pieces.push_back(std::move(nl));
                continue;
            }
            if (cp == '\t') cp = ' ';
            if (cp < 0x20) continue;
            TTF_Font* font = nullptr;
            // The first font in the chain that has the character wins. If none has it, font stays
            // null and the piece becomes a box.
            for (TTF_Font* f : chain) {
                if (TTF_GlyphIsProvided32(f, cp)) {
                    font = f;
                    break;
                }
            }
            const bool space = cp == ' ' || cp == 0x3000;
            const bool alone = font == nullptr || IsCjk(cp);
            // The open piece must be closed before current.font and current.space change, or its
            // text would be measured with the wrong font.
            if (open && (alone || font != current.font || space != current.space)) flush();
            current.font = font;
            current.space = space;
            open = true;
            AppendUtf8(current.text, cp);
            if (alone) flush();
        }
        flush();
    }
    return pieces;
}

// Starts with one line, so even an empty text has a line to give it height. A wrap of 0 or less
// means only newline pieces break. The returned lines point into pieces, which must outlive them
// and not be resized.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, const std::vector<TextRun>& runs, int wrap) {
    std::vector<Line> lines(1);
    bool wrapped = false;  // the current line began at a wrap: its leading spaces go
    const auto newLine = [&](bool byWrap) {
        Line& last = lines.back();
        // Spaces at the end of a finished line are taken off and its width goes back to where they
        // began, so they do not shift centred or right-aligned text. The last line never passes
        // through here and keeps its own.
        while (!last.items.empty() && last.items.back().piece->space) {
            last.width = last.items.back().x;
            last.items.pop_back();
        }
        lines.emplace_back();
        wrapped = byWrap;
    };
    for (const Piece& p : pieces) {
        if (p.newline) {
            newLine(false);
            continue;
        }
        Line* line = &lines.back();
        if (p.space && wrapped && line->items.empty()) continue;
        // With a wrap of 100, a line at 80 and a piece of 30 come to 110, so the piece moves down.
        // An empty line is never left for a wide piece, as that would only add a blank line.
        if (wrap > 0 && line->width > 0 && line->width + p.width > wrap) {
            newLine(true);
            // The space that caused the wrap is swallowed by it.
            if (p.space) continue;
            // Fetched again because adding a line may move the vector's storage.
            line = &lines.back();
        }
        // The test above has already moved such a piece to an empty line. A box has no font to
        // measure with and is placed whole, even when wider than the wrap.
        if (wrap > 0 && p.width > wrap && p.font != nullptr) {
            // A word longer than the line is cut where it stops fitting.
            std::string rest = p.text;
            const TextStyle& style = runs[p.run].style;
            while (!rest.empty()) {
                int extent = 0, count = 0;
                TTF_SetFontStyle(p.font, StyleBits(style));
                TTF_MeasureUTF8(p.font, rest.c_str(), wrap - line->width, &extent, &count);
                TTF_SetFontStyle(p.font, TTF_STYLE_NORMAL);
                std::size_t bytes = 0;
                // The count is in characters, so it is turned into bytes by stepping over whole
                // UTF-8 sequences. At least one character is taken even if none fits, or the loop
                // would never end. With letters 10 wide and a wrap of 100, a word of 25 letters is
                // cut into 10, 10 and 5.
                for (int k = 0; k < std::max(count, 1) && bytes < rest.size(); ++k) NextCodepoint(rest, bytes);
                std::string part = rest.substr(0, bytes);
                rest.erase(0, bytes);
                const int w = Measure(p.font, style, part);
                line->items.push_back({&p, std::move(part), line->width, w});
                line->width += w;
                if (!rest.empty()) {
                    newLine(true);
                    line = &lines.back();
                }
            }
            // The last part's line stays open, so the next piece follows on the same line.
            continue;
        }
        line->items.push_back({&p, p.text, line->width, p.width});
        line->width += p.width;
    }
    return lines;
}

// Paints opaque whatever the colour's alpha is; an empty or negative size paints nothing.
void FillBox(SDL_Surface* target, int x, int y, int w, int h, ui::Color c) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(target, &r,
                 SDL_MapRGBA(target->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                             static_cast<Uint8>(c.b * 255), 255));
}

}  // namespace

namespace {
// Filled in place by LayOut. A copy's lines would still point into the first block's pieces.
struct Block {
    std::vector<Piece> pieces;
    std::vector<Line> lines;  // point into pieces
    int width = 1;
    int height = 0;
};

// Expects a fresh Block, since width and height are built up from their starting values. The width
// is that of the widest line and at least 1; the height is the sum of all lines.
void LayOut(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale, int wrapWidth, Block& block) {
    block.pieces = MakePieces(fonts, runs, scale);
    block.lines = BreakLines(block.pieces, runs, wrapWidth);
    std::vector<Line>& lines = block.lines;
    int& width = block.width;
    int& height = block.height;
    // Gives blank lines their height: a first run of 20 pixels makes them 24 high with an ascent
    // of 18. With no runs at all, 12 gives 14 and 10.
    const int basePx = runs.empty() ? 12 : PixelSize(runs.front().style, scale);
    for (Line& line : lines) {
        int descent = 0;
        for (const Placed& item : line.items) {
            const int px = PixelSize(runs[item.piece->run].style, scale);
            if (item.piece->font != nullptr) {
                line.ascent = std::max(line.ascent, TTF_FontAscent(item.piece->font));
                // SDL_ttf gives the descent as a negative number below the baseline.
                descent = std::max(descent, -TTF_FontDescent(item.piece->font));
                line.height = std::max(line.height, TTF_FontLineSkip(item.piece->font));
            } else {
                line.ascent = std::max(line.ascent, px * 9 / 10);
                line.height = std::max(line.height, px * 6 / 5);
            }
        }
        // Takes the largest of the fonts' line skip, the room that the tallest ascent and deepest
        // descent need together, and the first run's own height, so mixed fonts do not overlap the
        // next line.
        line.height = std::max({line.height, line.ascent + descent, basePx * 6 / 5});
        if (line.ascent == 0) line.ascent = basePx * 9 / 10;
        width = std::max(width, line.width);
        height += line.height;
    }
}
}  // namespace

// A positive width below 1 is raised to 1, because a cast to 0 would turn wrapping off.
ui::Vector2 MeasureText(FontLibrary& fonts, const std::vector<TextRun>& runs, float wrapWidth) {
    Block block;
    LayOut(fonts, runs, 1.0f, wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0, block);
    return {static_cast<float>(block.width), static_cast<float>(block.height)};
}

// Returns null when SDL cannot create the surface.
SDL_Surface* RasteriseText(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale, int wrapWidth,
                           TextAlign align) {
    Block block;
    LayOut(fonts, runs, scale, wrapWidth, block);
    const std::vector<Line>& lines = block.lines;
    const int width = block.width, height = block.height;
    const int boxWidth = align == TextAlign::Left || wrapWidth <= 0 ? width : std::max(width, wrapWidth);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, boxWidth, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) return nullptr;
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));

    int top = 0;
    for (const Line& line : lines) {
        const int offset = align == TextAlign::Left     ? 0
                           : align == TextAlign::Center ? (boxWidth - line.width) / 2
                                                        : boxWidth - line.width;
        for (std::size_t k = 0; k < line.items.size();) {
            const Placed& first = line.items[k];
            const TextStyle& style = runs[first.piece->run].style;
            const int x = offset + first.x;
            if (first.piece->font == nullptr) {
                // The fallback box: an outline the size of a letter.
                const int px = PixelSize(style, scale);
                const int t = std::max(1, px / 16);
                // The box stands on the baseline: with an ascent of 24 it is 18 high and starts 6
                // below the line's top.
                const int h = std::max(3, line.ascent * 3 / 4);
                const int y = top + line.ascent - h;
                const int w = first.width - 2;
                FillBox(target, x + 1, y, w, t, style.color);
                FillBox(target, x + 1, y + h - t, w, t, style.color);
                FillBox(target, x + 1, y, t, h, style.color);
                FillBox(target, x + 1 + w - t, y, t, h, style.color);
                ++k;
                continue;
            }
            // Neighbours in the same run and font are drawn in one go.
            std::string text = first.text;
            std::size_t next = k + 1;
            // Pieces of one run share a style, so their joined text can be painted from the first
            // piece's x with a single style and colour.
            while (next < line.items.size() && line.items[next].piece->run == first.piece->run &&
                   line.items[next].piece->font == first.piece->font) {
                text += line.items[next].text;
                ++next;
            }
            TTF_SetFontStyle(first.piece->font, StyleBits(style));
            // The style's alpha is not used here; the glyphs are made at full strength.
            const SDL_Color color{static_cast<Uint8>(std::clamp(style.color.r, 0.0f, 1.0f) * 255),
                                  static_cast<Uint8>(std::clamp(style.color.g, 0.0f, 1.0f) * 255),
                                  static_cast<Uint8>(std::clamp(style.color.b, 0.0f, 1.0f) * 255), 255};
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(first.piece->font, text.c_str(), color)) {
                // Copied, not blended: blending onto the clear picture would darken the glyphs' edges.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                // Puts each font's baseline on the line's: a font with an ascent of 15 on a line
                // with an ascent of 20 is moved down by 5.
                SDL_Rect at{x, top + line.ascent - TTF_FontAscent(first.piece->font), glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, target, &at);
                SDL_FreeSurface(glyphs);
            }
            TTF_SetFontStyle(first.piece->font, TTF_STYLE_NORMAL);
            k = next;
        }
        top += line.height;
    }
    return target;
}

}  // namespace tovrane::render
