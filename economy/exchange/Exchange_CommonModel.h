#pragma once
// What the whole exchange area shares: the player's CardLocal row and the country it names, the
// count of finished special-coin exchanges per item, and the highest PayPal and Amazon balances
// ever seen (both in the preferences record).
//
// The row is resolved from the device language at first use and again whenever the main scene is
// shown: one leading "@" dropped, then the first row whose `Codename` is the whole code, then the
// first whose `Codename` is the language part, then the first row. An empty table, or a chosen
// row whose `Value` is not above 0, gives the built-in default row with an error line, so no
// amount is ever divided by zero.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/exchange/ExchangeCardTypes.h"
#include "economy/table/ExchangeTables.h"
#include "framework/message/JsonProto.h"
#include "services/module/BaseModel.h"

namespace tovrane {

// One diamond gift card the server offers: a gift entry of its gift list and its provider.
struct DiamondCardData {
    std::int32_t id = 0;
    std::string currency;
    std::string type;
    std::int32_t credit = 0;
    double amount = 0;
    std::int32_t expire = 0;
    std::string provider;
};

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

protected:
    void OnInit() override;
    void OnReset() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    // Held by value: the table's rows move when it is parsed again.
    CardLocalVO cardLocal_;
    bool resolved_ = false;
    static inline Exchange_CommonModel* current_ = nullptr;

    // ---- The server's diamond gift cards.
public:
    const std::vector<DiamondCardData>& diamondCards() const { return diamondCards_; }
    // `amount` / `credit` of the first diamond card; 0 without one (or with a price of 0).
    double GetDiamondRate() const;
    // An answer with an error, or an empty list, leaves the cards as they were.
    void OnGiftList(const BaseS2CJsonProto& message);

private:
    void AddServerListener() override;
    void RemoveServerListener() override;
    std::vector<DiamondCardData> diamondCards_;
};

}  // namespace tovrane
