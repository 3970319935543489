/*
 * Turns the raffle's CtrlMsg ids into server requests, stores the answers in RaffleModel and
 * dispatches an update id for the windows. Entering shows the rules first, and RaffleRulesDone
 * moves the sequence on to the requests. Buying, free tickets and claims do not edit the stored
 * state: their accepted answers ask for the extra info again, and its answer replaces the old
 * record. With SwitchConfig::EnableRaffle off, no model is taken and no listener is added.
 */
#include "features/raffle/RaffleCtrl.h"

#include <optional>
#include <string>
#include <vector>

#include "channel/game/ChannelMgr.h"
#include "features/raffle/RaffleConf.h"
#include "features/raffle/RaffleModel.h"
#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/common/CommonHelper.h"
#include "net/protocol/LoginRecords.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {
using Step = StepSequence::Function;

// An error that is present but empty counts as accepted. Handlers test this before PayloadOf, so a
// refused answer does not log a missing payload.
bool Refused(const BaseS2CJsonProto& message) { return message.err && !message.err->empty(); }

// The answer's payload, or null (logged) when an accepted answer came without one.
template <typename Answer>
const auto* PayloadOf(const BaseS2CJsonProto& base, const char* name) {
    // The cast gives null when the answer is of another record type, which is then handled like a
    // missing payload.
    const auto* message = dynamic_cast<const Answer*>(&base);
    if (message == nullptr || !message->data) {
        LogUtil::LogWarningFormat("[RaffleCtrl]{0} without its payload; ignored", name);
        // The cast gives both returns the same pointer type, which the deduced return type needs.
        // decltype does not evaluate its operand, so a null message is not dereferenced.
        return static_cast<decltype(&*message->data)>(nullptr);
    }
    return &*message->data;
}

// The ticket pack at that shop index of the held configuration; none past the shop.
std::optional<RaffleTicket> PackAt(int index) {
    const Conf* conf = RaffleConf::Current();
    if (conf == nullptr || index < 0) return std::nullopt;
    std::vector<RaffleTicket> shop = RaffleConf::Shop(*conf);
    // With three packs, indexes 0 to 2 give a pack and 3 gives none. The pack is returned by
    // value, as the parsed list ends with this call.
    if (static_cast<std::size_t>(index) >= shop.size()) return std::nullopt;
    return shop[static_cast<std::size_t>(index)];
}
}  // namespace

void RaffleCtrl::OnInit() {
    if (!SwitchConfig::EnableRaffle) return;
    model = moduleMgr->GetModel<RaffleModel>(RaffleModel::kName);
}

void RaffleCtrl::OnDispose() {
    if (!SwitchConfig::EnableRaffle) return;
    // Points at a step of entrySequence, so it is cleared before the sequence is destroyed.
    // ContinueEntrySequence then does nothing.
    currentStep = nullptr;
    entrySequence.reset();
    model = nullptr;
}

void RaffleCtrl::AddListener() {
    if (SwitchConfig::EnableRaffle) BaseCtrl::AddListener();
}

void RaffleCtrl::RemoveListener() {
    if (SwitchConfig::EnableRaffle) BaseCtrl::RemoveListener();
}

void RaffleCtrl::Listen(Subscriptions& on) {
    on.To<&RaffleCtrl::RequestAll>(*ctrlDispatcher, CtrlMsg::RaffleRequestAll, this)
        .To<&RaffleCtrl::RequestExtraInfo>(*ctrlDispatcher, CtrlMsg::RaffleRequestExtraInfo, this)
        .To<&RaffleCtrl::RequestHistory>(*ctrlDispatcher, CtrlMsg::RaffleRequestHistory, this)
        .To<&RaffleCtrl::ContinueEntrySequence>(*ctrlDispatcher, CtrlMsg::RaffleRulesDone, this)
        .To<&RaffleCtrl::StartEntrySequence>(*ctrlDispatcher, CtrlMsg::RaffleEnter, this)
        .To<&RaffleCtrl::BuyTicket>(*ctrlDispatcher, CtrlMsg::RaffleBuyTicket, this)
        .To<&RaffleCtrl::GetFreeTicket>(*ctrlDispatcher, CtrlMsg::RaffleFreeTicket, this)
        .To<&RaffleCtrl::ClaimReward>(*ctrlDispatcher, CtrlMsg::RaffleClaimReward, this);
    // Server answers are matched by these name strings, so each must equal the answer's protocol
    // name exactly.
    on.To<&RaffleCtrl::OnS2C_common_raffle_history>(*wsNetDispatcher, "S2C_common_raffle_history", this)
        .To<&RaffleCtrl::OnS2C_common_raffle_extra_info>(*wsNetDispatcher, "S2C_common_raffle_extra_info", this)
        .To<&RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket>(*wsNetDispatcher, "S2C_common_raffle_pool_buy_ticket",
                                                              this)
        .To<&RaffleCtrl::OnS2C_get_common_raffle_reward>(*wsNetDispatcher, "S2C_get_common_raffle_reward", this)
        .To<&RaffleCtrl::OnS2C_common_raffle_pool_free_ticket>(*wsNetDispatcher, "S2C_common_raffle_pool_free_ticket",
                                                               this);
}

// ---- entry sequence

void RaffleCtrl::StartEntrySequence(const std::any&) {
    // The earlier sequence's steps go with it.
    currentStep = nullptr;
    // Entering again replaces a sequence that has not finished, and the rules step runs anew.
    entrySequence = std::make_unique<StepSequence>();
    entrySequence->Add(true, Step::Bind<&RaffleCtrl::EntryStepRules>(this))
        .Add(true, Step::Bind<&RaffleCtrl::EntryStepRequest>(this));
    entrySequence->Run();
}

