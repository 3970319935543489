#include "net/verify/GetVerifyCodeUICtrl.h"

#include <cctype>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/info/InfoPorts.h"
#include "net/protocol/ProtoRecords.h"
#include "net/verify/VerifyCodeUICtrl.h"
#include "services/ui/reward/CountryCodeItem.h"

namespace tovrane {

namespace {
constexpr int kStatusOk = 200;
}  // namespace

GetVerifyCodeUICtrl::GetVerifyCodeUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenGetVerifyCodeUI, .closeMsgId = UICtrlMsg::CloseGetVerifyCodeUI}) {}

void GetVerifyCodeUICtrl::OpenUI(const std::any& data) {
    if (Held() != nullptr) return;
    HeldWindowCtrl::OpenUI(data);
    phoneNumber.clear();
}

void GetVerifyCodeUICtrl::RequestCode(const std::string& phone) {
    C2S_get_verify_code message;
    message.data.emplace();
    message.data->phone_number = phone;
    Port<InfoSessionPort>::Get().Send(message);
    phoneNumber = phone;
    LogUtil::Log("[GetVerifyCodeUICtrl]code asked for " + VerifyCodeUICtrl::MaskPhone(phone));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoadingUI);
}

void GetVerifyCodeUICtrl::OnCountrySelected(const std::any& data) {
    GetVerifyCodeUI* held = Held();
    if (held == nullptr) return;
    if (const auto* row = std::any_cast<CountryCodeInfo>(&data)) {
        std::string shortName = row->iconKey;
        for (char& c : shortName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        held->SetCountry({row->code, shortName, row->countryName});
    } else if (const auto* country = std::any_cast<CountryPhoneInfo>(&data)) {
        held->SetCountry(*country);
    }
}

void GetVerifyCodeUICtrl::OnS2CGetVerifyCode(const BaseS2CJsonProto& base) {
    auto& ui = UICtrlDispatcher::Instance();
    if (base.err && !base.err->empty()) {
        ui.Dispatch(UICtrlMsg::ShowTip, std::any(*base.err));
        ui.Dispatch(UICtrlMsg::CloseGameLoadingUI);
        CloseUI({});
        return;
    }
    const auto* message = dynamic_cast<const S2C_get_verify_code*>(&base);
    if (message != nullptr && message->data && message->data->status == kStatusOk) {
        ui.Dispatch(UICtrlMsg::CloseGameLoadingUI);
        ui.Dispatch(UICtrlMsg::OpenVerifyCodeUI, std::any(phoneNumber));
        CloseUI({});
    }
}

void GetVerifyCodeUICtrl::Listen(Subscriptions& on) {
    on.To<&GetVerifyCodeUICtrl::OnCountrySelected>(*uiCtrlDispatcher, UICtrlMsg::CountrySelected, this);
    on.To<&GetVerifyCodeUICtrl::OnS2CGetVerifyCode>(*wsNetDispatcher, "S2C_get_verify_code", this);
}

CountryListDialogUICtrl::CountryListDialogUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenCountryListDialogUI, .closeMsgId = UICtrlMsg::CloseCountryListDialogUI}) {}

}  // namespace tovrane
