#pragma once
// The short waiting overlay on the System layer with a mask: its spinner shows 0.5 s after it
// opens, and with a positive wait time it closes itself 5 s after that.
#include <any>
#include <memory>
#include <optional>

#include "framework/time/DelayCallMgr.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class GameLoadingUICtrl;

class GameLoadingUI : public UIWindow<GameLoadingUI, GameLoadingUIBinding, GameLoadingUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "GameLoadingUI", .layer = UILayer::System, .isMask = true};
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kFinishDelay = 5.0f;

    using UIWindow::UIWindow;

    std::optional<DelayActionInfo> openInfo;
    float defaultWaitTime = 10.0f;

    // Whether the spinner picture is showing.
    bool isRevealed() const;

protected:
    void OnOpenBefore(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void Reveal();
    void Finish();
};

}  // namespace tovrane
