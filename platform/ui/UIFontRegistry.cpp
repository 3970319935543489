#include "platform/ui/UIFontRegistry.h"

namespace tovrane::ui {

UIFontRegistry& UIFontRegistry::Instance() {
    static UIFontRegistry registry;
    return registry;
}

void UIFontRegistry::RegisterFont(std::string name, std::shared_ptr<Font> font) {
    if (!font) return;
    fonts_[std::move(name)] = std::move(font);
}

std::shared_ptr<Font> UIFontRegistry::GetFont(std::string_view name) const {
    auto it = fonts_.find(std::string(name));
    return it == fonts_.end() ? nullptr : it->second;
}

void UIFontRegistry::Clear() {
    fonts_.clear();
    defaultFont_.clear();
}

}  // namespace tovrane::ui
