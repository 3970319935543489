/*
 * Lets the toolkit's text fields measure themselves with the renderer's fonts. TextMeasureScope
 * objects share one counted state: the first creates the font library and installs Measure as the
 * toolkit's callback, and the last takes both away.
 */
#include "platform/render/ToolkitText.h"

#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIFontRegistry.h"

namespace tovrane::render {

namespace {
struct Measuring {
    int users = 0;
    std::unique_ptr<FontLibrary> fonts;
};

Measuring& State() {
    static Measuring state;
    return state;
}

ui::Vector2 Measure(const ui::GTextField& field, std::string_view text, float wrapWidth) {
    Measuring& state = State();
    if (!state.fonts) return {};
    TextStyle style;
    style.font = ChooseFont(field).name;
    style.size = static_cast<float>(field.fontSize());
    return MeasureText(*state.fonts, {TextRun{std::string(text), style}}, wrapWidth);
}
}  // namespace

// A name the registry does not know is kept as it is. For a bitmap font the name is cleared, so a
// caller that falls back to ordinary text gets the default face.
FontChoice ChooseFont(const ui::GTextField& field) {
    auto& registry = ui::UIFontRegistry::Instance();
    FontChoice choice;
    choice.name = field.font().empty() ? registry.defaultFont() : field.font();
    if (auto registered = registry.GetFont(choice.name)) {
        if (registered->bitmap) {
            choice.bitmap = std::move(registered);
            choice.name.clear();
        } else if (!registered->name.empty()) {
            choice.name = registered->name;
        }
    }
    return choice;
}

TextMeasureScope::TextMeasureScope() {
    Measuring& state = State();
    if (state.users++ == 0) {
        state.fonts = std::make_unique<FontLibrary>();
        ui::GTextField::SetMeasure(&Measure);
    }
}

// The callback is removed before the library it reads from is destroyed.
TextMeasureScope::~TextMeasureScope() {
    Measuring& state = State();
    if (--state.users == 0) {
        ui::GTextField::SetMeasure(nullptr);
        state.fonts.reset();
    }
}

}  // namespace tovrane::render
