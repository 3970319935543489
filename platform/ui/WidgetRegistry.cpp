/*
 * Reads typed widget properties from descriptor JSON and keeps the table of widget kinds by type
 * name.
 */
#include "platform/ui/WidgetRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tovrane::ui {


// The resolver is kept as a pointer, not copied, so it must outlive the reader; null is allowed.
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

// An absent or empty reference comes back as it is, without an error, and so does any reference
// when there is no resolver. Only a failed resolve is recorded under the key.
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

// The registry is passed along because calling Instance() here would re-enter the static that is
// still being constructed.
WidgetRegistry::WidgetRegistry() { RegisterBuiltinWidgets(*this); }

void WidgetRegistry::Register(WidgetKind kind) {
    // The name is copied out first, since the kind is moved from on the next line. Holders of a
    // replaced kind keep theirs alive through the shared pointer.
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
    // The map has no fixed order; sorting makes the list stable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tovrane::ui
