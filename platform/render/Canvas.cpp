/*
 * Draws rectangles, ellipses, pictures and text through one SDL renderer, mapping local units to
 * the screen with the affine map passed to each call. Maps without a turn go to SDL's rectangle
 * calls, others become triangles with the same colours. Text is rasterised once into a texture
 * kept in texts_ or labels_, and BeginFrame, which starts each frame, frees those that have gone
 * undrawn. Clip rectangles form a stack whose top is what SDL clips to and what MayShow tests
 * against.
 */
#include "platform/render/Canvas.h"

#include <SDL2/SDL.h>

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/engine/Files.h"
#include "platform/render/RenderLog.h"

namespace tovrane::render {

namespace {
// Texts not drawn for this many frames give their texture back.
constexpr int kTextKeepFrames = 120;

// Clamped before the cast, since a value outside 0 to 1 would wrap round in a byte. Rounded, not
// cut: 0.5 gives 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(ui::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Vertex Vertex(ui::Vector2 p, SDL_Color c, float u, float v) { return {{p.x, p.y}, c, {u, v}}; }

// Two triangles sharing the diagonal from corner 0 to corner 2, so the four corners must be given
// in order round the edge.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// A pastel colour of its own for each name, so neighbouring placeholders tell apart.
ui::Color ColorOfName(std::string_view name) {
    // The hash depends on the name's bytes alone, so a name has the same colour in every frame and
    // every run.
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    // Hue runs from 0 up to, but not including, 6; its whole part picks the sector and x is the
    // channel rising or falling within it. A remainder of 90 gives hue 1.5 and x 0.5, so case 1
    // sets r to 0.5 and g to 1.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Squeezes each channel into 0.35 to 0.8, so no placeholder is near black or white.
    return {0.35f + 0.45f * r, 0.35f + 0.45f * g, 0.35f + 0.45f * b, 1.0f};
}
}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), images_(renderer) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

