/*
 * Fills the watermark on opening and keeps its status colour in step with the session. The invite
 * code is written in OnOpen; later network messages refresh just the colour, and only in
 * weak-network mode. View parts are tested before use, so a missing one is skipped.
 */
#include "net/update/WaterMaskUI.h"

#include "framework/launch/AppConfig.h"
#include "framework/launch/ChannelType.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "net/login/LoginServices.h"
#include "net/session/WSNetMgr.h"
#include "net/usersession/PlayerInviteInfo.h"

namespace tovrane {

std::string WaterMaskUI::MarkText(const std::string& inviteCode) {
    if (CurrentChannel::Type != ChannelType::LocalDebug) return inviteCode;
    std::string text = kTestServerHead;
    text += inviteCode;
    return text;
}

// The device's network outranks the session: without it the mark is red even after LoginSuccess.
// LoginSuccess with online false is red too, so green needs all three.
ui::Color WaterMaskUI::StatusColourFor(bool netAvailable, LoginState state, bool online) {
    if (!netAvailable) return kRed;
    switch (state) {
        case LoginState::Connecting:
        case LoginState::Connected:
        case LoginState::Logining: return kYellow;
        case LoginState::LoginSuccess: return online ? kGreen : kRed;
        default: return kRed;
    }
}

void WaterMaskUI::OnOpen(const std::any& /*data*/) {
    if (view && view->txt_mark) view->txt_mark->SetText(MarkText(PlayerInviteInfo::Instance()->GetInviteCode()));
    SetStatusColour();
    if (!AppConfig::IsWeakNetworkEnabled && view && view->img_status) view->img_status->SetVisible(false);
}

void WaterMaskUI::SetStatusColour() {
    auto* session = WSNetMgr::Instance();
    // Kept in statusColour even when there is no image to tint.
    statusColour = StatusColourFor(LoginServices::NetAvailable(), session->GetState(), session->IsOnline());
    if (view && view->img_status) view->img_status->SetColor(statusColour);
}

void WaterMaskUI::OnNetStateChanged(const std::any& /*param*/) {
    if (AppConfig::IsWeakNetworkEnabled) SetStatusColour();
}

void WaterMaskUI::Listen(Subscriptions& on) {
    on.To<&WaterMaskUI::OnNetStateChanged>(AppDispatcher::Instance(), AppMsg::NetStateChanged, this);
}

}  // namespace tovrane
