/*
 * Turns game messages into SDK calls while the game runs on the publisher's channel. Entering the
 * main scene starts the SDK if it has not yet reported success, a re-login fetches unconsumed
 * purchases, and two messages trigger a report of the gifts switch. The controller keeps no SDK
 * state of its own and asks SdkMgr each time.
 */
#include "channel/publisher/HalvenorSDKCtrl.h"

#include <cstdint>
#include <string>

#include "channel/core/Channel.h"
#include "channel/core/ChannelTypes.h"
#include "channel/publisher/SdkMgr.h"
#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/text/Format.h"
#include "net/info/InfoModel.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {
constexpr std::int32_t kMainScene = 0;

bool OnPublisherChannel() { return channel::Channel::ChannelName() == channel::ChannelName::Halvenor; }
}  // namespace

void HalvenorSDKCtrl::OnInit() {
    instance_ = this;
    infoModel = dynamic_cast<InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"));
}

// The static pointer is cleared only if it still refers to this object, so disposing an older
// controller leaves a newer one reachable.
void HalvenorSDKCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    infoModel = nullptr;
}

void HalvenorSDKCtrl::Listen(Subscriptions& on) {
    auto& ctrl = CtrlDispatcher::Instance();
    on.To<&HalvenorSDKCtrl::OnSceneEntered>(AppDispatcher::Instance(), AppMsg::SceneEntered, this);
    on.To<&HalvenorSDKCtrl::OnGiftsStateRefresh>(ctrl, CtrlMsg::MainSceneReady, this);
    // Main scene readiness and a change of the switch share one handler, so the state is reported
    // on both occasions.
    on.To<&HalvenorSDKCtrl::OnGiftsStateRefresh>(ctrl, CtrlMsg::GiftsSwitchChanged, this);
    on.To<&HalvenorSDKCtrl::OnMainSceneShownLast>(ctrl, CtrlMsg::MainSceneShownLast, this);
    on.To<&HalvenorSDKCtrl::OnReloginSucceeded>(ctrl, CtrlMsg::ReloginSucceeded, this);
}

// The channel is asked each time: a build on another channel registers the controller but
// handles nothing.
void HalvenorSDKCtrl::AddListener() {
    if (OnPublisherChannel()) BaseCtrl::AddListener();
}

// Must apply the same channel test as AddListener, so that only listeners that were added get
// removed.
void HalvenorSDKCtrl::RemoveListener() {
    if (OnPublisherChannel()) BaseCtrl::RemoveListener();
}

bool HalvenorSDKCtrl::IsGiftsSwitchOn() {
    // Looks the model up again when OnInit found none; once found, the pointer is kept until
    // OnDispose.
    if (infoModel == nullptr) infoModel = dynamic_cast<InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"));
    if (infoModel == nullptr) return false;
    const Basic* basic = infoModel->GetBasic();
    return basic != nullptr && basic->gifts_switch;
}

// The payload must hold exactly a 32-bit integer; any other type is logged and ignored, so the SDK
// is not started from it.
void HalvenorSDKCtrl::OnSceneEntered(const std::any& param) {
    const auto* scene = ParamAs<std::int32_t>(param);
    if (scene == nullptr) {
        LogUtil::LogError("[HalvenorSDKCtrl]OnSceneEntered: the scene id is no 32-bit integer");
        return;
    }
    // The flag is set only by the SDK's answer, so a failed start is tried again next time.
    if (*scene == kMainScene && !channel::SdkMgr::Inited()) channel::SdkMgr::InitSDK();
}

void HalvenorSDKCtrl::OnGiftsStateRefresh(const std::any& /*param*/) {
    const bool on = IsGiftsSwitchOn();
    if (on) {
        // The value sent is the clock's reading at this moment, not the time between two switch
        // changes. With the switch on, two events go out, this one first; with it off, only the
        // state event below.
        const std::string seconds = Format("{0}", TimeSource::Realtime());
        channel::SdkMgr::SendCustomEvent(kGiftsSwitchDurationEvent, seconds);
        LogUtil::Log("[HalvenorSDKCtrl]HalvenorRedeemEvent: gifts_switch_open_duration " + seconds);
    }
    channel::SdkMgr::SendCustomEvent(kGiftsSwitchEvent, on ? "True" : "False");
}

void HalvenorSDKCtrl::OnMainSceneShownLast(const std::any& /*param*/) {}

// Delivery is refused while the session is offline, so orders turned away earlier are asked for
// again here.
void HalvenorSDKCtrl::OnReloginSucceeded(const std::any& /*param*/) { channel::SdkMgr::FetchUnconsumedPurchasedItems(); }

}  // namespace tovrane
