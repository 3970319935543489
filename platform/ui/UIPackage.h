#pragma once
// UI packages: JSON descriptors under the engine's resources folder (engine::Resources::root(),
// "UI/<name>.json", format in docs/ui-packages.md),
// and the process-wide registry of loaded ones. Item URLs are "ui://" + package id + item id.
// Failures log a "[UIPackage]" error line and answer none; a bad package never affects the others.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/Fwd.h"
#include "platform/ui/PackageItem.h"

namespace tovrane::ui {

class UIPackage {
public:
    using Dependency = std::map<std::string, std::string>;
    static constexpr std::string_view kURLPrefix = "ui://";
    static constexpr std::size_t kIdLength = 8;

    // "Example" reads UI/Example.json; "UI/Example" and "UI/Example.json" name the file itself. Paths
    // that are absolute or climb out with ".." are refused. A package whose name is loaded already is
    // answered as it is, not read again.
    static std::shared_ptr<UIPackage> AddPackage(std::string_view pathOrName);
    // Sets the engine's resources folder (engine::Resources::SetRoot), the one folder every packaged
    // file is read from; kept for callers that point the toolkit at its packages.
    static void SetAssetsRoot(std::string root);
    // That folder, which item files ("file" of an image) are relative to.
    static std::string assetsRoot();
    static std::shared_ptr<UIPackage> GetByName(std::string_view name);
    // Two packages may share an id under different names; the later one answers for the id and its URLs.
    static std::shared_ptr<UIPackage> GetById(std::string_view id);
    static bool RemovePackage(std::string_view nameOrId);
    static void RemoveAllPackages();
    static std::vector<std::shared_ptr<UIPackage>> GetPackages();

    static GObjectPtr CreateObject(std::string_view packageName, std::string_view resourceName);
    static GObjectPtr CreateObjectFromURL(std::string_view url);
    // "" when there is no such item (no error line: these are lookups, not requests).
    static std::string GetItemURL(std::string_view packageName, std::string_view resourceName);
    static std::shared_ptr<const PackageItem> GetItemByURL(std::string_view url);
    // "ui://<package name>/<item name>" becomes "ui://<package id><item id>"; other text is kept.
    static std::string NormalizeURL(std::string_view url);

    UIPackage(std::string id, std::string name, std::string path,
              std::vector<std::shared_ptr<const PackageItem>> items, std::vector<Dependency> dependencies);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    // The descriptor's path under the assets root.
    const std::string& path() const { return path_; }
    const std::vector<std::shared_ptr<const PackageItem>>& items() const { return items_; }
    const std::vector<Dependency>& dependencies() const { return dependencies_; }
    std::shared_ptr<const PackageItem> GetItem(std::string_view itemId) const;
    std::shared_ptr<const PackageItem> GetItemByName(std::string_view name) const;
    GObjectPtr CreateObject(std::string_view resourceName) const;

private:
    std::string id_;
    std::string name_;
    std::string path_;
    std::vector<std::shared_ptr<const PackageItem>> items_;
    std::unordered_map<std::string, std::shared_ptr<const PackageItem>> byId_;
    std::unordered_map<std::string, std::shared_ptr<const PackageItem>> byName_;
    std::vector<Dependency> dependencies_;
};

}  // namespace tovrane::ui
