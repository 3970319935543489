#pragma once
// What the drawers draw with: one SDL renderer, the fonts, pictures and laid-out texts it keeps,
// and the clip rectangles. Rectangles are in an object's local units, placed on the screen by an
// affine map; plain rectangles take SDL's own fill and copy calls, turned ones become triangles.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "platform/render/Affine.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ImageCache.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UBBParser.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace tovrane::render {

// The colour's brightness in all three channels: what a grayed object shows.
inline ui::Color Gray(ui::Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

struct TextRequest {
    std::string_view text;     // as shown: template variables filled in, tags taken out
    std::string_view source;   // what the runs were read from: a new one lays the text out again
    const std::vector<ui::TextRun>* runs = nullptr;  // rich text's styled runs; none for plain text
    bool gray = false;         // drawn without colour
    std::string_view font;
    float size = 12;
    ui::Color color{0, 0, 0, 1};
    float wrapWidth = 0;  // local units; 0: one line per line of text
    TextAlign align = TextAlign::Left;
    // The field's rectangle the text is placed in (local units), and where in it vertically (0 top,
    // 0.5 middle, 1 bottom).
    float boxWidth = 0;
    float boxHeight = 0;
    float verticalPlace = 0;
};

class Canvas {
public:
    // The renderer stays the caller's; the canvas must go first.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    FontLibrary& fonts() { return fonts_; }
    ImageCache& images() { return images_; }
    int frame() const { return frame_; }

    // Clears to a colour and forgets laid-out texts nobody drew for a while.
    void BeginFrame(ui::Color clear);

    void FillRect(const Affine& m, RectF r, ui::Color color);
    // A frame of that thickness inside the rectangle.
    void StrokeRect(const Affine& m, RectF r, float thickness, ui::Color color);
    // The ellipse inside the rectangle, and a ring of that thickness inside its edge.
    void FillEllipse(const Affine& m, RectF r, ui::Color color);
    void StrokeEllipse(const Affine& m, RectF r, float thickness, ui::Color color);
    // src in the picture's pixels, none for all of it; the tint multiplies the picture.
    void DrawImage(const Affine& m, RectF dst, const Image& image, const SDL_Rect* src, ui::Color tint);
    // Nine slices: grid is the middle (x, y, width, height) in the picture's pixels, `unit` local
    // units per picture pixel; corners keep their size, shrunk only when the rectangle is smaller.
    void DrawNineSlice(const Affine& m, RectF dst, const Image& image, const std::array<float, 4>& grid, float unit,
                       ui::Color tint);
    // Screen corners, clockwise from the top left; none for a plain fill.
    void DrawQuad(const SDL_FPoint (&corners)[4], SDL_Texture* texture, ui::Color color);
    // Laid out once and kept for its owner until the text or its look changes.
    void DrawText(const Affine& m, const void* owner, const TextRequest& request, float alpha);
    // In a bitmap font ("<file>.fnt" under root), glyphs `size` high; false, with one error line
    // for the file, when the font cannot be read, so the caller draws the text another way.
    bool DrawBitmapText(const Affine& m, const std::string& root, const std::string& file, int fontSize,
                        const TextRequest& request, float alpha);
    // A tinted rectangle with its name: what stands in for a picture the assets lack.
    void DrawPlaceholder(const Affine& m, RectF r, std::string_view label, ui::Color tint);

    void PushClip(const Affine& m, RectF r);
    void PopClip();
    // Whether any of the rectangle can show inside the current clip.
    bool MayShow(const Affine& m, RectF r) const;

private:
    struct TextEntry {
        std::string text;
        std::string source;
        std::string font;
        bool rich = false;
        bool gray = false;
        float size = 0;
        ui::Color color;
        int wrap = 0;
        TextAlign align = TextAlign::Left;
        float scale = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastFrame = 0;
    };
    TextEntry* Prepare(TextEntry& entry, const TextRequest& request, float scale);
    void DrawTextEntry(const Affine& m, const TextEntry& entry, float x, float y, float alpha);
    SDL_Rect ScreenBox(const Affine& m, RectF r) const;
    void ApplyClip();

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    ImageCache images_;
    std::unordered_map<const void*, TextEntry> texts_;
    std::unordered_map<std::string, TextEntry> labels_;
    std::unordered_map<std::string, std::optional<BitmapFont>> bitmapFonts_;  // none: unreadable
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;  // reused by the shapes made of triangles
    std::vector<int> indices_;
    int width_ = 0;
    int height_ = 0;
    int frame_ = 0;
};

}  // namespace tovrane::render
