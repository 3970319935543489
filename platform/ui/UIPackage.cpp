#include "platform/ui/UIPackage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ObjectBuilder.h"
#include "platform/ui/PackageLoader.h"
#include "platform/ui/UIFontRegistry.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

namespace {

constexpr std::string_view kTag = "[UIPackage]";
// Descriptors are small; anything this big is not one.
constexpr std::uintmax_t kMaxDescriptorBytes = 16u * 1024u * 1024u;
// Enough lines to find the fault, not so many that one broken file floods the log.
constexpr std::size_t kMaxReportedErrors = 20;

struct Registry {
    std::vector<std::shared_ptr<UIPackage>> packages;  // in load order
    std::unordered_map<std::string, std::shared_ptr<UIPackage>> byName;
    std::unordered_map<std::string, std::shared_ptr<UIPackage>> byId;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The descriptor's path under the assets root, or none with the reason.
std::optional<std::string> DescriptorPath(std::string_view pathOrName, std::string& error) {
    if (pathOrName.empty()) {
        error = "empty package name";
        return std::nullopt;
    }
    for (char c : pathOrName) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':') {
            error = "'" + std::string(pathOrName) + "' has a character not allowed in a package path";
            return std::nullopt;
        }
    }
    if (pathOrName.front() == '/') {
        error =
            "'" + std::string(pathOrName) + "' is an absolute path; packages are read under the assets root";
        return std::nullopt;
    }
    std::string path = pathOrName.find('/') == std::string_view::npos ? "UI/" + std::string(pathOrName)
                                                                      : std::string(pathOrName);
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part == "..") {
            error = "'" + std::string(pathOrName) + "' climbs out of the assets root";
            return std::nullopt;
        }
    }
    if (!path.ends_with(".json")) path += ".json";
    return path;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxDescriptorBytes) {
        error = ec ? "cannot read its size" : "too large for a descriptor";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open it";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        error = "read stopped early";
        return std::nullopt;
    }
    return text;
}

// Splits "ui://" + 8-character package id + item id.
bool SplitURL(std::string_view url, std::string_view& packageId, std::string_view& itemId) {
    if (!url.starts_with(UIPackage::kURLPrefix)) return false;
    const std::string_view rest = url.substr(UIPackage::kURLPrefix.size());
    if (rest.size() <= UIPackage::kIdLength) return false;
    packageId = rest.substr(0, UIPackage::kIdLength);
    itemId = rest.substr(UIPackage::kIdLength);
    return true;
}

}  // namespace

UIPackage::UIPackage(std::string id, std::string name, std::string path,
                     std::vector<std::shared_ptr<const PackageItem>> items,
                     std::vector<Dependency> dependencies)
    : id_(std::move(id)),
      name_(std::move(name)),
      path_(std::move(path)),
      items_(std::move(items)),
      dependencies_(std::move(dependencies)) {
    for (const auto& item : items_) {
        byId_[item->id] = item;
        byName_[item->name] = item;
    }
}

void UIPackage::SetAssetsRoot(std::string root) { engine::Resources::SetRoot(std::move(root)); }

std::string UIPackage::assetsRoot() { return engine::Resources::root().string(); }

std::shared_ptr<UIPackage> UIPackage::AddPackage(std::string_view pathOrName) {
    std::string error;
    auto path = DescriptorPath(pathOrName, error);
    if (!path) {
        LogError(kTag, "AddPackage: " + error);
        return nullptr;
    }
    auto& state = State();
    // The engine's resources folder, like every other packaged file: not the working folder.
    auto text = ReadFile(engine::Resources::root() / *path, error);
    if (!text) {
        LogError(kTag, "AddPackage: cannot read " + *path + ": " + error);
        return nullptr;
    }
    auto descriptor = engine::ParseJson(*text, error);
    if (!descriptor) {
        LogError(kTag, "Malformed package " + *path + ": " + error);
        return nullptr;
    }
    std::vector<std::string> errors;
    auto package = PackageLoader::Load(*descriptor, *path, errors);
    if (!package) {
        for (std::size_t i = 0; i < errors.size() && i < kMaxReportedErrors; ++i) {
            LogError(kTag, "Malformed package " + *path + ": " + errors[i]);
        }
        if (errors.size() > kMaxReportedErrors) {
            LogError(kTag, "Malformed package " + *path + ": " +
                               std::to_string(errors.size() - kMaxReportedErrors) + " more faults");
        }
        if (errors.empty()) LogError(kTag, "Malformed package " + *path);
        return nullptr;
    }
    if (auto it = state.byName.find(package->name()); it != state.byName.end()) return it->second;
    if (auto it = state.byId.find(package->id()); it != state.byId.end()) {
        LogWarning(kTag, "package '" + package->name() + "' has the id " + package->id() + " of '" +
                             it->second->name() + "'; its URLs now name the items of '" + package->name() +
                             "'");
    }
    state.packages.push_back(package);
    state.byName[package->name()] = package;
    state.byId[package->id()] = package;
    UIFontRegistry::Instance().RegisterPackageFonts(*package);
    return package;
}

