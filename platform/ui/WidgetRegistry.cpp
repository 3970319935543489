#include "platform/ui/WidgetRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace tovrane::ui {


PropReader::PropReader(const nlohmann::json& object, std::string path, std::vector<std::string>& errors,
                       const ItemResolver* resolver)
    : object_(object), path_(std::move(path)), errors_(errors), resolver_(resolver) {}

const nlohmann::json* PropReader::Find(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

bool PropReader::Has(std::string_view key) const { return Find(key) != nullptr; }

void PropReader::Error(std::string_view key, const std::string& message) {
    errors_.push_back(path_ + "." + std::string(key) + ": " + message);
}

std::optional<float> PropReader::Float(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_number()) {
        Error(key, "expected a number");
        return std::nullopt;
    }
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Error(key, "number out of range");
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<int> PropReader::Int(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_number_integer()) {
        Error(key, "expected an integer");
        return std::nullopt;
    }
    const auto n = v->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        Error(key, "integer out of range");
        return std::nullopt;
    }
    return static_cast<int>(n);
}

std::optional<bool> PropReader::Bool(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_boolean()) {
        Error(key, "expected true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> PropReader::String(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_string()) {
        Error(key, "expected a string");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<Vector2> PropReader::Vec2(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Error(key, "expected two numbers [x, y]");
        return std::nullopt;
    }
    const double x = (*v)[0].get<double>();
    const double y = (*v)[1].get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMax || std::fabs(y) > kMax) {
        Error(key, "number out of range");
        return std::nullopt;
    }
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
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
