/*
 * Moves the start-up progress bar and sets the server mark. LoadingUIView fills the widget
 * pointers in OnCreate, and the base class tests them before use, so a missing widget is skipped.
 */
#include "services/ui/loading/LoadingUI.h"

#include <utility>

#include "framework/launch/ChannelType.h"
#include "services/ui/loading/LoadingUICtrl.h"

namespace tovrane {

void LoadingUI::OnOpen(const std::any& /*data*/) {
    if (progressBar) progressBar->SetValue(0);
}

void LoadingUI::SetLoadingValue(int value, float duration, std::function<void()> onComplete) {
    // A dropped value drops its callback too: after 60, a call with 40 returns without running
    // onComplete.
    if (!progressBar || value <= currentValue) return;
    currentValue = value;
    progressBar->TweenValue(value, duration, std::move(onComplete));
}

void LoadingUIView::OnCreate() {
    if (!view) return;
    testMarkText = view->text;
    progressBar = view->bar;
}

void LoadingUIView::OnOpen(const std::any& data) {
    // The base call puts the bar at zero before the mark is set.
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
