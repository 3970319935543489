#include "platform/ui/UIFontRegistry.h"

#include "platform/ui/UIPackage.h"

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

namespace tovrane::ui {

void UIFontRegistry::UnregisterFont(std::string_view name) {
    auto it = fonts_.find(std::string(name));
    if (it != fonts_.end()) fonts_.erase(it);
}

}  // namespace tovrane::ui

namespace tovrane::ui {

void UIFontRegistry::RegisterPackageFonts(const UIPackage& package) {
    for (const auto& item : package.items()) {
        if (item->type != PackageItemType::Font) continue;
        auto font = std::make_shared<Font>();
        font->name = item->name;
        font->bitmap = true;
        font->file = item->file;
        font->size = item->fontSize;
        RegisterFont(item->url, std::move(font));
    }
}

void UIFontRegistry::UnregisterPackageFonts(const UIPackage& package) {
    for (const auto& item : package.items()) {
        // Only our own entry: another package with the same id may have taken the URL since.
        auto font = GetFont(item->url);
        if (item->type == PackageItemType::Font && font && font->bitmap && font->file == item->file)
            UnregisterFont(item->url);
    }
}

}  // namespace tovrane::ui
