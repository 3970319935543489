/*
 * Keeps the player's card locale, the per-item exchange counts and the server's diamond cards up
 * to date from broadcast messages. The locale row is resolved on first use after OnInit and again
 * whenever the main scene is shown. Listen holds the general subscriptions for both adding and
 * removing, while the gift list has its own pair of methods and must be registered separately.
 */
#include "economy/exchange/Exchange_CommonModel.h"

#include <string>

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/ExchangeData_Common.h"
#include "economy/exchange/ExchangePort.h"
#include "economy/exchange/LoadedPreferences.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/TimerMgr.h"
#include "framework/message/WSNetDispatcher.h"
#include "net/protocol/ProtoRecords.h"
#include "platform/engine/Delegate.h"

namespace tovrane {

namespace {

// Exact, case-sensitive match; the first of duplicate rows wins, and null means no match.
const CardLocalVO* FindByCodename(const std::vector<CardLocalVO>& rows, std::string_view code) {
    for (const CardLocalVO& row : rows) {
        if (row.Codename == code) return &row;
    }
    return nullptr;
}

}  // namespace

// Tries the full code, then the part before the underscore, then the first row. "en_US" looks for
// "en_US" and then "en"; "@in" looks for "in" alone, as it has no underscore.
const CardLocalVO& Exchange_CommonModel::ResolveCardLocal(std::string_view languageCode) {
    const auto& rows = CardLocalVOModel::Instance()->GetVOList();
    if (rows.empty()) {
        LogUtil::LogError("[Exchange_CommonModel]CardLocal has no rows; the default row is used");
        return ExchangeCardUtil::DefaultCardLocal();
    }
    std::string_view code = languageCode;
    if (!code.empty() && code.front() == '@') code.remove_prefix(1);
    const CardLocalVO* row = FindByCodename(rows, code);
    const auto split = code.find('_');
    if (row == nullptr && split != std::string_view::npos) row = FindByCodename(rows, code.substr(0, split));
    if (row == nullptr) row = &rows.front();
    // Written as a negated comparison so that anything not greater than zero is turned away. A bad
    // Value gives the default row, not the next match.
    if (!(row->Value > 0)) {
        LogUtil::LogErrorFormat("[Exchange_CommonModel]CardLocal id {0} has Value {1}; the default row is used", row->id,
                                row->Value);
        return ExchangeCardUtil::DefaultCardLocal();
    }
    return *row;
}

const CardLocalVO& Exchange_CommonModel::GetCardLocal() {
    if (!resolved_) RefreshCardLocal();
    return cardLocal_;
}

// The row id is cast straight to the enum, so the ids in the CardLocal table must agree with the
// values of Country_Common.
Country_Common Exchange_CommonModel::country() { return static_cast<Country_Common>(GetCardLocal().id); }

void Exchange_CommonModel::RefreshCardLocal() {
    cardLocal_ = ResolveCardLocal(Port<ExchangePort>::Get().DeviceLanguage());
    resolved_ = true;
}

void Exchange_CommonModel::OnMainSceneShown(const std::any& /*param*/) { RefreshCardLocal(); }

void Exchange_CommonModel::OnSpecCoinExchangeFinished(const std::any& param) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The message
    // must carry an ExchangeRequest itself, as Exchange_CommonCtrl::Succeed sends it.
    const auto* request = std::any_cast<ExchangeRequest>(&param);
    if (request == nullptr || *request == nullptr) {
        LogUtil::LogError("[Exchange_CommonModel]SpecCoinExchangeFinished without a request");
        return;
    }
    if ((*request)->exchangeType != ExchangeType_Common::SpecCoin) return;
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) return;
    ++prefs->exchangeCountDic()[(*request)->item_id];
    // The count is changed in place inside the dictionary, so the change has to be reported
    // separately.
    prefs->MarkChanged_exchangeCountDic();
}

void Exchange_CommonModel::OnCashBalanceChanged(const std::any& /*param*/) { ExchangeCardUtil::RaiseHistoryMaxima(); }

void Exchange_CommonModel::OnCounterList(const BaseS2CJsonProto& /*message*/) {}

void Exchange_CommonModel::OnGiftsSwitchChanged(const std::any& /*param*/) {}

