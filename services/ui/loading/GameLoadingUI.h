#pragma once
// The short waiting overlay on the System layer with a mask: its spinner shows 0.5 s after it
// opens, and with a positive wait time it closes itself 5 s after that.
#include <any>
#include <memory>
#include <optional>

#include "framework/time/DelayCallMgr.h"
#include "services/ui/BaseUI.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class GameLoadingUICtrl;

class GameLoadingUI : public BaseUI {
public:
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kFinishDelay = 5.0f;

    GameLoadingUI(BaseUICtrl* baseUICtrl, GameLoadingUICtrl* ctrl);

    GameLoadingUICtrl* ctrl = nullptr;
    std::shared_ptr<GameLoadingUIBinding> view;
    std::optional<DelayActionInfo> openInfo;
    float defaultWaitTime = 10.0f;

    // Whether the spinner picture is showing.
    bool isRevealed() const;

protected:
    void SetUIConfig(UIConfiglike& config) override;
    void OnCreate() override;
    void OnOpenBefore(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void Reveal();
    void Finish();
};

}  // namespace tovrane
