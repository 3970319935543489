/*
 * Drives a cash-out request from the account-entry window to its end. SendExchange picks a sender
 * by exchangeType; the three senders fill their message and meet in Send, which marks the request
 * in flight and waits on the RPC task. That task, not the dispatcher, delivers the answer. An
 * accepted answer and a local completion both go to ChargeThenFinish, and attempts finish in
 * Succeed or Fail, which release the request first. The shared state is inFlight_, matched by
 * pointer, and takenIds_, which lets OnRedeemAnswer tell an answer already handled from a stray
 * one.
 */
#include "economy/exchange/Exchange_CommonCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/ExchangePort.h"
#include "economy/exchange/LoadedPreferences.h"
#include "economy/exchange/RedeemSessionPort.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/Subscriptions.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/protocol/ProtoRecords.h"
#include "net/verify/VerifyCodeUICtrl.h"
#include "services/app/AppFacade.h"

namespace tovrane {

namespace {

constexpr std::size_t kTakenIdsKept = 32;

// The type's error log text.
const char* FailureText(ExchangeType_Common type) {
    switch (type) {
        case ExchangeType_Common::SpecCoin: return "特殊货币兑换失败 :";
        case ExchangeType_Common::Gift: return "钻石兑换失败 :";
        case ExchangeType_Common::Invite: return "邀请兑换失败 :";
    }
    return "";
}

// The name of the card balance a request spends: Amazon's, else PayPal's.
const char* BalanceName(CardType_Common costType) { return costType == CardType_Common::Amazon ? "AWS" : "PP"; }

// An account for a log line: an address masked as one, a phone number (Indonesia) all but its end.
std::string MaskedAccount(const std::string& account) {
    if (account.find('@') != std::string::npos) return ExchangeCardUtil::MaskEmail(account);
    return VerifyCodeUICtrl::MaskPhone(account);
}

// Only these two balances are charged as cash on the client. BalanceName is looser: it turns every
// type but Amazon into "PP", so it can't be used to decide whether to charge.
bool ChargesCash(CardType_Common costType) {
    return costType == CardType_Common::PayPal || costType == CardType_Common::Amazon;
}

}  // namespace

void Exchange_CommonCtrl::OnInit() { instance_ = this; }

void Exchange_CommonCtrl::OnDispose() {
    // Cleared only while it still points here, so disposing an older controller does not unset a
    // newer one.
    if (instance_ == this) instance_ = nullptr;
    inFlight_.clear();
    takenIds_.clear();
}

void Exchange_CommonCtrl::Listen(Subscriptions& on) {
    on.To<&Exchange_CommonCtrl::OnMainSceneShown>(*ctrlDispatcher, CtrlMsg::MainSceneShown, this);
    // These three subscriptions finish no request, since Send's task does that. They only sort the
    // dispatcher's copy of an answer into already taken or unexpected.
    on.To<&Exchange_CommonCtrl::OnRedeemAnswer>(*wsNetDispatcher, "S2C_redeem_spec_coin", this);
    on.To<&Exchange_CommonCtrl::OnRedeemAnswer>(*wsNetDispatcher, "S2C_redeem", this);
    on.To<&Exchange_CommonCtrl::OnRedeemAnswer>(*wsNetDispatcher, "S2C_redeem_invite", this);
}

void Exchange_CommonCtrl::Exchange(const ExchangeRequest& request) {
    if (!request) return;
    // Nothing is in flight yet: the request is only handed to the entry window, wrapped as an
    // ExchangeRequest, so receivers must any_cast to exactly that shared pointer type.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenExchangeEmail, std::any(request));
}

void Exchange_CommonCtrl::SendExchange(const ExchangeRequest& request) {
    if (!request) return;
    switch (request->exchangeType) {
        case ExchangeType_Common::SpecCoin: SendPPRedeem(request); break;
        case ExchangeType_Common::Gift: SendGiftRedeem(request); break;
        case ExchangeType_Common::Invite: SendInviteRedeem(request); break;
    }
}

void Exchange_CommonCtrl::SendPPRedeem(const ExchangeRequest& request) {
    if (!request) return;
    C2S_redeem_spec_coin message;
    auto& data = message.data.emplace();
    data.amount = static_cast<float>(request->amount.dollars());
    data.redeem_email = request->email;
    data.mobile = Port<RedeemSessionPort>::Get().Mobile();
    data.type = BalanceName(request->costType);
    data.redeem_type = request->redeem_type;
    data.item_id = request->item_id;
    data.limit_cnt = 99999;
    data.country = "US";
    Send(request, message);
}

void Exchange_CommonCtrl::SendGiftRedeem(const ExchangeRequest& request) {
    if (!request) return;
    C2S_redeem message;
    auto& data = message.data.emplace();
    data.id = request->item_id;
    data.redeem_email = request->email;
    data.mobile = Port<RedeemSessionPort>::Get().Mobile();
    Send(request, message);
}

void Exchange_CommonCtrl::SendInviteRedeem(const ExchangeRequest& request) {
    if (!request) return;
    C2S_redeem_invite message;
    auto& data = message.data.emplace();
    data.id = request->item_id;
    data.redeem_email = request->email;
    Send(request, message);
}

// Compares shared pointers, not contents: two requests for the same item with equal fields count
// as different, and a null request is never in flight.
bool Exchange_CommonCtrl::IsInFlight(const ExchangeRequest& request) const {
    return request && std::find(inFlight_.begin(), inFlight_.end(), request) != inFlight_.end();
}

void Exchange_CommonCtrl::HoldLocal(const ExchangeRequest& request) {
    // The check keeps one entry per request, so CompleteLocalExchange may hold a request again
    // that the entry step already held.
    if (request && !IsInFlight(request)) inFlight_.push_back(request);
}

// Does nothing when the request is not listed. Pass a reference to a pointer held elsewhere, never
// to an element of inFlight_, because the erase moves elements while it still compares against it.
void Exchange_CommonCtrl::Release(const ExchangeRequest& request) { std::erase(inFlight_, request); }

void Exchange_CommonCtrl::Send(const ExchangeRequest& request, BaseC2SJsonProto& message) {
    if (IsInFlight(request)) {
        LogUtil::LogWarningFormat("[Exchange_CommonCtrl]{0} for item {1} is already waiting; not sent again",
                                  message.type, request->item_id);
        return;
    }
    LogUtil::LogFormat("[Exchange_CommonCtrl]{0} item {1} to {2}", message.type, request->item_id,
                       MaskedAccount(request->email));
    // Marked before the send, so that a task that fails at once finds an entry to release; marked
    // afterwards, the request would stay in flight and block every later attempt.
    inFlight_.push_back(request);
    RpcTaskPtr task = Port<RedeemSessionPort>::Get().SendRpcTask(message);
    // A send that yields no task is turned into a cancelled one, so it takes the same failure path
    // as a lost reply and the caller still gets its callback.
    if (!task) task = RpcTask::MakeCancelled();
    // The lambda holds its own shared pointer, which keeps the request alive while the server is
    // silent, even if the feature has dropped it.
    task->Then([this, request](const RpcTask& done) {
        // An answer after the controller was disposed finds no pipeline to finish.
        if (instance_ != this) return;
        if (done.GetStatus() == RpcTask::Status::Completed && done.GetReply()) {
            // Noted before the answer is judged, so a refused redeem is recognised on the
            // dispatcher just like an accepted one. The list is bounded: the 33rd id pushes out
            // the oldest.
            takenIds_.push_back(done.GetReply()->id);
            if (takenIds_.size() > kTakenIdsKept) takenIds_.erase(takenIds_.begin());
            OnAnswer(request, done.GetReply().get());
            return;
        }
        // Never answered: the player hears it now rather than after the waiting window's time-out.
        LogUtil::LogErrorFormat("[Exchange_CommonCtrl]{0}{1}", FailureText(request->exchangeType),
                                done.GetError().empty() ? std::string("not sent") : done.GetError());
        Fail(request, true);
    });
}

void Exchange_CommonCtrl::OnRedeemAnswer(const BaseS2CJsonProto& message) {
    auto taken = std::find(takenIds_.begin(), takenIds_.end(), message.id);
    // An id of 0 never counts as taken. A match is used up, so a second dispatcher copy with the
    // same id would be logged.
    if (message.id != 0 && taken != takenIds_.end()) {
        takenIds_.erase(taken);
        return;
    }
    LogUtil::LogWarningFormat("[Exchange_CommonCtrl]{0} (id {1}) answers no waiting request; ignored", message.type,
                              message.id);
}

void Exchange_CommonCtrl::OnAnswer(const ExchangeRequest& request, const BaseS2CJsonProto* answer) {
    if (!request || answer == nullptr) {
        Release(request);
        return;
    }
    // The server's refusal comes before any charge, so nothing is deducted here. It is logged
    // without the network tip, and the request's callback hears false.
    if (!answer->Err().empty()) {
        LogUtil::LogErrorFormat("[Exchange_CommonCtrl]{0}{1}", FailureText(request->exchangeType), answer->Err());
        Fail(request, false);
        return;
    }
    ChargeThenFinish(request, false);
}

void Exchange_CommonCtrl::CompleteLocalExchange(const ExchangeRequest& request) {
    if (!request) return;
    HoldLocal(request);
    ChargeThenFinish(request, true);
}

// Decides what the client itself still has to deduct, then ends in Succeed or Fail. With cost
// 12.00 and amount 10.00, a local completion deducts 12.00, while a server redeem deducts only the
// 2.00 above the amount.
void Exchange_CommonCtrl::ChargeThenFinish(const ExchangeRequest& request, bool local) {
    // Captures the request by value because the balance side may give its verdict after this
    // method has returned. The request stays in flight until then.
    auto verdict = [this, request](bool accepted) {
        if (accepted) {
            Succeed(request);
            return;
        }
        LogUtil::LogErrorFormat("[Exchange_CommonCtrl]{0}the charge was not accepted",
                                FailureText(request->exchangeType));
        Fail(request, false);
    };
    if (local) {
        // The full cost, of a cash balance only.
        if (!ChargesCash(request->costType) || request->cost <= Money{}) return Succeed(request);
        // A false return is turned into a refusal here, so the deduct call must not also run the
        // verdict in that case, or Fail and the request's callback would run twice.
        if (!ExchangeCardUtil::DeductCash(request->cost, request->costType, verdict)) verdict(false);
        return;
    }
    const Money rest = request->cost - request->amount;
    // When the cost does not exceed the amount, as in RequestPayPalCardExchange where both are
    // equal, the client deducts nothing after the server's answer.
    if (rest <= Money{}) return Succeed(request);
    switch (request->exchangeType) {
        case ExchangeType_Common::SpecCoin:
            if (!ChargesCash(request->costType)) return Succeed(request);
            if (!ExchangeCardUtil::DeductCash(rest, request->costType, verdict)) verdict(false);
            return;
        case ExchangeType_Common::Gift: {
            // Whole diamonds, truncated toward zero.
            const auto diamonds = static_cast<std::int32_t>(rest.cents() / 100);
            if (diamonds <= 0) return Succeed(request);
            if (!ExchangeCardUtil::DeductDiamonds(diamonds, verdict)) verdict(false);
            return;
        }
        // An invite redeem is never charged here, even when its cost is above its amount.
        case ExchangeType_Common::Invite: return Succeed(request);
    }
}

void Exchange_CommonCtrl::Succeed(const ExchangeRequest& request) {
    // Released before the callback, so code that runs from it already sees the request as free and
    // may send it again.
    Release(request);
    AppFacade::CloseGameLoading();
    if (request->exchangeCallback) request->exchangeCallback(true, request->email);
    auto& ui = UICtrlDispatcher::Instance();
    ui.Dispatch(UICtrlMsg::CloseExchangeEmail);
    // The two are exclusive: with the success window on, endCallback is not run here, and the
    // request travels with the message instead.
    if (request->isOpenSuccessUI) {
        ui.Dispatch(UICtrlMsg::OpenExchangeSuccess, std::any(request));
    } else if (request->endCallback) {
        request->endCallback();
    }
    // Switching the event off also skips the listeners' bookkeeping, such as the per-item count
    // that Exchange_CommonModel raises for SpecCoin.
    if (!request->isDispatchFinishEvt) return;
    switch (request->exchangeType) {
        case ExchangeType_Common::SpecCoin: ui.Dispatch(UICtrlMsg::SpecCoinExchangeFinished, std::any(request)); break;
        case ExchangeType_Common::Gift: ui.Dispatch(UICtrlMsg::GiftExchangeFinished, std::any(request)); break;
        case ExchangeType_Common::Invite: ui.Dispatch(UICtrlMsg::InviteExchangeFinished, std::any(request)); break;
    }
}

void Exchange_CommonCtrl::Fail(const ExchangeRequest& request, bool tip) {
    Release(request);
    AppFacade::CloseGameLoading();
    if (tip) UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTip, std::any(std::string(kSendFailedTip)));
    if (request->exchangeCallback) request->exchangeCallback(false, request->email);
}

