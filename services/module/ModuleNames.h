#pragma once
// Name constants of the registered controllers and window controllers, one per registry key, in
// registration order. Feature code may use the literal names instead; both are the same text.
#include "services/module/ModuleTable.h"

#define TOVRANE_MODULE_NAME_CONST_(name) static constexpr std::string_view name = #name;

namespace tovrane {

struct CtrlNames {
    TOVRANE_CTRL_MODULES(TOVRANE_MODULE_NAME_CONST_)
    static constexpr const auto& All = ModuleTable::Ctrls;
};

struct UICtrlNames {
    TOVRANE_UICTRL_MODULES(TOVRANE_MODULE_NAME_CONST_)
    static constexpr const auto& All = ModuleTable::UICtrls;
};

}  // namespace tovrane
