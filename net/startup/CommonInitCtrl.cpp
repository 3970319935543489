#include "net/startup/CommonInitCtrl.h"

#include <cstdint>

#include "framework/log/LogUtil.h"
#include "framework/message/MsgParam.h"
#include "net/info/InfoModel.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/startup/StartupPopupSwitches.h"
#include "net/startup/StartupPort.h"
#include "net/usersession/PlayerInviteInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace {

using Step = SequenceTask::Function;

// Per process: whether the flow has started at the main screen, and whether the preferences
// store has counted this launch already.
struct ProcessState {
    bool flowStarted = false;
    bool launchCounted = false;
};

ProcessState& State() {
    static ProcessState state;
    static const bool registered = [] {
        engine::ResetRegistry::Add("CommonInitCtrl", [] { State() = ProcessState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

StartupPort& Features() { return Port<StartupPort>::Get(); }

bool IsInvited() { return PlayerInviteInfo::Instance()->IsInvited(); }

}  // namespace

void CommonInitCtrl::ResetProcessState() { State() = ProcessState{}; }

void CommonInitCtrl::Listen(Subscriptions& on) {
    on.To<&CommonInitCtrl::StartPopupFlow>(*ctrlDispatcher, kStartPopupFlow, this);
    on.To<&CommonInitCtrl::NextPopup>(*ctrlDispatcher, CtrlMsg::PopUpDone, this);
    on.To<&CommonInitCtrl::OnPreferencesReady>(*ctrlDispatcher, CtrlMsg::PreferencesReady, this);
    on.To<&CommonInitCtrl::OnInviteInfoUpdate>(*ctrlDispatcher, CtrlMsg::InviteInfoUpdate, this);
    on.To<&CommonInitCtrl::OnMainSceneShown>(*ctrlDispatcher, CtrlMsg::ShowSceneStep2, this);
    // Late, so the day notices that the preferences flush at this step have gone out first.
    on.ToLate<&CommonInitCtrl::OnMainSceneShownLate>(*ctrlDispatcher, CtrlMsg::ShowSceneStep2, this);
}

void CommonInitCtrl::OnPreferencesReady(const std::any& /*param*/) {
    // The preferences store counts a launch at each ready; the flow then must not count it again.
    State().launchCounted = true;
    Features().InitCommonHelper();
    Features().InitCheckInData();
    PlayerInviteInfo::Instance()->Init();
    Features().InitTaskConfig();
}

void CommonInitCtrl::OnInviteInfoUpdate(const std::any& param) {
    const auto* count = ParamAs<std::int32_t>(param);
    if (count == nullptr || *count <= 0) return;
    Features().ReportTaskCount(kInviteTaskKind, *count);
}

void CommonInitCtrl::OnMainSceneShown(const std::any& /*param*/) {
    const InfoModel* info = InfoModel::Current();
    const Invite* invite = info != nullptr ? info->GetInvite() : nullptr;
    if (invite != nullptr && invite->count > 0) {
        Features().ReportTaskCount(kInviteTaskKind, invite->count);
    }
}

void CommonInitCtrl::OnMainSceneShownLate(const std::any& param) {
    if (State().flowStarted) return;
    State().flowStarted = true;
    StartPopupFlow(param);
}

void CommonInitCtrl::StartPopupFlow(const std::any& /*param*/) {
    auto* prefs = PreferencesMgr::Instance();
    if (!State().launchCounted) prefs->gameStartCount(prefs->gameStartCount() + 1);
    State().launchCounted = false;

    // A new flow drops the old one; its step no longer answers PopUpDone.
    currentStep = nullptr;
    popupSequence = std::make_unique<TaskSequence>();
    popupSequence->Add(StartupPopupSwitches::checkInPopupEnabled, Step::Bind<&CommonInitCtrl::CheckInStep>(this));
    popupSequence->Add(StartupPopupSwitches::offlinePopupEnabled, Step::Bind<&CommonInitCtrl::OfflineStep>(this));
    AddVipOrReferralStep();
    popupSequence->Add(StartupPopupSwitches::rafflePopupEnabled, Step::Bind<&CommonInitCtrl::RaffleStep>(this));
    popupSequence->Add(Step::Bind<&CommonInitCtrl::FinishStep>(this));
    popupSequence->Run();
}

void CommonInitCtrl::AddVipOrReferralStep() {
    bool v = StartupPopupSwitches::vipPopupEnabled;
    bool r = StartupPopupSwitches::referralPopupEnabled;
    auto referral = Step::Bind<&CommonInitCtrl::ReferralStep>(this);
    auto vip = Step::Bind<&CommonInitCtrl::VipStep>(this);
    if ((r && !v) || (r && Features().IsVip())) {
        popupSequence->Add(r, referral);
    } else if ((v && !r) || (v && IsInvited())) {
        popupSequence->Add(v, vip);
    } else {
        std::int32_t launches = PreferencesMgr::Instance()->gameStartCount();
        const auto& weights = launches % 2 != 0 ? vipWeightsOdd : vipWeightsEven;
        float draw = engine::Random::value();
        if (draw <= weights[0]) {
            popupSequence->Add(v, vip);
        } else {
            popupSequence->Add(r, referral);
        }
    }
}

void CommonInitCtrl::NextPopup(const std::any& /*param*/) {
    if (currentStep != nullptr) currentStep->Next();
}

void CommonInitCtrl::Request(SequenceTask& task, CtrlMsgId request) {
    // A request no window answers would hold the flow at this step for good.
    if (!ctrlDispatcher->HasListeners(request)) {
        LogUtil::LogFormat("[CommonInitCtrl] no window answers {0}, next pop-up", request.value());
        task.Next();
        return;
    }
    ctrlDispatcher->Dispatch(request);
}

void CommonInitCtrl::CheckInStep(SequenceTask& task) {
    currentStep = &task;
    if (Features().IsCheckInAvailable()) {
        Request(task, CtrlMsg::PopUpCheckIn);
    } else {
        task.Next();
    }
}

void CommonInitCtrl::OfflineStep(SequenceTask& task) {
    currentStep = &task;
    if (Features().IsLongOffline()) {
        Request(task, CtrlMsg::PopUpStep2);
    } else {
        task.Next();
    }
}

void CommonInitCtrl::VipStep(SequenceTask& task) {
    currentStep = &task;
    Features().QuerySubscriptions();
    if (!Features().IsVip()) {
        Request(task, CtrlMsg::PopUpStep3);
    } else {
        task.Next();
    }
}

void CommonInitCtrl::ReferralStep(SequenceTask& task) {
    currentStep = &task;
    if (IsInvited() || Features().IsGiftsOpen()) {
        task.Next();
    } else {
        Request(task, CtrlMsg::PopUpReferralCode);
    }
}

void CommonInitCtrl::RaffleStep(SequenceTask& task) {
    currentStep = &task;
    if (Features().IsGiftsOpen() && PreferencesMgr::Instance()->loginGameTodayTimes() == 2) {
        Request(task, CtrlMsg::PopUpRaffle);
    } else {
        task.Next();
    }
}

void CommonInitCtrl::FinishStep(SequenceTask& /*task*/) {
    currentStep = nullptr;
    LogUtil::Log("游戏启动弹窗流程结束");
}

}  // namespace tovrane
