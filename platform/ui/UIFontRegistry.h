#pragma once
// Fonts by name. A font may be registered under several names (aliases); text fields name theirs.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tovrane::ui {

struct Font {
    std::string name;
    std::any resource;  // the engine's font resource, kept for the renderer
};

class UIFontRegistry {
public:
    static UIFontRegistry& Instance();

    void RegisterFont(std::string name, std::shared_ptr<Font> font);
    std::shared_ptr<Font> GetFont(std::string_view name) const;
    void SetDefaultFont(std::string name) { defaultFont_ = std::move(name); }
    const std::string& defaultFont() const { return defaultFont_; }
    void Clear();

private:
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts_;
    std::string defaultFont_;
};

}  // namespace tovrane::ui