void RaffleCtrl::EntryStepRules(SequenceStep& step) {
    // Stored before the dispatch, so that a RaffleRulesDone raised while the dispatch is still
    // running finds this step.
    currentStep = &step;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PopupRaffleRules);
}

void RaffleCtrl::ContinueEntrySequence(const std::any&) {
    if (currentStep != nullptr) currentStep->Next();
}

void RaffleCtrl::EntryStepRequest(SequenceStep& step) {
    currentStep = &step;
    RequestAll();
    // Does not wait for the answers; those are announced later by RaffleExtraInfoUpdated and
    // RaffleHistoryUpdated.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleEntryDone);
}

// ---- requests

void RaffleCtrl::RequestAll(const std::any&) {
    // The pending flags are tested only here. A direct RequestExtraInfo or RequestHistory sends
    // even while an earlier one is unanswered, which the refreshes after a purchase or claim rely
    // on.
    if (!extraInfoPending) RequestExtraInfo();
    if (!historyPending) RequestHistory();
}

void RaffleCtrl::RequestExtraInfo(const std::any&) {
    C2S_common_raffle_extra_info message;
    Port<RaffleServerPort>::Get().Send(message);
    extraInfoPending = true;
}

void RaffleCtrl::RequestHistory(const std::any&) {
    C2S_common_raffle_history message;
    message.data.emplace();
    Port<RaffleServerPort>::Get().Send(message);
    historyPending = true;
}

void RaffleCtrl::OnS2C_common_raffle_extra_info(const BaseS2CJsonProto& base) {
    if (Refused(base)) return;
    const auto* payload = PayloadOf<S2C_common_raffle_extra_info>(base, "S2C_common_raffle_extra_info");
    if (payload == nullptr || model == nullptr) return;
    // The record is stored and the flag cleared before the dispatch, so a listener that reads the
    // model or calls RequestAll at once sees the new state.
    model->extraInfo = *payload;
    extraInfoPending = false;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleExtraInfoUpdated);
}

void RaffleCtrl::OnS2C_common_raffle_history(const BaseS2CJsonProto& base) {
    if (Refused(base)) return;
    const auto* payload = PayloadOf<S2C_common_raffle_history>(base, "S2C_common_raffle_history");
    if (payload == nullptr || model == nullptr) return;
    // Same order as for the extra info: store, clear the flag, then announce.
    model->historyData = *payload;
    historyPending = false;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleHistoryUpdated);
}

// ---- tickets and prizes

void RaffleCtrl::BuyTicket(const std::any& param) {
    const int* index = ParamAs<int>(param);
    if (index == nullptr) {
        LogUtil::LogWarning("[RaffleCtrl]BuyTicket without a shop index; ignored");
        return;
    }
    // Kept in a member because the handler of the buy answer looks the pack up by it again.
    buyIndex = *index;
    const std::optional<RaffleTicket> pack = PackAt(buyIndex);
    if (!pack) return;
    // Logged ahead of the balance test, so clicks by players who cannot pay are counted too. The
    // event's parameter is the pack's ticket count.
    ChannelMgr::Instance()->LogEventParam(kBuyEvent, std::to_string(pack->tickets));
    // A balance equal to the price is enough: for a price of 100, 100 diamonds send the request
    // and 99 open the tip.
    if (CommonHelper::Instance()->Diamonds() < pack->price) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string(kNotEnoughDiamonds)));
        return;
    }
    C2S_common_raffle_pool_buy_ticket message;
    message.data.emplace();
    // Carries the shop index, not an amount.
    message.data->price_type = buyIndex;
    Port<RaffleServerPort>::Get().Send(message);
}

void RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket(const BaseS2CJsonProto& base) {
    if (Refused(base)) return;
    // The shop is read afresh, so the pack may no longer be found. That costs only the banner; the
    // extra info is still requested below.
    if (const std::optional<RaffleTicket> pack = PackAt(buyIndex)) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTicketBannerUI, std::any(pack->tickets));
    } else {
        LogUtil::LogWarningFormat("[RaffleCtrl]bought pack {0} is not in the shop; no banner", buyIndex);
    }
    RequestExtraInfo();
}

void RaffleCtrl::GetFreeTicket(const std::any& param) {
    const bool* ad = ParamAs<bool>(param);
    C2S_common_raffle_pool_free_ticket message;
    message.data.emplace();
    // With no bool in the parameter, false is sent, which asks for the daily free ticket.
    message.data->ad = ad != nullptr && *ad;
    Port<RaffleServerPort>::Get().Send(message);
}

void RaffleCtrl::OnS2C_common_raffle_pool_free_ticket(const BaseS2CJsonProto& base) {
    if (Refused(base) || model == nullptr) return;
    // The banner's number is the model's own freeTicketCount, not a value from the answer.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTicketBannerUI, std::any(model->freeTicketCount));
    RequestExtraInfo();
}

void RaffleCtrl::ClaimReward(const std::any&) {
    C2S_get_common_raffle_reward message;
    message.data.emplace();
    Port<RaffleServerPort>::Get().Send(message);
}

void RaffleCtrl::OnS2C_get_common_raffle_reward(const BaseS2CJsonProto& base) {
    if (Refused(base) || model == nullptr) return;
    // Read from the extra info held before the refresh, so RequestExtraInfo has to stay last: its
    // answer replaces this credit.
    const std::int32_t credit = model->extraInfo ? model->extraInfo->credit : 0;
    if (credit > 0) {
        const double balance = CommonHelper::Instance()->Diamonds();
        // Here the current balance is the start of the count-up: 200 diamonds with a credit of 30
        // count from 200 to 230.
        CommonHelper::Instance()->ShowRewardTransition(RewardType::diamond, balance, balance + credit, nullptr);
    }
    RequestExtraInfo();
}

}  // namespace tovrane
