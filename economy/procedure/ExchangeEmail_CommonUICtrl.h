#pragma once
// Holds the one account-entry window of a cash-out and its request: opened on OpenExchangeEmail
// with a request (the Indonesia window for that country, the common one otherwise), closed on
// CloseExchangeEmail. The pipeline alone handles the server's answers, so one answer charges and
// calls back once; this controller closes its window when the pipeline says so.
#include <any>
#include <memory>

#include "economy/exchange/ExchangeData_Common.h"
#include "economy/procedure/ExchangeEmail_CommonUI.h"
#include "services/module/BaseUICtrl.h"

namespace tovrane {

class ExchangeEmail_CommonUICtrl : public BaseUICtrl {
public:
    std::shared_ptr<ExchangeEmail_CommonUI> commonWindow;
    std::shared_ptr<ExchangeEmail_IndonesiaUI> indonesiaWindow;
    // The request of the open window.
    ExchangeRequest request;

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    bool IsOpen();

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
