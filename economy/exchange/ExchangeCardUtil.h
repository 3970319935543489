#pragma once
// The one utility every cash-out feature asks: the player's card-local row and country, local
// money and its texts, card types, costs and states, card missions, the reward rows of the random
// cash rewards of play, the watched-ad counters of cards, balance charges and the exchange clock.
//
// Money is whole cents (Money): the server's balances are taken to the nearest cent when read,
// rolled rewards when drawn, and card costs are rounded up to the cent, so every comparison,
// shortfall and text comes from the same cents. Local amounts (`Value` × dollars) are 64-bit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "economy/exchange/ExchangeCardTypes.h"
#include "economy/money/Money.h"
#include "economy/table/ExchangeTables.h"
#include "framework/time/DateTime.h"
#include "net/info/CounterData_Common.h"
#include "net/info/PlayerBalances.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane::engine {
struct Sprite;
struct Texture;
}  // namespace tovrane::engine

namespace tovrane {

class ExchangeCardUtil {
public:
    // ---- Card-local row and country.
    // The player's CardLocal row (never none: the built-in default row when the table cannot give one).
    static const CardLocalVO& GetCardLocal();
    // The row used when the table is empty or the chosen row's `Value` is not above 0.
    static const CardLocalVO& DefaultCardLocal();
    static Country_Common GetCountry();
    static bool IsCountry(Country_Common country) { return GetCountry() == country; }
    static bool IsDefaultCountry() { return IsCountry(Country_Common::Default); }
    static const std::string& GetCurrency() { return GetCardLocal().currency; }
    // The row's `CardType2` for slot 2, its `CardType` otherwise.
    static CardType_Common GetCardTypeOfSlot(int slot);

    // ---- Money.
    // `Value` × dollars truncated toward zero; with rounding, RoundOneDigit of it.
    static std::int64_t ToLocalInt(std::int64_t dollars, bool round);
    static double ToLocal(double dollars);
    // ToLocalInt back in dollars, rounded up to the cent.
    static Money ToRoundedUsd(std::int64_t dollars, bool round);
    // The first digit, raised by one when the second is 5 or more, at its place (1567 → 2000).
    static std::int64_t RoundOneDigit(std::int64_t n);
    // Fixed decimals, grouped, shortened by thousands into a suffix past `maxDigits` digits; the
    // Indonesian marks for that country.
    static std::string FormatNumber(double value, int decimals, int maxDigits);
    static std::string FormatLocalMoney(double dollars, bool round);
    static std::string FormatLocalMoney(Money dollars, bool round) { return FormatLocalMoney(dollars.dollars(), round); }
    static std::string FormatLocalAmount(double localAmount);
    static std::string FormatPayPalBalance() { return FormatLocalMoney(PayPalBalance(), false); }
    static std::string FormatAmazonBalance() { return FormatLocalMoney(AmazonBalance(), false); }

    // ---- Balances and cash-out.
    // The server-kept card balances (`SPEC_COIN` PP and AWS of the player info) to the nearest cent.
    static Money PayPalBalance();
    static Money AmazonBalance();
    // `gifts_switch` of the player info's `basic`.
    static bool IsCashOutOpen();
    // PayPal: the PayPal balance change by −amount; Amazon: the Amazon one; any other type: false.
    // False too when the change could not be handed to the server (the balance stays). `done`,
    // when given, hears the server's verdict on a charge that went.
    static bool DeductCash(Money amount, CardType_Common costType, PlayerBalances::ChargeDone done = {});
    static bool DeductDiamonds(std::int32_t count, PlayerBalances::ChargeDone done = {});

    // ---- Cards.
    static CardType_Common GetCardType(const ActivityCardVO* row);
    static CardType_Common GetCardType(const AmazonValueCardVO* row);
    // The card value in dollars after rounding in the local currency, up to the cent; 0 for none.
    static Money GetCardCost(const ActivityCardVO* row);
    static Money GetCardCost(const AmazonValueCardVO* row);
    static bool IsPayPalEnough(const ActivityCardVO* row) { return PayPalBalance() >= GetCardCost(row); }
    static bool IsAmazonEnough(const AmazonValueCardVO* row) { return AmazonBalance() >= GetCardCost(row); }
    // 1 "PP", 2 "PP_SUB", 3 "PP_ACT", 4 "PP_IAP", else the empty text.
    static std::string_view GetRedeemType(std::int32_t outputCardType);
    static std::string_view GetRedeemType(const ActivityCardVO* row);
    static std::string_view GetRedeemType(const AmazonValueCardVO* row);
    static bool IsVipCard(const ActivityCardVO* row);
    static bool AreMissionsDone(const ActivityCardVO* row);
    static bool CanExchangeByMissions(const ActivityCardVO* row);
    static CardState_Common GetCardState(const ActivityCardVO* row);
    static std::string_view GetCardKeyName(CardType_Common type, int slot);
    static CardType_Common GetCardTypeByProvider(std::string_view provider);
    static CounterType_Common GetCounterType(std::string_view text);

