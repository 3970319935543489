#include "net/info/InfoCtrl.h"

#include <any>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/util/JsonUtil.h"
#include "net/info/InfoModel.h"
#include "net/info/InfoPorts.h"
#include "net/info/RawMessage.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {

using ServerListener = WSNetDispatcher::Listener;
constexpr std::string_view kTag = "[InfoCtrl]";

// The value of a `basic` key that the text has, when it is of the wanted kind; null otherwise
// (a wrong kind, null included, is logged).
template <typename Check>
const JsonValue* BasicValue(const JsonValue& rawBasic, std::string_view key, std::string_view kind,
                            Check ok) {
    auto it = rawBasic.find(key);
    if (it == rawBasic.end()) return nullptr;
    if (!ok(*it)) {
        LogUtil::LogErrorFormat("[InfoCtrl]basic.{0}: expected {1}, got {2}; kept", key, kind,
                                it->type_name());
        return nullptr;
    }
    return &*it;
}

}  // namespace

void InfoCtrl::OnInit() {
    instance_ = this;
    infoModel_ = moduleMgr != nullptr ? moduleMgr->GetModel<InfoModel>("InfoModel") : nullptr;
}

void InfoCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    infoModel_ = nullptr;
}

// Priority listeners, so the record is up to date before the features' own listeners of the same
// messages run.
void InfoCtrl::AddServerListener() {
    wsNetDispatcher->AddPriorityListener("S2C_info", ServerListener::Bind<&InfoCtrl::OnS2CInfo>(this));
    wsNetDispatcher->AddPriorityListener("S2C_invited", ServerListener::Bind<&InfoCtrl::OnS2CInvited>(this));
}

void InfoCtrl::RemoveServerListener() {
    wsNetDispatcher->RemovePriorityListener("S2C_info", ServerListener::Bind<&InfoCtrl::OnS2CInfo>(this));
    wsNetDispatcher->RemovePriorityListener("S2C_invited",
                                            ServerListener::Bind<&InfoCtrl::OnS2CInvited>(this));
}

void InfoCtrl::MergeBasic(const Basic& incoming, const JsonValue& rawBasic, bool fromInfo) {
    Basic& held = infoModel_->EnsureBasic();
    if (!incoming.daily_check_in.IsNull()) held.daily_check_in = incoming.daily_check_in;
    if (!incoming.REDEEM_INVITEs.IsNull()) held.REDEEM_INVITEs = incoming.REDEEM_INVITEs;
    if (incoming.IAP_items) held.IAP_items = incoming.IAP_items;

    auto isNumber = [](const JsonValue& v) { return v.is_number(); };
    if (BasicValue(rawBasic, "USD", "a number", isNumber)) held.USD = incoming.USD;
    if (BasicValue(rawBasic, "IDP", "a number", isNumber)) held.IDP = incoming.IDP;
    if (BasicValue(rawBasic, "gifts_switch", "a boolean",
                   [](const JsonValue& v) { return v.is_boolean(); }) &&
        incoming.gifts_switch != held.gifts_switch) {
        held.gifts_switch = incoming.gifts_switch;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged);
    }
    if (BasicValue(rawBasic, "SPEC_COIN", "an object", [](const JsonValue& v) { return v.is_object(); }) &&
        incoming.SPEC_COIN) {
        held.SPEC_COIN = incoming.SPEC_COIN;
        if (fromInfo) ModelDispatcher::Instance().Dispatch(ModelMsg::SpecCoinChanged);
    }
}

