#pragma once
// The one pipeline every cash-out ends in. A feature fills an ExchangeData_Common and calls
// Exchange; the account-entry step collects the account and hands the request back through
// SendExchange (redeemed by the game server) or CompleteLocalExchange (finished on the client).
// After the server's answer the rest of the cost is charged; then the entry step closes, the
// success window opens (or `endCallback` runs) and the finished message of the type goes out.
//
// The pipeline alone reads the redeem answers, and a request is in flight from its send until its
// answer or a definite failure (a send that could not go, a wait the session dropped, a charge the
// balance front refused): the entry step does not send it again meanwhile, and each request's
// `exchangeCallback` runs once per attempt. A charge that is not accepted fails the exchange.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/exchange/ExchangeCardTypes.h"
#include "economy/exchange/ExchangeData_Common.h"
#include "framework/message/JsonProto.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class Exchange_CommonModel;

class Exchange_CommonCtrl : public BaseCtrl {
public:
    // The started controller, for direct calls; none otherwise.
    static Exchange_CommonCtrl* Instance() { return instance_; }

    // The tip of a redeem that could not reach the server, or whose wait the session dropped.
    static constexpr const char* kSendFailedTip = "Network error, please try again later";

    void Exchange(const ExchangeRequest& request);
    void SendExchange(const ExchangeRequest& request);
    void SendPPRedeem(const ExchangeRequest& request);
    void SendGiftRedeem(const ExchangeRequest& request);
    void SendInviteRedeem(const ExchangeRequest& request);
    void CompleteLocalExchange(const ExchangeRequest& request);
    // Whether the request waits for an answer, a charge or its local completion.
    bool IsInFlight(const ExchangeRequest& request) const;
    // Marks a local request in flight while its completion waits.
    void HoldLocal(const ExchangeRequest& request);

    std::vector<CardConditionData> GetCardConditions(std::int32_t cardId) const;
    CardState_Common GetCardState(std::int32_t cardId) const;
    float GetCardDenomination(std::int32_t cardId) const;
    bool IsVipActive() const;
    std::int32_t GetOfflineDays() const { return offlineDays_; }
    void RequestPayPalCardExchange(std::int32_t cardId, std::function<void(bool, const std::string&)> callback);

    // ⌊now / 86400⌋ − ⌊last / 86400⌋ − 1 in whole seconds; 0 without a stamp, and never below 0
    // (a stamp of today, or one from a clock set back).
    static std::int32_t OfflineDaysBetween(std::int64_t now, std::int64_t lastOnline);
    void OnMainSceneShown(const std::any& param);
    // A redeem answer of any type: one that no request waits for is logged and dropped.
    void OnRedeemAnswer(const BaseS2CJsonProto& message);

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    // The answer of a redeem sent for `request` under the message id `id`.
    void OnAnswer(const ExchangeRequest& request, const BaseS2CJsonProto* answer);
    void Send(const ExchangeRequest& request, BaseC2SJsonProto& message);
    // Charges the rest after a server redeem (`local`: the full cost of a local completion), then
    // finishes; false once the charge is refused.
    void ChargeThenFinish(const ExchangeRequest& request, bool local);
    void Succeed(const ExchangeRequest& request);
    void Fail(const ExchangeRequest& request, bool tip);
    void Release(const ExchangeRequest& request);

    std::int32_t offlineDays_ = 0;
    std::vector<ExchangeRequest> inFlight_;
    // Message ids whose answers the pipeline took, so a late copy on the dispatcher is not logged.
    std::vector<std::int64_t> takenIds_;
    static inline Exchange_CommonCtrl* instance_ = nullptr;
};

}  // namespace tovrane
