/*
 * Turns the login's two update messages into one window with a page for each. A handler marks the
 * window as open in StartupState, stores the payload in request and opens the page; GoUpdate and
 * CloseUI later read that same request. Closing runs the stored action first, then closes the
 * window, and clears the flag last.
 */
#include "net/update/UpdataUICtrl.h"

#include <utility>

#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/util/JsonUtil.h"
#include "net/login/AppUpdateNotice.h"
#include "net/login/LoginServices.h"
#include "net/startup/StartupState.h"

namespace tovrane {

UpdataUICtrl::UpdataUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenUpdataUI,
                      .closeMsgId = UICtrlMsg::CloseUpdataUI,
                      .featureSwitch = &SwitchConfig::EnableUpdateWindow}) {}

void UpdataUICtrl::CloseUI(const std::any& data) {
    if (Held() == nullptr) return;
    // Taken out first: the action goes on with the login, which must not find it a second time.
    std::function<void()> onClose;
    if (request) onClose = std::exchange(request->onClose, nullptr);
    if (onClose) onClose();
    HeldWindowCtrl::CloseUI(data);
    StartupState::SetUpdateWindowOpen(false);
}

void UpdataUICtrl::OnOfferUpdate(const std::any& param) {
    StartupState::SetUpdateWindowOpen(true);
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    if (const auto* offer = std::any_cast<OptionalUpdateRequest>(&param)) {
        request = UpdateRequest{offer->update, offer->continuation};
    } else {
        LogUtil::LogWarning("[UpdataUICtrl]The offered update carries no update request");
        // Drops any earlier request, so closing this prompt can't run an action left from a
        // previous offer.
        request.reset();
    }
    OpenUI(kPageOffered);
}

void UpdataUICtrl::OnDemandUpdate(const std::any& param) {
    StartupState::SetUpdateWindowOpen(true);
    const auto* update = std::any_cast<Update>(&param);
    if (update == nullptr) LogUtil::LogWarning("[UpdataUICtrl]The demanded update carries no update record");
    // Without a record the request still exists but its update is empty, which is why GoUpdate
    // tests both. With the null action, closing continues nothing.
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

void UpdataUICtrl::Listen(Subscriptions& on) {
    on.To<&UpdataUICtrl::OnOfferUpdate>(*uiCtrlDispatcher, UICtrlMsg::OptionalUpdatePrompt, this);
    on.To<&UpdataUICtrl::OnDemandUpdate>(*uiCtrlDispatcher, UICtrlMsg::ForcedUpdatePrompt, this);
}

}  // namespace tovrane
