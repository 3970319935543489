#pragma once
// The phone-number step: opens the window (10067), sends "C2S_get_verify_code" behind the waiting
// window, and on the answer shows the error or moves on to the code entry (10072) with the number.
// The country picker's controller opens and closes the list.
#include <any>
#include <optional>
#include <string>

#include "framework/message/JsonProto.h"
#include "net/verify/CountryPhoneInfo.h"
#include "net/verify/GetVerifyCodeUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class GetVerifyCodeUICtrl : public HeldWindowCtrl<GetVerifyCodeUI> {
public:
    // Shared with the windows; none until the phone window first opens.
    static inline std::optional<CountryPhoneInfo> selectedCountry;
    std::string phoneNumber;

    GetVerifyCodeUICtrl();
    void OpenUI(const std::any& data) override;
    void RequestCode(const std::string& phone);
    void OnCountrySelected(const std::any& data);
    void OnS2CGetVerifyCode(const BaseS2CJsonProto& message);

protected:
    void Listen(Subscriptions& on) override;
};

class CountryListDialogUICtrl : public HeldWindowCtrl<CountryListDialogUI> {
public:
    CountryListDialogUICtrl();
};

}  // namespace tovrane
