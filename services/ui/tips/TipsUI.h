#pragma once
// The tips window: one short text on the Highest layer, shown while the bubble's own transition
// plays; its completion closes the window through the controller.
#include <any>
#include <memory>
#include <string>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/C505_tips.h"

namespace tovrane {

class TipsUICtrl;

class TipsUI : public UIWindow<TipsUI, C505_tips::TipsUIBinding, TipsUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "TipsUI", .layer = UILayer::Highest};

    using UIWindow::UIWindow;

    std::shared_ptr<ui::GTextField> tipText;
    std::shared_ptr<ui::Transition> tipTransition;

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void ShowTips(const std::string& text);
};

// What the controller opens: the tips window with its text and transition bound.
class TipsContentUI : public TipsUI {
public:
    using TipsUI::TipsUI;

protected:
    void OnCreate() override;
};

}  // namespace tovrane
