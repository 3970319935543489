#pragma once
// The update prompt: page 0 of its button row for a demanded update (update only), page 1 for an
// offered one (update and close).
#include <any>
#include <memory>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class UpdataUICtrl;

class UpdataUI : public UIWindow<UpdataUI, GameUpdateBinding, UpdataUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "UpdataUI",
                                                  .layer = UILayer::System,
                                                  .isOpenAnim = true,
                                                  .isMask = true};

    using UIWindow::UIWindow;

    // The page of the button row; -1 without it.
    int Page() const;

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;

private:
    void OnClickUpdate(ui::EventContext& context);
    void OnClickClose(ui::EventContext& context);
};

}  // namespace tovrane