// Follows the order of the card's MissionIDArray. An unknown card gives an empty list, and skipped
// missions make the list shorter, so an index here need not match one in the array.
std::vector<CardConditionData> Exchange_CommonCtrl::GetCardConditions(std::int32_t cardId) const {
    std::vector<CardConditionData> conditions;
    const ActivityCardVO* card = ActivityCardVOModel::Instance()->GetVO(cardId);
    if (card == nullptr) return conditions;
    const auto& missions = ActivityCardMissionVOModel::Instance()->GetVOList();
    for (const std::int32_t missionId : card->MissionIDArray) {
        // A mission id the table lacks is skipped without a lookup error.
        const auto found = std::find_if(missions.begin(), missions.end(),
                                        [missionId](const ActivityCardMissionVO& m) { return m.id == missionId; });
        if (found == missions.end()) continue;
        const ActivityCardMissionVO* mission = &*found;
        conditions.push_back({ExchangeCardUtil::GetMissionProgressOf(*mission), mission->AchieveCondition,
                              ExchangeCardUtil::GetMissionType(*mission), ExchangeCardUtil::GetMissionText(*mission)});
    }
    return conditions;
}

CardState_Common Exchange_CommonCtrl::GetCardState(std::int32_t cardId) const {
    const ActivityCardVO* card = ActivityCardVOModel::Instance()->GetVO(cardId);
    return card == nullptr ? CardState_Common::Condition_Invalid : ExchangeCardUtil::GetCardState(card);
}