// The cached textures belong to the renderer, so it must still exist here. An entry whose text
// could not be rasterised has no texture.
Canvas::~Canvas() {
    for (auto& [owner, entry] : texts_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [label, entry] : labels_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

void Canvas::BeginFrame(ui::Color clear) {
    ++frame_;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    // A PushClip left without its PopClip ends with its frame here.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    // Plain fills and triangles without a texture take the renderer's blend mode, so colours with
    // alpha depend on this being set back after the clear.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The sweep runs once in 120 frames, so an unused text lives 121 to 240 frames: last drawn at
    // frame 120, it is exactly 120 old at frame 240 and stays until 360. Since entries are erased
    // nowhere else, the pointers Prepare returns hold for the rest of the draw call.
    if (frame_ % kTextKeepFrames == 0) {
        const auto stale = [this](auto& map) {
            for (auto it = map.begin(); it != map.end();) {
                if (frame_ - it->second.lastFrame > kTextKeepFrames) {
                    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                    it = map.erase(it);
                } else {
                    ++it;
                }
            }
        };
        stale(texts_);
        stale(labels_);
    }
}

void Canvas::FillRect(const Affine& m, RectF r, ui::Color color) {
    if (color.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    if (m.IsAxisAligned()) {
        // Without a turn, a and d are the scales and tx and ty the offset, so the map can be
        // applied to the rectangle directly.
        const SDL_FRect dst{m.a * r.x + m.tx, m.d * r.y + m.ty, m.a * r.w, m.d * r.h};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const SDL_Vertex v[4] = {Vertex(m.Apply({r.x, r.y}), c, 0, 0), Vertex(m.Apply({r.x + r.w, r.y}), c, 0, 0),
                             Vertex(m.Apply({r.x + r.w, r.y + r.h}), c, 0, 0), Vertex(m.Apply({r.x, r.y + r.h}), c, 0, 0)};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuad, 6);
}

void Canvas::StrokeRect(const Affine& m, RectF r, float t, ui::Color color) {
    if (t <= 0.0f) return;
    // No thicker than half the shorter side, so opposite bars never overlap: a 10 by 4 rectangle
    // asked for 3 gets 2, and its side bars then have no height and are dropped by FillRect.
    t = std::min({t, r.w / 2, r.h / 2});
    FillRect(m, {r.x, r.y, r.w, t}, color);
    FillRect(m, {r.x, r.y + r.h - t, r.w, t}, color);
    // The side bars start below the top bar and stop above the bottom one. Overlapping corners
    // would be painted twice and show darker in a translucent colour.
    FillRect(m, {r.x, r.y + t, t, r.h - 2 * t}, color);
    FillRect(m, {r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

namespace {
// Enough sides that the outline looks round at the size it is drawn.
int EllipseSides(const Affine& m, RectF r) {
    // About one side per four screen pixels of the longer axis: 200 pixels give 50 sides, 20
    // pixels give the minimum of 12.
    const float pixels = std::max(r.w, r.h) * m.PixelScale();
    return std::clamp(static_cast<int>(pixels / 4), 12, 96);
}

ui::Vector2 OnEllipse(RectF r, float inset, float angle) {
    // The radii stop at zero, so a ring thicker than the ellipse closes at the centre instead of
    // turning inside out.
    const float rx = std::max(0.0f, r.w / 2 - inset), ry = std::max(0.0f, r.h / 2 - inset);
    return {r.x + r.w / 2 + rx * std::cos(angle), r.y + r.h / 2 + ry * std::sin(angle)};
}
}  // namespace

void Canvas::FillEllipse(const Affine& m, RectF r, ui::Color color) {
    if (color.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    const int n = EllipseSides(m, r);
    // The vertex and index buffers are shared by both ellipse calls and keep their memory between
    // them, so each call must clear them first.
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(Vertex(m.Apply({r.x + r.w / 2, r.y + r.h / 2}), c, 0, 0));
    for (int i = 0; i < n; ++i) {
        vertices_.push_back(Vertex(m.Apply(OnEllipse(r, 0, 6.2831853f * i / n)), c, 0, 0));
        // A fan round vertex 0, the centre; the edge starts at vertex 1. The remainder joins the
        // last side to the first: with 12 sides, i = 11 gives 0, 12, 1.
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Canvas::StrokeEllipse(const Affine& m, RectF r, float t, ui::Color color) {
    if (t <= 0.0f || color.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    const int n = EllipseSides(m, r);
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * i / n;
        vertices_.push_back(Vertex(m.Apply(OnEllipse(r, 0, a)), c, 0, 0));
        vertices_.push_back(Vertex(m.Apply(OnEllipse(r, t, a)), c, 0, 0));
        // Outer points have even indices and the inner ones beside them odd, so each step is a
        // four-cornered piece made of two triangles. With 12 sides the last has o = 22 and next =
        // 0, which closes the ring.
        const int o = 2 * i, next = 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {o, o + 1, next, next, o + 1, next + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Canvas::DrawImage(const Affine& m, RectF dst, const Image& image, const SDL_Rect* src, ui::Color tint) {
    if (image.texture == nullptr || tint.a <= 0.0f || dst.w <= 0.0f || dst.h <= 0.0f) return;
    const SDL_Color c = ToSdl(tint);
    if (m.IsAxisAligned()) {
        // SDL keeps these on the texture, and one texture serves many draws, so both are set
        // before every copy or the last user's tint would carry over.
        SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(image.texture, c.a);
        const SDL_FRect to{m.a * dst.x + m.tx, m.d * dst.y + m.ty, m.a * dst.w, m.d * dst.h};
        SDL_RenderCopyF(renderer_, image.texture, src, &to);
        return;
    }
    const SDL_Rect whole{0, 0, image.width, image.height};
    const SDL_Rect& s = src ? *src : whole;
    // Triangles take texture positions as fractions of the picture: a source at x 32, 32 wide, in
    // a picture 128 wide runs from 0.25 to 0.5.
    const float u0 = static_cast<float>(s.x) / image.width, v0 = static_cast<float>(s.y) / image.height;
    const float u1 = static_cast<float>(s.x + s.w) / image.width, v1 = static_cast<float>(s.y + s.h) / image.height;
    const SDL_Vertex v[4] = {Vertex(m.Apply({dst.x, dst.y}), c, u0, v0),
                             Vertex(m.Apply({dst.x + dst.w, dst.y}), c, u1, v0),
                             Vertex(m.Apply({dst.x + dst.w, dst.y + dst.h}), c, u1, v1),
                             Vertex(m.Apply({dst.x, dst.y + dst.h}), c, u0, v1)};
    SDL_RenderGeometry(renderer_, image.texture, v, 4, kQuad, 6);
}

void Canvas::DrawNineSlice(const Affine& m, RectF dst, const Image& image, const std::array<float, 4>& grid,
                           float unit, ui::Color tint) {
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    // The grid as the picture allows it, then each axis cut in three.
    const float gx = std::clamp(grid[0], 0.0f, W), gy = std::clamp(grid[1], 0.0f, H);
    // The middle may take no more than what is left after its start, so the four cut positions
    // never run backwards.
    const float gw = std::clamp(grid[2], 0.0f, W - gx), gh = std::clamp(grid[3], 0.0f, H - gy);
    const float sx[4] = {0, gx, gx + gw, W}, sy[4] = {0, gy, gy + gh, H};
    const auto cuts = [unit](const float (&s)[4], float total, float (&d)[4]) {
        // Cuts one axis of the target. For a picture 30 wide with its middle at 10, 10 wide, and
        // unit 1, a target of 100 is cut at 0, 10, 90, 100. A target of 15 cannot hold both
        // borders of 10, so k = 0.75 makes them 7.5 each and the middle vanishes.
        float first = (s[1] - s[0]) * unit, last = (s[3] - s[2]) * unit;
        if (first + last > total && first + last > 0) {
            const float k = total / (first + last);
            first *= k, last *= k;
        }
        d[0] = 0, d[1] = first, d[2] = total - last, d[3] = total;
    };
    float dx[4], dy[4];
    cuts(sx, dst.w, dx);
    cuts(sy, dst.h, dy);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Widths are differences of already truncated cuts, so neighbouring slices share their
            // edge pixel for pixel even when the grid has fractions.
            const SDL_Rect src{static_cast<int>(sx[col]), static_cast<int>(sy[row]),
                               static_cast<int>(sx[col + 1]) - static_cast<int>(sx[col]),
                               static_cast<int>(sy[row + 1]) - static_cast<int>(sy[row])};
            const RectF to{dst.x + dx[col], dst.y + dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A grid that touches the picture's edge leaves an empty strip there, which has no
            // pixels to draw. Slices with no room in the target are dropped by DrawImage.
            if (src.w > 0 && src.h > 0) DrawImage(m, to, image, &src, tint);
        }
    }
}

void Canvas::DrawQuad(const SDL_FPoint (&p)[4], SDL_Texture* texture, ui::Color color) {
    if (color.a <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    // Exact comparison is meant for corners that came from an unturned rectangle. Mirrored or
    // quarter-turned quads fail the test and go to the triangles below, where each corner keeps
    // its own texture position.
    const bool axisAligned = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x &&
                             p[1].x > p[0].x && p[3].y > p[0].y;
    if (axisAligned) {
        const SDL_FRect dst{p[0].x, p[0].y, p[1].x - p[0].x, p[3].y - p[0].y};
        if (texture) {
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        } else {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
        }
        return;
    }
    const SDL_Vertex v[4] = {{p[0], c, {0, 0}}, {p[1], c, {1, 0}}, {p[2], c, {1, 1}}, {p[3], c, {0, 1}}};
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuad, 6);
}

// Brings a cache entry up to date and returns it, or null when no picture could be made. The entry
// is reused while everything that shapes the picture is equal; otherwise the old texture is freed
// and the text rasterised at scale, so width and height are in pixels and callers divide by scale.
Canvas::TextEntry* Canvas::Prepare(TextEntry& e, const TextRequest& q, float scale) {
    // In pixels, and at least 1: a very narrow wrap cut down to 0 would mean no wrapping at all.
    const int wrap = q.wrapWidth > 0 ? std::max(1, static_cast<int>(q.wrapWidth * scale)) : 0;
    const bool rich = q.runs != nullptr;
    // The runs themselves are not compared; source stands for them, so runs that change must come
    // with a changed source or text. A failed entry has no texture and is tried again at the next
    // draw.
    const bool same = e.texture != nullptr && e.rich == rich && e.gray == q.gray && e.size == q.size &&
                      e.color == q.color && e.wrap == wrap && e.align == q.align && e.scale == scale &&
                      e.text == q.text && e.source == q.source && e.font == q.font;
    // Marked as used even when nothing is redone, or BeginFrame would drop a text that is on
    // screen.
    e.lastFrame = frame_;
    if (same) return &e;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.text = q.text;
    e.source = q.source;
    e.font = q.font;
    e.rich = rich;
    e.gray = q.gray;
    e.size = q.size;
    e.color = q.color;
    e.wrap = wrap;
    e.align = q.align;
    e.scale = scale;
    TextStyle base;
    base.font = std::string(q.font);
    base.size = q.size;
    base.color = q.gray ? Gray(q.color) : q.color;
    std::vector<TextRun> runs;
    if (rich) {
        for (const ui::TextRun& run : *q.runs) {
            if (run.text.empty()) continue;  // a picture in the text: not drawn here
            // A run overrides font, size and colour where it has its own, and takes the rest from
            // the request. Bold, italic and underline come from the run alone.
            TextStyle style = base;
            if (!run.font.empty()) style.font = run.font;
            if (run.size > 0) style.size = static_cast<float>(run.size);
            if (run.color) style.color = q.gray ? Gray(*run.color) : *run.color;
            style.bold = run.bold;
            style.italic = run.italic;
            style.underline = run.underline;
            runs.push_back({run.text, std::move(style)});
        }
    } else {
        runs.push_back({e.text, base});
    }
    SDL_Surface* surface = RasteriseText(fonts_, runs, scale, wrap, q.align);
    if (surface == nullptr) return nullptr;
    e.width = surface->w;
    e.height = surface->h;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The texture holds its own copy of the pixels, so the surface is freed whether or not the
    // texture was made.
    SDL_FreeSurface(surface);
    if (e.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return &e;
}

void Canvas::DrawTextEntry(const Affine& m, const TextEntry& e, float x, float y, float alpha) {
    const Image image{e.texture, e.width, e.height, {}};
    // Pixels back to local units: 300 pixels laid out at scale 2 are 150 units, which the map
    // enlarges to 300 again. The tint is white because the colours are already in the picture.
    DrawImage(m, {x, y, e.width / e.scale, e.height / e.scale}, image, nullptr, {1, 1, 1, alpha});
}

void Canvas::DrawText(const Affine& m, const void* owner, const TextRequest& request, float alpha) {
    if (request.text.empty() || alpha <= 0.0f) return;
    // Laid out at the size it shows on screen, so text stays sharp under any scale.
    const float scale = std::clamp(m.PixelScale(), 0.05f, 16.0f);
    // The owner's address is the key, so an owner has one text: drawing two different ones for it
    // would rasterise both again every frame. A new object at a reused address is caught by the
    // comparison in Prepare.
    const TextEntry* e = Prepare(texts_[owner], request, scale);
    if (e == nullptr) return;
    const float w = e->width / e->scale, h = e->height / e->scale;
    // Wrapped lines are aligned inside the picture; a single unwrapped block moves as a whole.
    const float across = request.wrapWidth > 0 || request.align == TextAlign::Left ? 0.0f
                         : request.align == TextAlign::Center                      ? 0.5f
                                                                                   : 1.0f;
    // A text of 60 centred in a box of 100 starts at 20; one larger than the box starts at its
    // left or top edge instead of before it.
    const float x = std::max(0.0f, request.boxWidth - w) * across;
    const float y = std::max(0.0f, request.boxHeight - h) * request.verticalPlace;
    DrawTextEntry(m, *e, x, y, alpha * request.color.a);
}

bool Canvas::DrawBitmapText(const Affine& m, const std::string& root, const std::string& file, int fontSize,
                            const TextRequest& q, float alpha) {
    const std::string key = root + "\n" + file;
    // The result is kept per root and file, failures included, so a font is parsed and any error
    // logged once in the canvas's life. A descriptor changed on disk later is not picked up.
    auto it = bitmapFonts_.find(key);
    if (it == bitmapFonts_.end()) {
        std::optional<BitmapFont> font;
        const std::filesystem::path path = std::filesystem::path(root) / (file + ".fnt");
        std::ifstream in(path);
        std::string error = "missing";
        if (!engine::Files::IsSafeRelative(file)) {
            error = "path refused";
        } else if (in) {
            std::stringstream text;
            text << in.rdbuf();
            // Page names are relative to the descriptor, so its folder goes in front: "fonts/num"
            // gives "fonts", and the pages are then found from root like other pictures.
            const std::string folder = std::filesystem::path(file).parent_path().generic_string();
            font = BitmapFont::Parse(text.str(), folder, error);
        }
        if (!font) LogError("Bitmap font file unreadable: " + path.string() + " (" + error + "); drawn in the default face");
        it = bitmapFonts_.emplace(key, std::move(font)).first;
    }
    if (!it->second) return false;
    const BitmapFont& font = *it->second;
    // Scale from drawn size to wanted size: 48 from a font drawn at 32 is 1.5. A fontSize of zero
    // or less means the font's own size.
    const float k = static_cast<float>(fontSize > 0 ? fontSize : font.size) / static_cast<float>(font.size);
    const float lineHeight = font.lineHeight * k;

    // Line widths first, for the alignment.
    std::vector<float> widths(1, 0.0f);
    // This pass must advance just as the drawing pass below does, half the font size for an
    // unknown character included, or aligned lines would sit off their place. widths starts with
    // one entry, so widths[0] exists for an empty text too.
    for (std::size_t i = 0; i < q.text.size();) {
        const char32_t c = NextCodepoint(q.text, i);
        if (c == '\n') {
            widths.push_back(0.0f);
            continue;
        }
        auto g = font.glyphs.find(c);
        widths.back() += g != font.glyphs.end() ? g->second.xadvance * k : font.size * 0.5f * k;
    }
    const float across = q.align == TextAlign::Left ? 0.0f : q.align == TextAlign::Center ? 0.5f : 1.0f;
    float y = std::max(0.0f, q.boxHeight - lineHeight * widths.size()) * q.verticalPlace;
    std::size_t line = 0;
    float x = std::max(0.0f, q.boxWidth - widths[0]) * across;
    const ui::Color tint{1, 1, 1, alpha};
    for (std::size_t i = 0; i < q.text.size();) {
        const char32_t c = NextCodepoint(q.text, i);
        if (c == '\n') {
            ++line;
            y += lineHeight;
            x = std::max(0.0f, q.boxWidth - widths[line]) * across;
            continue;
        }
        auto g = font.glyphs.find(c);
        if (g == font.glyphs.end()) {
            x += font.size * 0.5f * k;
            continue;
        }
        const BitmapGlyph& glyph = g->second;
        // A glyph without width, such as a space, or with a page the font lacks draws nothing but
        // still moves x on.
        if (glyph.page >= 0 && static_cast<std::size_t>(glyph.page) < font.pages.size() && glyph.width > 0) {
            const Image* page = images_.Find(root, font.pages[glyph.page]);
            if (page && q.gray) page = images_.Gray(*page) ? images_.Gray(*page) : page;
            if (page) {
                const SDL_Rect src{glyph.x, glyph.y, glyph.width, glyph.height};
                // The offsets shift this glyph's picture alone; the pen position x moves by
                // xadvance.
                DrawImage(m, {x + glyph.xoffset * k, y + glyph.yoffset * k, glyph.width * k, glyph.height * k}, *page, &src,
                          tint);
            }
        }
        x += glyph.xadvance * k;
    }
    // True even if a page picture was not found: false is kept for a font that could not be read.
    return true;
}

void Canvas::DrawPlaceholder(const Affine& m, RectF r, std::string_view label, ui::Color tint) {
    ui::Color fill = ColorOfName(label);
    fill = {fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, 0.85f * tint.a};
    FillRect(m, r, fill);
    // The border is 4% of the shorter side and at least one unit: 100 by 50 gives 2, 20 by 10
    // gives 1.
    StrokeRect(m, r, std::max(1.0f, std::min(r.w, r.h) * 0.04f), {fill.r * 0.5f, fill.g * 0.5f, fill.b * 0.5f, tint.a});
    if (label.empty() || r.w < 8 || r.h < 8) return;
    const float scale = std::clamp(m.PixelScale(), 0.05f, 16.0f);
    TextRequest q;
    q.text = label;
    q.size = std::clamp(r.h * 0.3f, 8.0f, 20.0f);
    q.color = {0.08f, 0.08f, 0.1f, 1};
    q.wrapWidth = r.w;
    q.align = TextAlign::Center;
    // Placeholders have no owner, so the label and its pixel sizes are the key. The same name at
    // two sizes then keeps two textures instead of redoing one in turn: "icon" at 100 by 50 and
    // scale 2 has the key "icon", a line break, "30x200".
    std::string key(label);
    key += '\n';
    key += std::to_string(static_cast<int>(q.size * scale)) + "x" + std::to_string(static_cast<int>(r.w * scale));
    const TextEntry* e = Prepare(labels_[key], q, scale);
    if (e == nullptr) return;
    const float h = e->height / e->scale;
    DrawTextEntry(m, *e, r.x, r.y + std::max(0.0f, (r.h - h) / 2), tint.a);
}

// The smallest whole-pixel box round the mapped corners, rounded outwards: 10.2 to 19.6 becomes x
// 10, width 10. For a turned rectangle it is larger than the shape, so clips and MayShow work with
// that larger box.
SDL_Rect Canvas::ScreenBox(const Affine& m, RectF r) const {
    const ui::Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                              m.Apply({r.x, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    return {ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
}

void Canvas::PushClip(const Affine& m, RectF r) {
    SDL_Rect box = ScreenBox(m, r);
    if (!clips_.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        // Boxes that do not meet give an empty clip, which is still pushed so that the matching
        // PopClip takes off this one and not its parent's.
        if (!SDL_IntersectRect(&box, &clips_.back(), &both)) both = {0, 0, 0, 0};
        box = both;
    }
    clips_.push_back(box);
    ApplyClip();
}

void Canvas::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Canvas::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

// Errs towards true: a turned shape may miss the view although its box meets it. Boxes that merely
// touch the view's edge, and anything under an empty clip, count as hidden.
bool Canvas::MayShow(const Affine& m, RectF r) const {
    const SDL_Rect box = ScreenBox(m, r);
    const SDL_Rect view = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    if (view.w <= 0 || view.h <= 0) return false;
    return box.x < view.x + view.w && box.y < view.y + view.h && box.x + box.w > view.x && box.y + box.h > view.y;
}

}  // namespace tovrane::render
