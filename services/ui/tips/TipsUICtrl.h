#pragma once
// Shows one tip at a time: the text of UICtrlMsg::OpenTipsUI or AppMsg::ShowTips; a request while
// a tip shows is dropped, UICtrlMsg::CloseTipsUI hides it early. Inert with SwitchConfig::EnableTips
// off.
#include "services/ui/HeldWindowCtrl.h"
#include "services/ui/tips/TipsUI.h"

namespace tovrane {

class TipsUICtrl : public HeldWindowCtrl<TipsContentUI> {
public:
    TipsUICtrl();

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
