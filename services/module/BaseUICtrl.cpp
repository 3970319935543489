#include "services/module/BaseUICtrl.h"

namespace tovrane {

std::uint32_t BaseUICtrl::GetOpenUIMsgId(std::string_view) { return 0; }

std::uint32_t BaseUICtrl::GetCloseUIMsgId(std::string_view) { return 0; }

void BaseUICtrl::OpenUIByName(std::string_view uiName, const std::any& data) {
    const std::uint32_t id = GetOpenUIMsgId(uiName);
    if (id != 0) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    } else {
        OpenUI(data);
    }
}

void BaseUICtrl::CloseUIByName(std::string_view uiName, const std::any& data) {
    const std::uint32_t id = GetCloseUIMsgId(uiName);
    if (id != 0) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    } else {
        CloseUI(data);
    }
}

void BaseUICtrl::BindFramework() {
    BaseCtrl::BindFramework();
    redDotDispatcher = &RedDotDispatcher::Instance();
}

void BaseUICtrl::UnbindFramework() {
    BaseCtrl::UnbindFramework();
    redDotDispatcher = nullptr;
}

}  // namespace tovrane
