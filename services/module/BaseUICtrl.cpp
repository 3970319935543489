#include "services/module/BaseUICtrl.h"

namespace tovrane {

UICtrlMsgId BaseUICtrl::GetOpenUIMsgId(std::string_view) { return UICtrlMsgId{}; }

UICtrlMsgId BaseUICtrl::GetCloseUIMsgId(std::string_view) { return UICtrlMsgId{}; }

void BaseUICtrl::OpenUIByName(std::string_view uiName, const std::any& data) {
    const UICtrlMsgId id = GetOpenUIMsgId(uiName);
    if (id != 0) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    } else {
        OpenUI(data);
    }
}

void BaseUICtrl::CloseUIByName(std::string_view uiName, const std::any& data) {
    const UICtrlMsgId id = GetCloseUIMsgId(uiName);
    if (id != 0) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    } else {
        CloseUI(data);
    }
}

void BaseUICtrl::BindFramework() {
    BaseCtrl::BindFramework();
    redDotDispatcher = RedDotDispatcher::Instance();
}

void BaseUICtrl::UnbindFramework() {
    BaseCtrl::UnbindFramework();
    redDotDispatcher = nullptr;
}

}  // namespace tovrane
