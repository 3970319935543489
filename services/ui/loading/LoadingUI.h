#pragma once
// The start-up loading screen on the Loading layer: a progress bar that only moves forward within
// one window object, and the "TestServer" mark when the app talks to a debug server.
#include <any>
#include <functional>
#include <memory>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS608_loading.h"

namespace tovrane {

class LoadingUICtrl;

class LoadingUI : public UIWindow<LoadingUI, LoadingUIBinding, LoadingUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "LoadingUI", .layer = UILayer::Loading};

    using UIWindow::UIWindow;

    std::shared_ptr<ui::GTextField> testMarkText;
    std::shared_ptr<ui::GProgressBar> progressBar;
    // The last value the bar was sent to.
    int currentValue = 0;

    // A value not above currentValue is ignored, so the bar never moves back.
    void SetLoadingValue(int value, float duration, std::function<void()> onComplete = {});

protected:
    void OnOpen(const std::any& data) override;
};

// What LoadingUICtrl opens: the loading window with its bar and mark bound.
class LoadingUIView : public LoadingUI {
public:
    using LoadingUI::LoadingUI;

    static constexpr float kProgressDuration = 0.3f;
    void SetValue(int value) { SetLoadingValue(value, kProgressDuration); }

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void ShowTestMark();
};

}  // namespace tovrane
