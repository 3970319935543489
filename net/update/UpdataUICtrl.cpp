#include "net/update/UpdataUICtrl.h"

#include <utility>

#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/util/JsonUtil.h"
#include "net/login/AppUpdateNotice.h"
#include "net/login/LoginServices.h"
#include "net/startup/StartupState.h"
#include "net/update/UpdataUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using UICtrlListener = UICtrlDispatcher::Listener;
}  // namespace

void UpdataUICtrl::Init() {
    if (SwitchConfig::EnableUpdateWindow) BaseUICtrl::Init();
}

void UpdataUICtrl::Dispose() {
    if (SwitchConfig::EnableUpdateWindow) BaseUICtrl::Dispose();
}

void UpdataUICtrl::OpenUI(const std::any& data) { HeldWindow::Open(window, data, this, this); }

void UpdataUICtrl::CloseUI(const std::any& /*data*/) {
    HeldWindow::ForgetClosed(window);
    if (!window) return;
    // Taken out first: the action goes on with the login, which must not find it a second time.
    std::function<void()> onClose;
    if (request) onClose = std::exchange(request->onClose, nullptr);
    if (onClose) onClose();
    HeldWindow::Close(window);
    StartupState::SetUpdateWindowOpen(false);
}

void UpdataUICtrl::OnOfferUpdate(const std::any& param) {
    StartupState::SetUpdateWindowOpen(true);
    if (const auto* offer = std::any_cast<OptionalUpdateRequest>(&param)) {
        request = UpdateRequest{offer->update, offer->continuation};
    } else {
        LogUtil::LogWarning("[UpdataUICtrl]The offered update carries no update request");
        request.reset();
    }
    OpenUI(kPageOffered);
}

void UpdataUICtrl::OnDemandUpdate(const std::any& param) {
    StartupState::SetUpdateWindowOpen(true);
    const auto* update = std::any_cast<Update>(&param);
    if (update == nullptr) LogUtil::LogWarning("[UpdataUICtrl]The demanded update carries no update record");
    request = UpdateRequest{update ? std::optional<Update>(*update) : std::nullopt, nullptr};
    OpenUI(kPageDemanded);
}

void UpdataUICtrl::GoUpdate() {
    if (!request || !request->update) {
        LogUtil::LogWarning("[UpdataUICtrl]No update record to hand to the store");
        return;
    }
    LoginServices::Call("updateApp", JsonUtil::ToJson(*request->update));
}

void UpdataUICtrl::AddListener() {
    uiCtrlDispatcher->AddListener(UICtrlMsg::OpenUpdataUI, UICtrlListener::Bind<&UpdataUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::CloseUpdataUI, UICtrlListener::Bind<&UpdataUICtrl::CloseUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::OptionalUpdatePrompt, UICtrlListener::Bind<&UpdataUICtrl::OnOfferUpdate>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::ForcedUpdatePrompt, UICtrlListener::Bind<&UpdataUICtrl::OnDemandUpdate>(this));
}

void UpdataUICtrl::RemoveListener() {
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OpenUpdataUI, UICtrlListener::Bind<&UpdataUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::CloseUpdataUI, UICtrlListener::Bind<&UpdataUICtrl::CloseUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OptionalUpdatePrompt, UICtrlListener::Bind<&UpdataUICtrl::OnOfferUpdate>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::ForcedUpdatePrompt, UICtrlListener::Bind<&UpdataUICtrl::OnDemandUpdate>(this));
}

}  // namespace tovrane
