/*
 * Keeps at most one account-entry window open at a time. OpenUI chooses the window by country and
 * stores the request beside it; CloseUI ends both and clears the request.
 */
#include "economy/procedure/ExchangeEmail_CommonUICtrl.h"

#include "economy/exchange/ExchangeCardUtil.h"
#include "framework/message/Subscriptions.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

bool ExchangeEmail_CommonUICtrl::IsOpen() {
    // Both handles are refreshed before they are tested, since OpenUI relies on the answer to
    // refuse a second window.
    HeldWindow::ForgetClosed(commonWindow);
    HeldWindow::ForgetClosed(indonesiaWindow);
    return commonWindow || indonesiaWindow;
}

void ExchangeEmail_CommonUICtrl::OpenUI(const std::any& data) {
    const auto* given = std::any_cast<ExchangeRequest>(&data);
    // A wrong payload, an empty request or an open window leaves the current request untouched.
    if (given == nullptr || *given == nullptr || IsOpen()) return;
    request = *given;
    const bool opened = ExchangeCardUtil::IsCountry(Country_Common::Indonesia)
                            ? HeldWindow::Open(indonesiaWindow, data, this)
                            : HeldWindow::Open(commonWindow, data, this);
    // A failed opening must not leave a request without its window.
    if (!opened) request.reset();
}

void ExchangeEmail_CommonUICtrl::CloseUI(const std::any& /*data*/) {
    HeldWindow::Close(commonWindow);
    HeldWindow::Close(indonesiaWindow);
    request.reset();
}

void ExchangeEmail_CommonUICtrl::Listen(Subscriptions& on) {
    on.To<&ExchangeEmail_CommonUICtrl::OpenUI>(*uiCtrlDispatcher, UICtrlMsg::OpenExchangeEmail, this);
    on.To<&ExchangeEmail_CommonUICtrl::CloseUI>(*uiCtrlDispatcher, UICtrlMsg::CloseExchangeEmail, this);
}

}  // namespace tovrane
