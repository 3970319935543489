#pragma once
// The closing windows of a cash-out: the success window (the card's images and value; closing it
// runs the request's `endCallback` once) and the exchange rules (text of the component; it can
// only be closed).
#include <any>

#include "economy/exchange/ExchangeData_Common.h"
#include "services/ui/HeldWindowCtrl.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/NM_makeupProcedure.h"
#include "services/ui/binder/PlainBindings.h"

namespace tovrane {

class ExchangeSuccess_CommonUICtrl;
class ExchangeRule_CommonUICtrl;

class ExchangeSuccess_CommonUI : public UIWindow<ExchangeSuccess_CommonUI, NM_makeupProcedure::com_rewardsSucc,
                                                 ExchangeSuccess_CommonUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "ExchangeSuccess_CommonUI", .layer = UILayer::Top,
                                                  .isOpenAnim = true, .isCloseAnim = true, .isMask = true};
    using UIWindow::UIWindow;

    ExchangeRequest request;

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void OnClickClose(ui::EventContext& context);
};

// Opens on OpenExchangeSuccess with a request, closes on CloseExchangeSuccess.
class ExchangeSuccess_CommonUICtrl : public HeldWindowCtrl<ExchangeSuccess_CommonUI> {
public:
    ExchangeSuccess_CommonUICtrl();
    void OpenUI(const std::any& data) override;
};

class ExchangeRule_CommonUI
    : public UIWindow<ExchangeRule_CommonUI, NM_paypal::com_exchangeRule, ExchangeRule_CommonUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "ExchangeRule_CommonUI", .layer = UILayer::Top,
                                                  .isOpenAnim = true, .isCloseAnim = true, .isMask = true};
    using UIWindow::UIWindow;

protected:
    void OnCreate() override;

private:
    void OnClickClose(ui::EventContext& context);
};

class ExchangeRule_CommonUICtrl : public HeldWindowCtrl<ExchangeRule_CommonUI> {
public:
    ExchangeRule_CommonUICtrl();
};

}  // namespace tovrane
