/*
 * Turns a resource name or country code into an icon URL by asking two UI packages in turn, taking
 * the first non-empty answer.
 */
#include "services/ui/icon/NationIconHelper.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/UIPackage.h"

namespace tovrane {

std::optional<std::string> NationIconHelper::GetIconUrl(std::string_view resourceName) const {
    for (std::string_view package : {kCommonModulePackage, kCommonPackage}) {
        std::string url = ui::UIPackage::GetItemURL(package, resourceName);
        if (!url.empty()) return url;
    }
    return std::nullopt;
}

std::optional<std::string> NationIconHelper::GetNationIconUrl(std::string_view countryCode) const {
    std::string name = "nation_";
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    // "US" gives "nation_us".
    for (char c : countryCode) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (auto url = GetIconUrl(name)) return url;
    return GetIconUrl("nation_default");
}

}  // namespace tovrane
