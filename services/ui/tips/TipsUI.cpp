#include "services/ui/tips/TipsUI.h"

#include "services/ui/tips/TipsUICtrl.h"

namespace tovrane {

void TipsUI::OnCreate() {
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
    TipsUICtrl* owner = ctrl;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tipTransition->Play([owner, weak] {
        const auto self = weak.lock();
        if (owner != nullptr && self && owner->window == self) owner->CloseUI({});
    });
}

void TipsContentUI::OnCreate() {
    TipsUI::OnCreate();
    if (!view || !view->content) return;
    tipText = view->content->text;
    tipTransition = view->content->transition;
}

}  // namespace tovrane
