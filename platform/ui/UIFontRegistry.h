#pragma once
// Fonts by name. A font may be registered under several names (aliases); text fields name theirs.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tovrane::ui {

class UIPackage;

struct Font {
    std::string name;
    std::any resource;  // the engine's font resource, kept for the renderer
    bool bitmap = false;  // a package's bitmap font, registered under its item URL
    std::string file{};   // a bitmap font's resource path
    int size = 0;         // a bitmap font's glyph size
};

class UIFontRegistry {
public:
    static UIFontRegistry& Instance();

    void RegisterFont(std::string name, std::shared_ptr<Font> font);
    std::shared_ptr<Font> GetFont(std::string_view name) const;
    void SetDefaultFont(std::string name) { defaultFont_ = std::move(name); }
    const std::string& defaultFont() const { return defaultFont_; }
    // Removes one name (bitmap fonts go with their package).
    void UnregisterFont(std::string_view name);
    void Clear();

    // A package's bitmap font items, under their item URLs, while the package is loaded.
    void RegisterPackageFonts(const UIPackage& package);
    void UnregisterPackageFonts(const UIPackage& package);

private:
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts_;
    std::string defaultFont_;
};

}  // namespace tovrane::ui
