#pragma once
// Sends the raffle's requests, keeps the answers in RaffleModel and tells the windows through
// CtrlMsg ids: the entry sequence when the raffle window opens (the rules first, then the
// requests), ticket packs bought for diamonds, free and video tickets, prize claims. An answer
// the server refused changes nothing and leaves its request counted as in flight.
#include <any>
#include <memory>

#include "framework/time/TaskSequence.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

struct BaseS2CJsonProto;
class RaffleModel;

class RaffleCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "RaffleCtrl";
    static constexpr const char* kBuyEvent = "raffle_buy_ticket_btn_click";
    static constexpr const char* kNotEnoughDiamonds = "NOT ENOUGH DIAMONDS";

    void RequestAll(const std::any& param = {});
    void RequestExtraInfo(const std::any& param = {});
    void RequestHistory(const std::any& param = {});
    void StartEntrySequence(const std::any& param);
    void ContinueEntrySequence(const std::any& param);
    // The parameter is the boxed shop index.
    void BuyTicket(const std::any& param);
    // The parameter is the boxed `ad` flag, or nothing for the daily free ticket.
    void GetFreeTicket(const std::any& param);
    void ClaimReward(const std::any& param);

    void OnS2C_common_raffle_history(const BaseS2CJsonProto& message);
    void OnS2C_common_raffle_extra_info(const BaseS2CJsonProto& message);
    void OnS2C_common_raffle_pool_buy_ticket(const BaseS2CJsonProto& message);
    void OnS2C_get_common_raffle_reward(const BaseS2CJsonProto& message);
    void OnS2C_common_raffle_pool_free_ticket(const BaseS2CJsonProto& message);

    bool extraInfoPending = false;
    bool historyPending = false;
    int buyIndex = 0;

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void Listen(Subscriptions& on) override;

private:
    void EntryStepRules(SequenceStep& step);
    void EntryStepRequest(SequenceStep& step);

    RaffleModel* model = nullptr;
    std::unique_ptr<StepSequence> entrySequence;
    SequenceStep* currentStep = nullptr;
};

}  // namespace tovrane
