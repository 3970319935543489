#pragma once
// Registry names of the feature models, in registration order.
#include "services/module/ModuleNames.h"

namespace tovrane {

struct ModelNames {
    TOVRANE_MODEL_MODULES(TOVRANE_MODULE_NAME_CONST_)
    static constexpr const auto& All = ModuleTable::Models;
};

}  // namespace tovrane
