#pragma once
// Opens the waiting overlay on the re-login, wait and purchase messages and closes it on their
// answers. A held overlay that the window manager closed on its own (a scene switch, a bulk close)
// counts as none, so the next request opens a new one. Inert with
// SwitchConfig::EnableGameLoadingWindow off.
#include <any>
#include <memory>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class GameLoadingUI;

class GameLoadingUICtrl : public BaseUICtrl {
public:
    std::shared_ptr<GameLoadingUI> ui;

    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnShowGameLoading(const std::any& /*data*/) { OpenUI({}); }
    void OnShowGameLoadingTimed(const std::any& data) { OpenUI(data); }
    void OnHideGameLoading(const std::any& data) { CloseUI(data); }
};

}  // namespace tovrane
