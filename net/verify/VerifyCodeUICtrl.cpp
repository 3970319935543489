#include "net/verify/VerifyCodeUICtrl.h"

#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/info/InfoModel.h"
#include "net/info/InfoPorts.h"
#include "net/protocol/ProtoRecords.h"

namespace tovrane {

namespace {
constexpr int kStatusOk = 200;
// Shown for an answer that neither confirms nor names an error.
constexpr const char* kRefusedTip = "Verification failed. Please try again.";
}  // namespace

std::string VerifyCodeUICtrl::MaskPhone(std::string_view number) {
    if (number.empty()) return {};
    if (number.size() < 8) return "****";
    return "****" + std::string(number.substr(number.size() - 2));
}

VerifyCodeUICtrl::VerifyCodeUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenVerifyCodeUI, .closeMsgId = UICtrlMsg::CloseVerifyCodeUI}) {}

void VerifyCodeUICtrl::VerifyCode(const std::string& number, const std::string& code) {
    phoneNumber = number;
    C2S_verify_code message;
    message.data.emplace();
    message.data->phone_number = number;
    message.data->code = code;
    Port<InfoSessionPort>::Get().Send(message);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowLoadingMask);
}

void VerifyCodeUICtrl::Refused(const std::string& text) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTips, std::any(text));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideLoadingMask);
    CloseUI({});
}

void VerifyCodeUICtrl::OnS2CVerifyCode(const BaseS2CJsonProto& base) {
    const auto* message = dynamic_cast<const S2C_verify_code*>(&base);
    if (base.err) {
        // A refusal, the empty text included: the player starts again from the get-code window.
        Refused(*base.err);
        return;
    }
    if (message != nullptr && message->data && message->data->status == kStatusOk) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideLoadingMask);
        LogUtil::Log("[OnS2CVerifyCode]响应验证手机号 mobile:" + MaskPhone(phoneNumber));
        ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::PhoneConfirmed, std::any(phoneNumber));
        CloseUI({});
        return;
    }
    // Neither an error nor a success: a refusal too, or the player would wait behind the mask.
    const int status = message != nullptr && message->data ? message->data->status : 0;
    LogUtil::LogWarningFormat("[VerifyCodeUICtrl]S2C_verify_code without err, status {0}: refused", status);
    Refused(kRefusedTip);
}

void VerifyCodeUICtrl::OnPhoneConfirmed(const std::any& param) {
    const auto* number = std::any_cast<std::string>(&param);
    if (number == nullptr || number->empty()) return;
    InfoModel* model = InfoModel::Current();
    Personal* personal = model != nullptr ? model->Info().personal.get() : nullptr;
    if (personal == nullptr) {
        LogUtil::LogWarning("[VerifyCodeUICtrl]phone confirmed with no profile held; not recorded");
        return;
    }
    personal->mobile = *number;
    C2S_set_personal message;
    message.data.emplace();
    message.data->SetData(*personal);
    Port<InfoSessionPort>::Get().Send(message);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MobileBound);
}

void VerifyCodeUICtrl::Listen(Subscriptions& on) {
    on.To<&VerifyCodeUICtrl::OnPhoneConfirmed>(ChannelDispatcher::Instance(), ChannelRawMsg::PhoneConfirmed, this);
    on.To<&VerifyCodeUICtrl::OnS2CVerifyCode>(*wsNetDispatcher, "S2C_verify_code", this);
}

}  // namespace tovrane