    // ---- Missions.
    static CardMissionType GetMissionType(const ActivityCardMissionVO& row);
    static std::int32_t GetMissionProgress(CardMissionType type);
    static std::int32_t GetMissionProgressOf(const ActivityCardMissionVO& row);
    static bool IsMissionDone(std::int32_t missionId);
    static std::string GetMissionTemplate(const ActivityCardMissionVO& row);
    static std::string GetMissionText(const ActivityCardMissionVO& row);
    static std::string ColorText(bool done, std::string_view text);

    // ---- Random cash rewards of play.
    // `historyMaxPayPal` and `historyMaxAmazon` raised to the balances when these are higher.
    static void RaiseHistoryMaxima();
    // Raises `historyMaxPayPal` to the balance first; then the first row whose band holds it, else
    // the last row (none for an empty table).
    static const PayPalCardVO* GetPayPalRewardRow();
    // A draw from the row's `BigQuota`, both ends possible, to the nearest cent.
    static Money RollPayPalReward();
    static std::tuple<Money, const PayPalCardVO*, std::string_view> RollPayPalRewardWithSource();
    static bool IsPayPalRewardVideo(const PayPalCardVO* row) { return row != nullptr && row->isVideo; }
    static const AmazonCardVO* GetAmazonRewardRow();
    static Money RollAmazonReward();

    // ---- Watched-ad counters of cards.
    static std::int32_t GetAdCount();
    static std::int32_t AllocAdCountKey();
    static void ResetAdCount(std::int32_t key);
    static std::int32_t GetAdCountSince(std::int32_t key);

    // ---- Exchange clock.
    static std::int64_t NowSeconds();
    static DateTime NowDateTime();
    // Whole total hours (not capped at 24), minutes and seconds: "25:01:01".
    static std::string FormatDuration(std::int64_t seconds);

    // ---- Other.
    // The first four characters (not bytes) before the first "@", "***@", then what follows it up
    // to a second "@"; a text without "@" unchanged.
    static std::string MaskEmail(std::string_view text);
    // The `id` of each entry of `INVITE` in `REDEEM_INVITEs` of the player info's `basic`, in
    // order; an entry without a whole-number id is skipped.
    static std::vector<std::int32_t> GetInviteIds();
    // Invite cards whose exchange was confirmed in this run, before any server answer; kept for
    // the process.
    static std::vector<std::int32_t>& ClaimedInviteIds();
    static void OpenGiftCardExchange();
    static void OpenAmazonExchange();
    static void OpenOrderRecords();
    // A full-screen dimming graph "UIMask" centred on the UI root: 5000 × 5000, no line, the colour.
    static std::shared_ptr<ui::GGraph> CreateMask(ui::Color color);
    // The main game's PayPal reward fly for an amount above 0 (`done` when it lands); for any
    // other amount nothing, and `done` is not called.
    static void ShowPayPalRewardAnim(const std::function<void()>& done, Money amount);

    // ---- Card images.
    // Read from the packaged resources at the first look-up of a kind and card type and kept for
    // the run; a picture that cannot be read is none, logged once and not tried again. Each image
    // is named by its resource path, which is how the drawers find its pixels.
    enum class ImageKind { CountryIcon, LongCard, SmallCardIcon, CardBackground, CardNameLogo, VerticalCard };
    static std::string CardImagePath(ImageKind kind, CardType_Common type);
    static std::shared_ptr<engine::Texture> GetCardTexture(ImageKind kind, CardType_Common type);
    // A sprite over the whole texture, 100 pixels to the unit.
    static std::shared_ptr<engine::Sprite> GetCardSprite(ImageKind kind, CardType_Common type);
    // The texture wrapped for a loader, at its size in pixels.
    static std::shared_ptr<ui::UITexture> GetCardUITexture(ImageKind kind, CardType_Common type);
    // The same for the card type of a slot (GetCardTypeOfSlot); the country icon, long card and
    // small card icon are the kinds looked up this way.
    static std::shared_ptr<engine::Texture> GetSlotTexture(ImageKind kind, int slot) {
        return GetCardTexture(kind, GetCardTypeOfSlot(slot));
    }
    static std::shared_ptr<engine::Sprite> GetSlotSprite(ImageKind kind, int slot) {
        return GetCardSprite(kind, GetCardTypeOfSlot(slot));
    }
    static std::shared_ptr<ui::UITexture> GetSlotUITexture(ImageKind kind, int slot) {
        return GetCardUITexture(kind, GetCardTypeOfSlot(slot));
    }
};

}  // namespace tovrane