std::shared_ptr<UIPackage> UIPackage::GetByName(std::string_view name) {
    auto& state = State();
    auto it = state.byName.find(std::string(name));
    return it == state.byName.end() ? nullptr : it->second;
}

std::shared_ptr<UIPackage> UIPackage::GetById(std::string_view id) {
    auto& state = State();
    auto it = state.byId.find(std::string(id));
    return it == state.byId.end() ? nullptr : it->second;
}

bool UIPackage::RemovePackage(std::string_view nameOrId) {
    auto& state = State();
    auto package = GetByName(nameOrId);
    if (!package) package = GetById(nameOrId);
    if (!package) {
        LogError(kTag, "RemovePackage: no package '" + std::string(nameOrId) + "'");
        return false;
    }
    std::erase(state.packages, package);
    state.byName.erase(package->name());
    UIFontRegistry::Instance().UnregisterPackageFonts(*package);
    if (auto it = state.byId.find(package->id()); it != state.byId.end() && it->second == package) {
        state.byId.erase(it);
        // Another loaded package with the same id answers for it again.
        for (auto p = state.packages.rbegin(); p != state.packages.rend(); ++p) {
            if ((*p)->id() == package->id()) {
                state.byId[package->id()] = *p;
                break;
            }
        }
    }
    return true;
}

void UIPackage::RemoveAllPackages() {
    auto& state = State();
    for (const auto& package : state.packages) UIFontRegistry::Instance().UnregisterPackageFonts(*package);
    state.packages.clear();
    state.byName.clear();
    state.byId.clear();
}

std::vector<std::shared_ptr<UIPackage>> UIPackage::GetPackages() { return State().packages; }

std::shared_ptr<const PackageItem> UIPackage::GetItem(std::string_view itemId) const {
    auto it = byId_.find(std::string(itemId));
    return it == byId_.end() ? nullptr : it->second;
}

std::shared_ptr<const PackageItem> UIPackage::GetItemByName(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

GObjectPtr UIPackage::CreateObject(std::string_view resourceName) const {
    auto item = GetItemByName(resourceName);
    if (!item) {
        LogError(kTag,
                 "CreateObject: no item '" + std::string(resourceName) + "' in package '" + name_ + "'");
        return nullptr;
    }
    return ObjectBuilder::Build(item);
}

GObjectPtr UIPackage::CreateObject(std::string_view packageName, std::string_view resourceName) {
    auto package = GetByName(packageName);
    if (!package) {
        LogError(kTag, "CreateObject: no package '" + std::string(packageName) + "' (for '" +
                           std::string(resourceName) + "')");
        return nullptr;
    }
    return package->CreateObject(resourceName);
}

GObjectPtr UIPackage::CreateObjectFromURL(std::string_view url) {
    auto item = GetItemByURL(url);
    if (!item) {
        LogError(kTag, "CreateObjectFromURL: no loaded item at '" + std::string(url) + "'");
        return nullptr;
    }
    return ObjectBuilder::Build(item);
}

std::string UIPackage::GetItemURL(std::string_view packageName, std::string_view resourceName) {
    auto package = GetByName(packageName);
    if (!package) return {};
    auto item = package->GetItemByName(resourceName);
    return item ? item->url : std::string();
}

std::shared_ptr<const PackageItem> UIPackage::GetItemByURL(std::string_view url) {
    std::string_view packageId;
    std::string_view itemId;
    if (!SplitURL(url, packageId, itemId) || itemId.find('/') != std::string_view::npos) {
        const std::string normal = NormalizeURL(url);
        if (normal == url || !SplitURL(normal, packageId, itemId)) return nullptr;
        return GetItemByURL(normal);
    }
    auto package = GetById(packageId);
    return package ? package->GetItem(itemId) : nullptr;
}

std::string UIPackage::NormalizeURL(std::string_view url) {
    if (!url.starts_with(kURLPrefix)) return std::string(url);
    const std::string_view rest = url.substr(kURLPrefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return std::string(url);
    const std::string found = GetItemURL(rest.substr(0, slash), rest.substr(slash + 1));
    return found.empty() ? std::string(url) : found;
}

}  // namespace tovrane::ui
