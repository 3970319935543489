#include "services/ui/loading/LoadingUI.h"

#include <utility>

#include "framework/launch/ChannelType.h"
#include "services/ui/loading/LoadingUICtrl.h"

namespace tovrane {

LoadingUI::LoadingUI(BaseUICtrl* baseUICtrl, LoadingUICtrl* ctrl) : BaseUI(baseUICtrl), ctrl(ctrl) {
    uiName = "LoadingUI";
}

void LoadingUI::SetUIConfig(UIConfiglike& config) {
    config.packageName = "CS608_loading";
    config.assetName = "com_loading";
    config.layer = UILayer::Loading;
    config.isOpenAnim = false;
    config.isCloseAnim = false;
}

void LoadingUI::OnCreate() { view = std::dynamic_pointer_cast<LoadingUIBinding>(uiComponent); }

void LoadingUI::OnOpen(const std::any& /*data*/) {
    if (progressBar) progressBar->SetValue(0);
}

void LoadingUI::SetLoadingValue(int value, float duration, std::function<void()> onComplete) {
    if (!progressBar || value <= currentValue) return;
    currentValue = value;
    progressBar->TweenValue(value, duration, std::move(onComplete));
}

void LoadingUIView::OnCreate() {
    LoadingUI::OnCreate();
    if (!view) return;
    testMarkText = view->text;
    progressBar = view->bar;
}

void LoadingUIView::OnOpen(const std::any& data) {
    LoadingUI::OnOpen(data);
    ShowTestMark();
}

void LoadingUIView::ShowTestMark() {
    if (!testMarkText) return;
    switch (CurrentChannel::Type) {
        case ChannelType::LocalDebug: testMarkText->SetText("TestServer"); break;
        case ChannelType::NetCheck:
        case ChannelType::NetRelease: testMarkText->SetText(""); break;
    }
}

}  // namespace tovrane
