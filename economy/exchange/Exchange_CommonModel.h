#pragma once
// What the whole exchange area shares: the player's CardLocal row and the country it names, the
// count of finished special-coin exchanges per item, the highest PayPal and Amazon balances ever
// seen (both in the preferences record), and the diamond gift cards the server offers.
//
// The row is resolved from the device language at first use and again whenever the main scene is
// shown: one leading "@" dropped, then the first row whose `Codename` is the whole code, then the
// first whose `Codename` is the language part, then the first row. An empty table, or a chosen
// row whose `Value` is not above 0, gives the built-in default row with an error line, so no
// amount is ever divided by zero.
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/exchange/DiamondCardData.h"
#include "economy/exchange/ExchangeCardTypes.h"
#include "economy/table/ExchangeTables.h"
#include "framework/message/JsonProto.h"
#include "framework/message/Subscriptions.h"
#include "net/info/CounterData_Common.h"
#include "platform/engine/Object.h"
#include "services/module/BaseModel.h"

namespace tovrane {

class Timer;
class TimerTask;

class Exchange_CommonModel : public BaseModel {
public:
    // The live model, between its init and its dispose.
    static Exchange_CommonModel* Current() { return current_; }

    const CardLocalVO& GetCardLocal();
    Country_Common country();
    // Clears the held row and chooses it again from the device language.
    void RefreshCardLocal();

    // The row the table gives for a device language code (see above).
    static const CardLocalVO& ResolveCardLocal(std::string_view languageCode);

    void OnMainSceneShown(const std::any& param);
    // A finished special-coin exchange: its item's count rises by one.
    void OnSpecCoinExchangeFinished(const std::any& param);
    // The cash maxima follow the balances up.
    void OnCashBalanceChanged(const std::any& param);

    // The diamond gift cards, in the order of the server's gift list.
    const std::vector<DiamondCardData>& diamondCards() const { return diamondCards_; }
    void SetDiamondCards(std::vector<DiamondCardData> cards) { diamondCards_ = std::move(cards); }

    // ---- Counters. The server's counter list is heard and the gift switch followed, but no
    // feature counts with them yet: the two maps stay empty and the minute timer's tick is empty.
    using CounterMap = std::map<CounterType_Common, CounterData_Common>;
    using CounterMaps = std::array<std::map<std::int32_t, CounterMap>, 2>;
    static constexpr const char* kTimerName = "Exchange_CommonModel";
    static constexpr float kTimerInterval = 60.0f;
    const CounterMaps& counterMaps() const { return counterMaps_; }
    // The minute timer, made once the configuration tables are parsed; none before and after.
    Timer* timer() const { return timer_.Get(); }
    void OnCounterList(const BaseS2CJsonProto& message);
    void OnGiftsSwitchChanged(const std::any& param);
    void OnConfigParseEnd(const std::any& param);
    void OnTimerTick(TimerTask& task);

protected:
    void OnInit() override;
    void OnReset() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void Listen(Subscriptions& on);

    // Held by value: the table's rows move when it is parsed again.
    CardLocalVO cardLocal_;
    bool resolved_ = false;
    std::vector<DiamondCardData> diamondCards_;
    CounterMaps counterMaps_;
    engine::Handle<Timer> timer_;
    static inline Exchange_CommonModel* current_ = nullptr;

    // ---- The server's diamond gift cards.
public:
    // `amount` / `credit` of the first diamond card; 0 without one (or with a price of 0).
    double GetDiamondRate() const;
    // An answer with an error, or an empty list, leaves the cards as they were.
    void OnGiftList(const BaseS2CJsonProto& message);

private:
    void AddServerListener() override;
    void RemoveServerListener() override;
};

}  // namespace tovrane
