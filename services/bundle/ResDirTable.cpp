/*
 * Turns an asset path into the name of the bundle that holds it. The text up to the first "/"
 * picks a packing rule from a static table, and the rule decides how much of the path becomes the
 * bundle name. Both tables are filled together on first use and keep the "/" in their keys, which
 * are case-sensitive.
 */
#include "services/bundle/ResDirTable.h"

namespace tovrane {

void ResDirTable::Build() {
    // Both maps are assigned whole, so building again gives the same contents.
    rules_ = {
        {"Anim/", AssetPackRule::Multi_Group},           {"Atlas/", AssetPackRule::Multi_Group},
        {"Audio/", AssetPackRule::Alone_ObjPath},        {"Data/", AssetPackRule::Multi_Group},
        {"Effect/", AssetPackRule::Alone_SecFolderPath}, {"Frames/", AssetPackRule::Alone_SecFolderPath},
        {"DynamicFont/", AssetPackRule::Single_Group},   {"Module/", AssetPackRule::Multi_Group},
        {"Prefab/", AssetPackRule::Multi_Group},         {"Skeleton/", AssetPackRule::Alone_SecFolderPath},
        {"Sprite/", AssetPackRule::Alone_ObjPath},       {"Texture/", AssetPackRule::Alone_ObjPath},
        {"Video/", AssetPackRule::Alone_ObjPath},        {"Shader/", AssetPackRule::OneShared},
        {"Material/", AssetPackRule::OneShared},         {"StaticFont/", AssetPackRule::OneShared},
        {"EffectLib/", AssetPackRule::OneShared},
    };
    shared_ = {
        {"Shader/", "shared/staticshared"},
        {"Material/", "shared/staticshared"},
        {"StaticFont/", "shared/staticshared"},
        {"EffectLib/", "shared/effectlibshared"},
    };
}

std::optional<AssetPackRule> ResDirTable::RuleOf(std::string_view folder) {
    // Testing rules_ alone is enough for both lookups, as Build fills shared_ in the same call.
    if (rules_.empty()) Build();
    auto it = rules_.find(folder);
    if (it == rules_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ResDirTable::SharedBundleOf(std::string_view folder) {
    if (rules_.empty()) Build();
    auto it = shared_.find(folder);
    if (it == shared_.end()) return std::nullopt;
    return it->second;
}

// Case is kept, so the result needs lowercasing before it is compared with lowercase bundle names,
// as GetCheckABPakName does.
std::optional<std::string> AssetBundleNameUtil::GetABName(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view folder = path.substr(0, slash + 1);
    const auto rule = ResDirTable::RuleOf(folder);
    if (!rule) return std::nullopt;
    std::string name;
    switch (*rule) {
        case AssetPackRule::OneShared:
            name = ResDirTable::SharedBundleOf(folder).value_or("");
            break;
        case AssetPackRule::Single_Group:
            // The folder name is used twice: "DynamicFont/a.ttf" gives
            // "DynamicFont/DynamicFont.bytes".
            name = std::string(folder);
            name += folder.substr(0, folder.size() - 1);
            break;
        case AssetPackRule::Multi_Group: {
            // Everything below the second folder shares one bundle: "Module/Bag/Icons/a.png" gives
            // "Module/Bag.bytes", while "Module/a.png" gives "Module/Module.bytes".
            const auto second = path.find('/', slash + 1);
            if (second == std::string_view::npos) {
                name = std::string(folder);
                name += folder.substr(0, folder.size() - 1);
            } else {
                name = std::string(path.substr(0, second));
            }
            break;
        }
        case AssetPackRule::Alone_ObjPath:
        case AssetPackRule::Alone_SecFolderPath:
            // The path is taken whole, extension included: "Audio/a.mp3" gives
            // "Audio/a.mp3.bytes".
            name = std::string(path);
            break;
    }
    // A OneShared folder without an entry in shared_ leaves the name empty; stopping here avoids
    // returning a bare ".bytes".
    if (name.empty()) return std::nullopt;
    name += ".bytes";
    return name;
}

// The extension stays: "Atlas/Common/a.png" gives "a.png". A path without "/" comes back
// unchanged, and one ending in "/" gives an empty string.
std::string AssetBundleNameUtil::GetAssetName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace tovrane
