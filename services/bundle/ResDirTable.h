#pragma once
// Which bundle holds an asset: the rule of its top-level folder, and the shared bundles.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

enum class AssetPackRule : std::int32_t {
    OneShared = 0,
    Single_Group = 1,
    Multi_Group = 2,
    Alone_ObjPath = 3,
    Alone_SecFolderPath = 4
};

class ResDirTable {
public:
    // Built once at start-up; lookups build it when nobody has.
    static void Build();
    static std::optional<AssetPackRule> RuleOf(std::string_view folder);
    static std::optional<std::string> SharedBundleOf(std::string_view folder);

private:
    static inline std::map<std::string, AssetPackRule, std::less<>> rules_;
    static inline std::map<std::string, std::string, std::less<>> shared_;
};

class AssetBundleNameUtil {
public:
    // The bundle of an asset path, with ".bytes"; none when its folder has no rule. A Multi_Group
    // path with a single "/" is its folder's group (the folder without its "/").
    static std::optional<std::string> GetABName(std::string_view path);
    // The asset's name inside its bundle: the path after its last "/".
    static std::string GetAssetName(std::string_view path);
};

}  // namespace tovrane