float Exchange_CommonCtrl::GetCardDenomination(std::int32_t cardId) const {
    const ActivityCardVO* card = ActivityCardVOModel::Instance()->GetVO(cardId);
    return card == nullptr ? 0.0f : static_cast<float>(card->CardDenomination);
}

bool Exchange_CommonCtrl::IsVipActive() const { return Port<ExchangePort>::Get().IsVipActive(); }

void Exchange_CommonCtrl::RequestPayPalCardExchange(std::int32_t cardId,
                                                    std::function<void(bool, const std::string&)> callback) {
    const ActivityCardVO* card = ActivityCardVOModel::Instance()->GetVO(cardId);
    // An unknown card ends here: no window opens and the callback is not run.
    if (card == nullptr) return;
    auto request = std::make_shared<ExchangeData_Common>();
    request->item_id = cardId;
    // Widened before the multiplication so that it is done in 64 bits; a denomination of 5 becomes
    // 500 cents. exchangeType keeps its SpecCoin default, so SendExchange takes this request to
    // SendPPRedeem.
    request->amount = Money::FromCents(static_cast<std::int64_t>(card->CardDenomination) * 100);
    request->cost = request->amount;
    request->cardType = CardType_Common::PayPal;
    request->costType = CardType_Common::PayPal;
    request->exchangeCallback = std::move(callback);
    Exchange(request);
}

std::int32_t Exchange_CommonCtrl::OfflineDaysBetween(std::int64_t now, std::int64_t lastOnline) {
    if (lastOnline <= 0) return 0;
    constexpr std::int64_t kDay = 86400;
    // Counts the whole days strictly between two day numbers. With now 864000 (day 10) and a stamp
    // of 691199 (day 7) the result is 10 - 7 - 1 = 2; a stamp of yesterday gives 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, now / kDay - lastOnline / kDay - 1));
}

void Exchange_CommonCtrl::OnMainSceneShown(const std::any& /*param*/) {
    PreferencesMgr* prefs = LoadedPreferences();
    // Without loaded preferences the stamp is taken as 0, which OfflineDaysBetween answers with 0
    // days.
    offlineDays_ = OfflineDaysBetween(ExchangeCardUtil::NowSeconds(), prefs ? prefs->lastOnline_timestamp() : 0);
}

}  // namespace tovrane
