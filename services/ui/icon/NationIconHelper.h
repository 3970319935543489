#pragma once
// Icons of the common UI packages by resource name: the app's common module first, then the
// shared common package.
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton/Singleton.h"

namespace tovrane {

class NationIconHelper : public Singleton<NationIconHelper> {
public:
    static constexpr std::string_view kCommonModulePackage = "A001_commonModule";
    static constexpr std::string_view kCommonPackage = "A000_common";

    // The toolkit item URL of the resource; none when neither package has it.
    std::optional<std::string> GetIconUrl(std::string_view resourceName) const;
    // "nation_" + the code in lower case, else "nation_default".
    std::optional<std::string> GetNationIconUrl(std::string_view countryCode) const;
};

}  // namespace tovrane
