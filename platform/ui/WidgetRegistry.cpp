#include "platform/ui/WidgetRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tovrane::ui {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}
}  // namespace

PropReader::PropReader(const nlohmann::json& object, std::string path, std::vector<std::string>& errors,
                       const ItemResolver* resolver)
    : engine::JsonReader(object, std::move(path), errors), resolver_(resolver) {}

std::optional<Vector2> PropReader::Vec2(std::string_view key) {
    auto xy = Floats(key, 2, "[x, y]");
    if (!xy) return std::nullopt;
    return Vector2{(*xy)[0], (*xy)[1]};
}

std::optional<Color> PropReader::ColorValue(std::string_view key) {
    auto text = String(key);
    if (!text) return std::nullopt;
    auto color = ParseColor(*text);
    if (!color) Error(key, "'" + *text + "' is not a colour (#RRGGBB or #RRGGBBAA)");
    return color;
}

std::optional<std::string> PropReader::ItemURL(std::string_view key, PackageItemType type) {
    auto ref = String(key);
    if (!ref || ref->empty()) return ref;
    if (resolver_ == nullptr) return ref;
    std::string error;
    auto url = (*resolver_)(*ref, type, error);
    if (!url) Error(key, error);
    return url;
}

WidgetRegistry& WidgetRegistry::Instance() {
    static WidgetRegistry registry;
    return registry;
}

WidgetRegistry::WidgetRegistry() { RegisterBuiltinWidgets(*this); }

void WidgetRegistry::Register(WidgetKind kind) {
    std::string name = kind.typeName;
    kinds_[std::move(name)] = std::make_shared<const WidgetKind>(std::move(kind));
}

std::shared_ptr<const WidgetKind> WidgetRegistry::Find(std::string_view typeName) const {
    auto it = kinds_.find(std::string(typeName));
    return it == kinds_.end() ? nullptr : it->second;
}

std::vector<std::string> WidgetRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, kind] : kinds_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tovrane::ui