void InfoCtrl::OnS2CInfo(const BaseS2CJsonProto& message) {
    const auto* info = dynamic_cast<const S2C_info*>(&message);
    if (info == nullptr || !info->Err().empty() || infoModel_ == nullptr) return;
    S2C_info_data& held = infoModel_->Info();
    if (info->data) {
        const S2C_info_data& in = *info->data;
        if (in.invite) {
            held.invite = in.invite;
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::InviteCountChanged, std::any(in.invite->count));
        }
        if (in.invite_wakeup) held.invite_wakeup = in.invite_wakeup;
        if (in.basic) {
            auto tree = RawMessage::Tree(message, kTag);
            const JsonValue* rawBasic = tree ? RawMessage::Find(*tree, {"data", "basic"}) : nullptr;
            if (rawBasic != nullptr && rawBasic->is_object()) MergeBasic(*in.basic, *rawBasic, true);
        }
        if (in.gifts) held.gifts = in.gifts;
        if (in.redeem_cashes) held.redeem_cashes = in.redeem_cashes;
        if (in.personal) held.personal = in.personal;
        if (in.rank_commision) {
            held.rank_commision = in.rank_commision;
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::RankCommissionUpdated, std::any(in.rank_commision));
        }
        if (in.SPEC_COINs) held.SPEC_COINs = in.SPEC_COINs;
        if (in.SPEC_COIN_records) held.SPEC_COIN_records = in.SPEC_COIN_records;
        if (in.redeem_spec_coin_history) held.redeem_spec_coin_history = in.redeem_spec_coin_history;
    }
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::InfoUpdated);
}

void InfoCtrl::MergeLoginInfo(const BaseS2CJsonProto& loginReply) {
    if (infoModel_ == nullptr || !loginReply.Err().empty()) return;
    auto tree = RawMessage::Tree(loginReply, kTag);
    const JsonValue* data = tree ? RawMessage::Find(*tree, {"data"}) : nullptr;
    if (data != nullptr && data->is_object()) {
        const JsonValue* rawBasic = RawMessage::Find(*data, {"basic"});
        if (rawBasic != nullptr && rawBasic->is_object()) {
            if (auto basic = JsonUtil::FromJsonObject<Basic>(*rawBasic)) MergeBasic(*basic, *rawBasic, false);
        }
        const JsonValue* rawExtra = RawMessage::Find(*data, {"extra_fields"});
        std::optional<S2C_info_data> extra;
        if (rawExtra != nullptr && rawExtra->is_object())
            extra = JsonUtil::FromJsonObject<S2C_info_data>(*rawExtra);
        if (extra) {
            S2C_info_data& held = infoModel_->Info();
            if (extra->invite) held.invite = extra->invite;
            if (extra->invite_wakeup) held.invite_wakeup = extra->invite_wakeup;
            if (extra->gifts) held.gifts = extra->gifts;
            if (extra->redeem_cashes) held.redeem_cashes = extra->redeem_cashes;
            if (extra->personal) held.personal = extra->personal;
            if (extra->rank_commision) {
                held.rank_commision = extra->rank_commision;
                CtrlDispatcher::Instance().Dispatch(CtrlMsg::RankCommissionUpdated,
                                                    std::any(extra->rank_commision));
            }
            if (extra->redeem_spec_coin_history)
                held.redeem_spec_coin_history = extra->redeem_spec_coin_history;
            if (extra->SPEC_COINs) held.SPEC_COINs = extra->SPEC_COINs;
            if (extra->SPEC_COIN_records) held.SPEC_COIN_records = extra->SPEC_COIN_records;
        }
    }
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::InfoUpdated);
}

void InfoCtrl::OnS2CInvited(const BaseS2CJsonProto& message) {
    const auto* invited = dynamic_cast<const S2C_invited*>(&message);
    if (invited == nullptr || !invited->Err().empty() || !invited->data || infoModel_ == nullptr) return;
    // Nowhere to put it before a profile is held.
    auto& personal = infoModel_->Info().personal;
    if (!personal) return;
    auto tree = RawMessage::Tree(message, kTag);
    const JsonValue* raw = tree ? RawMessage::Find(*tree, {"data", "invited"}) : nullptr;
    if (raw == nullptr || !raw->is_number_integer()) {
        LogUtil::LogError("[InfoCtrl]S2C_invited: data.invited missing or not an integer; ignored");
        return;
    }
    personal->invited = invited->data->invited;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::InfoUpdated);
}

bool InfoCtrl::SendPushToken() {
    C2S_set_personal message;
    message.data.emplace();
    message.data->firebase_token = Port<InfoChannelPort>::Get().PushToken();
    return Port<InfoSessionPort>::Get().Send(message);
}

}  // namespace tovrane
