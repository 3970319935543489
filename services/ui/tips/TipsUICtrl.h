#pragma once
// Shows one tip at a time: the text of UICtrlMsg::OpenTipsUI or AppMsg::ShowTips; a request while
// a tip shows is dropped, UICtrlMsg::CloseTipsUI hides it early. Inert with SwitchConfig::EnableTips
// off.
#include <any>
#include <memory>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class TipsUI;

class TipsUICtrl : public BaseUICtrl {
public:
    std::shared_ptr<TipsUI> tipsUI;

    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace tovrane
