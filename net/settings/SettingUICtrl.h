#pragma once
// Opens the settings window on OpenSettingUI and closes it on CloseSettingUI; one window at a time.
#include <memory>

#include "framework/message/ids/UICtrlMsg.h"
#include "services/module/BaseUICtrl.h"

namespace tovrane {

class SettingUI;

class SettingUICtrl : public BaseUICtrl {
public:
    UICtrlMsgId openMsgId = UICtrlMsg::OpenSettingUI;
    UICtrlMsgId closeMsgId = UICtrlMsg::CloseSettingUI;
    std::shared_ptr<SettingUI> settingUI;

    UICtrlMsgId GetOpenUIMsgId(std::string_view uiName) override;
    UICtrlMsgId GetCloseUIMsgId(std::string_view uiName) override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace tovrane
