#pragma once
// Base of a feature window. The window type states what it is once, in `Self::kDescriptor` (a
// WindowDescriptor) and its binding, whose package and component it shows; the base fills each
// object's configuration from them, takes the created component as the typed binding `view` just
// before OnCreate, and knows its controller, typed, as `ctrl`. The subclass keeps only the
// feature's logic and the hooks it needs.
//     class TipsUI : public UIWindow<TipsUI, C505_tips::TipsUIBinding, TipsUICtrl> {
//     public:
//         static constexpr WindowDescriptor kDescriptor{.name = "TipsUI", .layer = UILayer::Highest};
//         using UIWindow::UIWindow;
//     };
// Made like every window, by UIFactory::Create<TipsUI>(controller) (or a holding controller).
#include <memory>
#include <string>
#include <string_view>

#include "services/ui/BaseUI.h"
#include "services/ui/WindowDescriptor.h"

namespace tovrane {

template <class Self, class Binding, class Ctrl>
class UIWindow : public BaseUI {
public:
    explicit UIWindow(BaseUICtrl* owner) : BaseUI(owner), ctrl(dynamic_cast<Ctrl*>(owner)) {
        static_assert(!Self::kDescriptor.name.empty(), "a window has a name");
        static_assert(Self::kDescriptor.packageName.empty() ||
                          Self::kDescriptor.packageName == std::string_view(Binding::Package),
                      "the descriptor's package is not its binding's");
        static_assert(Self::kDescriptor.assetName.empty() ||
                          Self::kDescriptor.assetName == std::string_view(Binding::Component),
                      "the descriptor's component is not its binding's");
        uiName = std::string(Self::kDescriptor.name);
    }

    // None when another kind of controller made the window.
    Ctrl* ctrl = nullptr;
    // None before the window is created, or when the package binds its component to another class.
    std::shared_ptr<Binding> view;

protected:
    void SetUIConfig(UIConfiglike& config) final {
        Self::kDescriptor.ApplyTo(config);
        if (config.packageName.empty()) config.packageName = Binding::Package;
        if (config.assetName.empty()) config.assetName = Binding::Component;
    }
    void BindView() final { view = std::dynamic_pointer_cast<Binding>(uiComponent); }
};

}  // namespace tovrane
