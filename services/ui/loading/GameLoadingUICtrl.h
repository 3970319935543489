#pragma once
// Opens the waiting overlay on the re-login, wait and purchase messages and closes it on their
// answers. A held overlay that the window manager closed on its own (a scene switch, a bulk close)
// counts as none, so the next request opens a new one. Inert with
// SwitchConfig::EnableGameLoadingWindow off.
#include <any>

#include "services/ui/HeldWindowCtrl.h"
#include "services/ui/loading/GameLoadingUI.h"

namespace tovrane {

class GameLoadingUICtrl : public HeldWindowCtrl<GameLoadingUI> {
public:
    GameLoadingUICtrl();

protected:
    void Listen(Subscriptions& on) override;

private:
    void OnShowGameLoading(const std::any& /*data*/) { OpenUI({}); }
    void OnShowGameLoadingTimed(const std::any& data) { OpenUI(data); }
    void OnHideGameLoading(const std::any& data) { CloseUI(data); }
};

}  // namespace tovrane
