#pragma once
// Base of every window controller. A window controller owns at most one window object at a time
// (HeldWindowCtrl, services/ui, holds it) and opens and closes it on its window's UICtrlMsg ids. One that keeps those
// ids answers them from GetOpenUIMsgId / GetCloseUIMsgId, so opening and closing by name goes
// through UICtrlDispatcher and every listener of the id sees the request; one that answers 0 is
// opened and closed directly.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/message/RedDotDispatcher.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class BaseUICtrl : public BaseCtrl {
public:
    virtual UICtrlMsgId GetOpenUIMsgId(std::string_view uiName);
    virtual UICtrlMsgId GetCloseUIMsgId(std::string_view uiName);
    virtual void OpenUI(const std::any& data) = 0;
    virtual void CloseUI(const std::any& data) = 0;

    void OpenUIByName(std::string_view uiName, const std::any& data = {});
    void CloseUIByName(std::string_view uiName, const std::any& data = {});

protected:
    void BindFramework() override;
    void UnbindFramework() override;

    RedDotDispatcher* redDotDispatcher = nullptr;
};

}  // namespace tovrane
