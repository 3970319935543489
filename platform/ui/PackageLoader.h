#pragma once
// Turns a parsed package descriptor into a package, checking every item and child on the way.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/ui/Fwd.h"

namespace tovrane::ui {

class PackageLoader {
public:
    // None when the descriptor has any fault; each fault is one line of `errors`, led by its place in
    // the descriptor ("items[2](com_main).children[0](btn_ok).src: …").
    static std::shared_ptr<UIPackage> Load(const nlohmann::json& descriptor, const std::string& path,
                                           std::vector<std::string>& errors);
};

}  // namespace tovrane::ui
