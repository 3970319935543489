#pragma once
// What the renderer takes from the toolkit's text fields: the face a field names, and real text
// sizes for the fields that size themselves. While a window or an offscreen target exists, the
// toolkit measures with the renderer's fonts; afterwards it goes back to its own estimate.
#include <memory>
#include <string>

namespace tovrane::ui {
class GTextField;
struct Font;
}  // namespace tovrane::ui

namespace tovrane::render {

struct FontChoice {
    std::string name;                     // for the font library; "" for the default face
    std::shared_ptr<ui::Font> bitmap;     // a bitmap font the field names
};

// The field's font, or the registry's default; an alias as the font it was registered for.
FontChoice ChooseFont(const ui::GTextField& field);

class TextMeasureScope {
public:
    TextMeasureScope();
    ~TextMeasureScope();
    TextMeasureScope(const TextMeasureScope&) = delete;
    TextMeasureScope& operator=(const TextMeasureScope&) = delete;
};

}  // namespace tovrane::render