void Exchange_CommonModel::OnConfigParseEnd(const std::any& /*param*/) {
    // A second parse (a table update) keeps the one timer.
    if (timer_) return;
    Timer* timer = TimerMgr::Instance()->CreateTimer(kTimerName, TimerTimeType::Time);
    // timer_ stays empty on failure, so the next parse tries again.
    if (timer == nullptr) return;
    timer->AddLoopTimer(kTimerInterval, TimerTask::Callback::Bind<&Exchange_CommonModel::OnTimerTick>(this));
    timer_ = timer;
}

void Exchange_CommonModel::OnTimerTick(TimerTask& /*task*/) {}

void Exchange_CommonModel::OnInit() {
    // Makes the next GetCardLocal resolve afresh instead of returning a row from an earlier run.
    resolved_ = false;
    current_ = this;
}

void Exchange_CommonModel::OnDispose() {
    if (Timer* timer = timer_.Get()) {
        // The component goes at the end of the frame; its tick, bound to this model, goes now.
        timer->ClearAll();
        timer->Destroy();
    }
    timer_.Reset();
    if (current_ == this) current_ = nullptr;
}

// Run with either verb by AddListener and RemoveListener, so a subscription added here is also
// removed without a second list to maintain.
void Exchange_CommonModel::Listen(Subscriptions& on) {
    on.To<&Exchange_CommonModel::OnMainSceneShown>(*ctrlDispatcher, CtrlMsg::MainSceneShown, this);
    on.To<&Exchange_CommonModel::OnGiftsSwitchChanged>(*ctrlDispatcher, CtrlMsg::GiftsSwitchChanged, this);
    on.To<&Exchange_CommonModel::OnSpecCoinExchangeFinished>(*uiCtrlDispatcher, UICtrlMsg::SpecCoinExchangeFinished,
                                                             this);
    on.To<&Exchange_CommonModel::OnCashBalanceChanged>(*modelDispatcher, ModelMsg::CashBalanceChanged, this);
    on.To<&Exchange_CommonModel::OnConfigParseEnd>(AppDispatcher::Instance(), AppMsg::ConfigParseEnd, this);
    on.To<&Exchange_CommonModel::OnCounterList>(*wsNetDispatcher, "S2C_get_counter_list", this);
}

void Exchange_CommonModel::AddListener() {
    Subscriptions::Run(Subscriptions::Verb::Subscribe, [this](Subscriptions& on) { Listen(on); });
}

void Exchange_CommonModel::RemoveListener() {
    Subscriptions::Run(Subscriptions::Verb::Unsubscribe, [this](Subscriptions& on) { Listen(on); });
}

// ---- The server's diamond gift cards.

double Exchange_CommonModel::GetDiamondRate() const {
    // Only the first card sets the rate, so the order of the server's list matters: amount 1000
    // with credit 10 gives 100. No cards, or a credit of 0, gives 0 and avoids the division.
    if (diamondCards_.empty() || diamondCards_.front().credit == 0) return 0;
    return diamondCards_.front().amount / diamondCards_.front().credit;
}

void Exchange_CommonModel::OnGiftList(const BaseS2CJsonProto& message) {
    const auto* answer = dynamic_cast<const S2C_gift_list*>(&message);
    // A wrong type, an error or an empty list leaves the earlier cards in place; only a list with
    // groups replaces them.
    if (answer == nullptr || !answer->Err().empty() || !answer->data) return;
    if (answer->data->gift_list.empty()) return;
    diamondCards_.clear();
    for (const DiamondTypeCardData& group : answer->data->gift_list) {
        for (const GiftsData& gift : group.gifts) {
            // Flattens the groups into one list and copies the group's provider onto each card.
            // The values are positional, so their order must follow the card type's members.
            diamondCards_.push_back(
                {gift.id, gift.currency, gift.type, gift.credit, gift.amount, gift.expire, group.provider});
        }
    }
}

void Exchange_CommonModel::AddServerListener() {
    wsNetDispatcher->AddListener("S2C_gift_list",
                                 WSNetDispatcher::Listener::Bind<&Exchange_CommonModel::OnGiftList>(this));
}

void Exchange_CommonModel::RemoveServerListener() {
    // Must bind the same method and object as AddServerListener for the dispatcher to find the
    // entry.
    wsNetDispatcher->RemoveListener("S2C_gift_list",
                                    WSNetDispatcher::Listener::Bind<&Exchange_CommonModel::OnGiftList>(this));
}

}  // namespace tovrane
