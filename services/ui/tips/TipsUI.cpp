#include "services/ui/tips/TipsUI.h"

#include "services/ui/tips/TipsUICtrl.h"

namespace tovrane {

TipsUI::TipsUI(BaseUICtrl* ctrl, TipsUICtrl* tipsCtrl) : BaseUI(ctrl), tipsCtrl(tipsCtrl) { uiName = "TipsUI"; }

void TipsUI::SetUIConfig(UIConfiglike& config) {
    config.packageName = "C505_tips";
    config.assetName = "com_tips";
    config.layer = UILayer::Highest;
}

void TipsUI::OnCreate() {
    tipsBinding = std::dynamic_pointer_cast<C505_tips::TipsUIBinding>(uiComponent);
    // Touches on the empty area reach what lies below the tip.
    if (uiComponent) uiComponent->SetOpaque(false);
}

void TipsUI::OnOpen(const std::any& data) {
    const auto* text = std::any_cast<std::string>(&data);
    ShowTips(text ? *text : std::string{});
}

void TipsUI::ShowTips(const std::string& text) {
    if (!tipText) return;
    tipText->SetText(text);
    if (!tipTransition) return;
    // Closed early, the controller may hold the next tip by the time this play ends: only the
    // tip this transition belongs to is closed by it.
    TipsUICtrl* ctrl = tipsCtrl;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tipTransition->Play([ctrl, weak] {
        const auto self = weak.lock();
        if (ctrl != nullptr && self && ctrl->tipsUI == self) ctrl->CloseUI({});
    });
}

void TipsContentUI::OnCreate() {
    TipsUI::OnCreate();
    if (!tipsBinding || !tipsBinding->content) return;
    tipText = tipsBinding->content->text;
    tipTransition = tipsBinding->content->transition;
}

}  // namespace tovrane
