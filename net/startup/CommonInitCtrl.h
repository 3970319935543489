#pragma once
// The start-up pop-ups, one after another: daily check-in, offline time, the VIP offer or the
// referral-code window, the raffle. Each step asks for its window with a CtrlMsg request; the
// window answers PopUpDone when the player is done, which moves the flow on. The flow starts
// once per process when the main screen shows (ShowSceneStep2), after the day notices queued at
// PreferencesReady have gone out, or again on CtrlMsg 190020.
#include <any>
#include <array>
#include <memory>

#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/TaskSequence.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class CommonInitCtrl : public BaseCtrl {
public:
    static constexpr CtrlMsgId kStartPopupFlow{190020};
    static constexpr const char* kInviteTaskKind = "Invite_N_Friends";

    void StartPopupFlow(const std::any& param);
    void NextPopup(const std::any& param);
    void OnPreferencesReady(const std::any& param);
    void OnInviteInfoUpdate(const std::any& param);
    void OnMainSceneShown(const std::any& param);
    void OnMainSceneShownLate(const std::any& param);

    bool IsFlowRunning() const { return currentStep != nullptr; }

    // Forgets that this process has started its flow (tests and restart).
    static void ResetProcessState();

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;

private:
    void AddVipOrReferralStep();
    void CheckInStep(SequenceTask& task);
    void OfflineStep(SequenceTask& task);
    void VipStep(SequenceTask& task);
    void ReferralStep(SequenceTask& task);
    void RaffleStep(SequenceTask& task);
    void FinishStep(SequenceTask& task);
    // Sends the request, or moves on at once when no window listens for it.
    void Request(SequenceTask& task, CtrlMsgId request);

    std::array<float, 2> vipWeightsEven{0.0f, 1.0f};
    std::array<float, 2> vipWeightsOdd{1.0f, 0.0f};
    std::unique_ptr<TaskSequence> popupSequence;
    SequenceTask* currentStep = nullptr;
};

}  // namespace tovrane
