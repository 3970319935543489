#pragma once
// Fills the player record of InfoModel from the login reply and from "S2C_info", applies
// "S2C_invited", and sends the push token. Every merge ends with CtrlMsg::InfoUpdated.
//
// Value members of `basic` (USD, IDP, gifts_switch, SPEC_COIN) are copied only when the message
// text has their key, since the typed record cannot tell a key left out from its default; a key
// whose value is of the wrong kind (null included) is refused with an error line and the held value
// stays. Parts that are absent never clear held ones. `credit` is the balance store's, never merged.
#include <memory>

#include "framework/util/JsonRecordDecl.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class InfoModel;

class InfoCtrl : public BaseCtrl {
public:
    // The live controller, between its init and its dispose.
    static InfoCtrl* Instance() { return instance_; }

    // The login controller calls this with the login reply ("S2C_reg_login") once it has stored it:
    // `basic` of its data, then its `extra_fields` (an info record) when present. Read from the
    // reply's text, so any record class of the reply serves.
    void MergeLoginInfo(const BaseS2CJsonProto& loginReply);

    // "C2S_set_personal" with only `firebase_token`, from the channel's push token; called once when
    // the main page is up. False when the session refused it.
    bool SendPushToken();

    void OnS2CInfo(const BaseS2CJsonProto& message);
    void OnS2CInvited(const BaseS2CJsonProto& message);

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void MergeBasic(const Basic& incoming, const JsonValue& rawBasic, bool fromInfo);

    InfoModel* infoModel_ = nullptr;
    static inline InfoCtrl* instance_ = nullptr;
};

}  // namespace tovrane
