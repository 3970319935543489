#pragma once
// The enter-code step of the phone check: opens VerifyCodeUI with the number, sends the typed code
// and answers the server's verdict. A confirmed number becomes the player's `mobile` through the
// channel's phone-confirmed message, which this controller also handles (the native login SDK
// raises the same message when it confirms a number itself).
#include <any>
#include <memory>
#include <string>

#include "framework/message/JsonProto.h"
#include "net/verify/VerifyCodeUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class VerifyCodeUICtrl : public HeldWindowCtrl<VerifyCodeUI> {
public:
    // The number of the last submitted code, kept after the window closes.
    std::string phoneNumber;

    VerifyCodeUICtrl();

    // Remembers the number, sends "C2S_verify_code" and shows the loading mask.
    void VerifyCode(const std::string& number, const std::string& code);

    void OnS2CVerifyCode(const BaseS2CJsonProto& message);
    // The channel's phone-confirmed message: the number becomes the held profile's `mobile`, the
    // profile goes to the server and MobileBound follows. An empty number, or no profile held, does
    // nothing.
    void OnPhoneConfirmed(const std::any& param);

    // A phone number for a log line: all but its last two digits hidden.
    static std::string MaskPhone(std::string_view number);

protected:
    void Listen(Subscriptions& on) override;

private:
    void Refused(const std::string& text);
};

}  // namespace tovrane
