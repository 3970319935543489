/*
 * Shows the card and value of a finished cash-out and runs the request's end callback when that
 * window closes; a second, plain window shows the exchange rules. The close buttons go through the
 * controllers, which are driven by an open and a close message each.
 */
#include "economy/procedure/ExchangeSuccess_CommonUI.h"

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/procedure/ExchangeEmail_CommonUI.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

namespace {
using Click = BaseUI::ClickCallback;
}  // namespace

void ExchangeSuccess_CommonUI::OnCreate() {
    if (view && view->btn_close_) view->btn_close_->onClick.Add(Click::Bind<&ExchangeSuccess_CommonUI::OnClickClose>(this));
}

void ExchangeSuccess_CommonUI::OnOpen(const std::any& data) {
    const auto* given = std::any_cast<ExchangeRequest>(&data);
    // Replaced even when the payload is of another type, so that a later close cannot run the end
    // callback of an earlier request.
    request = given != nullptr ? *given : ExchangeRequest{};
    if (!request || !view) return;
    using Kind = ExchangeCardUtil::ImageKind;
    if (view->ldr_icon) view->ldr_icon->SetURL(ExchangeCardUtil::CardImagePath(Kind::SmallCardIcon, request->cardType));
    if (view->ldr_name) view->ldr_name->SetURL(ExchangeCardUtil::CardImagePath(Kind::CardNameLogo, request->cardType));
    if (view->txt_value) view->txt_value->SetText(ExchangeEmailStep::ValueText(*request));
}

void ExchangeSuccess_CommonUI::OnClose() {
    // Dropped first, so the callback runs once even if it closes windows itself.
    ExchangeRequest closing = std::move(request);
    request.reset();
    // The local handle keeps the request, and with it the callback, alive until the call returns.
    if (closing && closing->endCallback) closing->endCallback();
}

void ExchangeSuccess_CommonUI::OnClickClose(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->CloseUI({});
}

ExchangeSuccess_CommonUICtrl::ExchangeSuccess_CommonUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenExchangeSuccess, .closeMsgId = UICtrlMsg::CloseExchangeSuccess}) {}

void ExchangeSuccess_CommonUICtrl::OpenUI(const std::any& data) {
    const auto* given = std::any_cast<ExchangeRequest>(&data);
    // Turned away before the base class opens anything, so no success window appears without a
    // request to show.
    if (given == nullptr || *given == nullptr) return;
    HeldWindowCtrl::OpenUI(data);
}

void ExchangeRule_CommonUI::OnCreate() {
    if (view && view->btn_close) view->btn_close->onClick.Add(Click::Bind<&ExchangeRule_CommonUI::OnClickClose>(this));
}

void ExchangeRule_CommonUI::OnClickClose(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->CloseUI({});
}

// Unlike the success controller, this one adds no payload check: the rule window reads nothing
// from its message.
ExchangeRule_CommonUICtrl::ExchangeRule_CommonUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenExchangeRule, .closeMsgId = UICtrlMsg::CloseExchangeRule}) {}

}  // namespace tovrane
