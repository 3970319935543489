/*
 * Turns the player info, the preferences and the country row into the amounts, card states and
 * texts that the cash-out features show. Nearly every money figure passes through GetCardLocal: a
 * dollar value is multiplied by the row's `Value`, rounded in local units and, for card costs,
 * divided back into dollars. GetCardState then combines the cash-out switch, the PayPal balance
 * and the mission progress. The random rewards pick a table row by the highest balance ever
 * stored, so that maximum is raised before each look-up. Most methods keep no state; the
 * exceptions are the image cache, the claimed invite ids and the counters written to the
 * preferences. Missing player info or preferences mostly read as zero, closed or empty.
 */
#include "economy/exchange/ExchangeCardUtil.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "economy/exchange/ExchangePort.h"
#include "economy/exchange/LoadedPreferences.h"
#include "economy/exchange/Exchange_CommonModel.h"
#include "economy/money/MoneyText.h"
#include "economy/table/ExchangeCommonVOStatic.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "net/prefs/PreferencesMgr.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/image/ImageDecoder.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UITexture.h"
#include "services/langue/LangueCtrl.h"

namespace tovrane {

namespace {

// Kept as a plain number because the tables store `CardType` as an integer, and it is compared
// with that column directly.
constexpr std::int32_t kVipCardType = static_cast<std::int32_t>(CardType_Common::PayPalGold);

// Gives null as soon as one link of the chain is missing. The pointer is borrowed from the player
// info, so callers take the number out of it at once and do not keep it.
const SPEC_COIN_Basic* HeldCardBalances() {
    const InfoModel* info = InfoModel::Current();
    const Basic* basic = info != nullptr ? info->GetBasic() : nullptr;
    return basic != nullptr ? basic->SPEC_COIN.get() : nullptr;
}

// The source row named by every balance change of an exchange.
const BaseVO* ChargeSourceRow() {
    // The key is tested before the look-up; without the row the balance calls are handed null as
    // their source.
    ExchangeCommonVOModel* table = ExchangeCommonVOModel::Instance();
    if (!table->HasStaticKey(ExchangeCommonVOStaticKey::InviteRewardPPCash)) return nullptr;
    return table->GetVOByStaticKey(ExchangeCommonVOStaticKey::InviteRewardPPCash);
}

// A range of one value draws exactly that value, and entries after the second are ignored. An
// empty range gives zero money.
Money Roll(const std::vector<float>& range) {
    if (range.empty()) return Money{};
    const float low = range.front();
    const float high = range.size() >= 2 ? range[1] : low;
    return Money::FromDollars(engine::Random::Range(low, high));
}

// The first row whose band [previous bound, own bound) holds `history`, else the last row.
template <class VO>
const VO* RowOfBand(const std::vector<VO>& rows, float VO::*bound, float history) {
    // The bounds must rise from row to row, since each one is also the start of the next band.
    // With bounds 10 and 20, a history of 10 fails the first row (10 < 10 is false) and takes the
    // second; 25 fits neither and falls to the last row. The pointer leads into `rows`, so it
    // lives only as long as that list.
    if (rows.empty()) return nullptr;
    float low = 0;
    for (const VO& row : rows) {
        if (low <= history && history < row.*bound) return &row;
        low = row.*bound;
    }
    return &rows.back();
}

// Raises the stored maximum to the balance; answers the maximum.
float RaisedHistory(Money balance, bool amazon) {
    // Without preferences the balance itself serves as the maximum and nothing is stored.
    // Otherwise a write happens only on a rise, so spending never lowers the stored value here.
    const auto now = static_cast<float>(balance.dollars());
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) return now;
    const float held = amazon ? prefs->historyMaxAmazon() : prefs->historyMaxPayPal();
    if (!(now > held)) return held;
    if (amazon) {
        prefs->historyMaxAmazon(now);
    } else {
        prefs->historyMaxPayPal(now);
    }
    return now;
}

// Translation keys, to be used letter for letter. A type without one, such as PlayerLevel, gives
// the empty text, which tells GetMissionTemplate to use the row's own description.
std::string_view MissionKey(CardMissionType type) {
    switch (type) {
        case CardMissionType::ContinuousLoginDays: return "ContinuousLogin";
        case CardMissionType::AdCount: return "Use Function";
        case CardMissionType::VIP: return "Become_a_VIP";
        case CardMissionType::VIPDay: return "Use_VIP_function";
        default: return {};
    }
}

// Covers the same types as MissionKey, and the two switches have to stay in step. The `{N}` mark
// must survive in each text because GetMissionText puts the progress there.
std::string_view MissionDefault(CardMissionType type) {
    switch (type) {
        case CardMissionType::ContinuousLoginDays:
            return "Continuous login  [color=#FFF25E][size=25]{N}[/size][/color]  days";
        case CardMissionType::AdCount: return "Receive  [color=#FFF25E][size=25]{N}[/size][/color]  video rewards";
        case CardMissionType::VIP: return "Become a VIP [color=#FFF25E][size=25]{N}[/size][/color]";
        case CardMissionType::VIPDay:
            return "Use VIP function for [color=#FFF25E][size=25]{N}[/size][/color] consecutive days";
        default: return {};
    }
}

// Reads the character's byte count from the high bits of its first byte: 0xC3 >> 5 is 6, so 2
// bytes; 0xE4 >> 4 is 0xE, so 3. The result is at least 1, which keeps the loop in MaskEmail
// moving forward on malformed text.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}

// The gate for the three Open methods: with cash-out closed the message is not sent and the caller
// gets no sign of it.
void OpenWhenCashOutOpen(UICtrlMsgId id) {
    if (ExchangeCardUtil::IsCashOutOpen()) UICtrlDispatcher::Instance().Dispatch(id);
}

constexpr float kMaskSize = 5000.0f;
// Must equal the number of ImageKind members. A kind added to the enum without raising this gets
// null from Cached, because its index is out of range.
constexpr std::size_t kImageKinds = 6;

// Per image kind, by card type: what the first look-up gave, none included.
struct CardImages {
    // The outer index is the ImageKind cast to a number, so the order of that enum decides the
    // slot.
    template <class T>
    using ByType = std::array<std::map<CardType_Common, std::shared_ptr<T>>, kImageKinds>;
    // The other two caches are built on this one: a sprite or a UI texture is made from the
    // texture found here.
    ByType<engine::Texture> textures;
    ByType<engine::Sprite> sprites;
    ByType<ui::UITexture> uiTextures;
};

// Kept for the run; a restart (and a test's fresh engine) starts them empty.
CardImages& Images() {
    // The reset hook is registered on the first call and assigns a fresh value in place, so
    // references to `images` stay valid. Images already handed out live on through their shared
    // pointers; only the cache lets go of them.
    static CardImages images;
    static const engine::RegisterReset reset("ExchangeCardUtil.CardImages", [] { images = CardImages{}; });
    return images;
}

// Shared look-up of the three image caches. `load` runs at most once per kind and type between
// resets, and it may itself call Cached on another of the caches, as the sprite and UI texture
// loaders do.
template <class T, class Load>
std::shared_ptr<T> Cached(CardImages::ByType<T>& maps, ExchangeCardUtil::ImageKind kind, CardType_Common type,
                          Load load) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kImageKinds) return nullptr;
    auto& map = maps[index];
    // A stored null counts as a hit, so the test is on the key's presence and not on the pointer.
    if (auto it = map.find(type); it != map.end()) return it->second;
    std::shared_ptr<T> loaded = load();
    // Stores a failed load as well; without that a missing picture would be read and logged again
    // at every look-up.
    map.emplace(type, loaded);
    return loaded;
}

// Missing bytes and undecodable bytes are logged with different messages, and both end as null.
// The path is also passed to the decoder as the image's name.
std::shared_ptr<engine::Texture> LoadCardTexture(const std::string& path) {
    const auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) {
        LogUtil::LogErrorFormat("[ExchangeCardUtil]Card image missing: {0}", path);
        return nullptr;
    }
    std::string error;
    auto texture = image::DecodeRgba(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                     path, &error);
    if (!texture) LogUtil::LogErrorFormat("[ExchangeCardUtil]Card image unreadable: {0} ({1})", path, error);
    return texture;
}

}  // namespace

// ---- Card-local row and country.

const CardLocalVO& ExchangeCardUtil::DefaultCardLocal() {
    // Built once and kept, so the returned reference stays valid. `Value` 1 leaves amounts in
    // dollars and keeps the division in ToRoundedUsd defined.
    static const CardLocalVO row = [] {
        CardLocalVO r;
        r.id = static_cast<std::int32_t>(Country_Common::Default);
        r.Name = "Default";
        r.currency = "$";
        r.Value = 1;
        r.CardType = static_cast<std::int32_t>(CardType_Common::PayPal);
        r.CardType2 = static_cast<std::int32_t>(CardType_Common::Amazon);
        return r;
    }();
    return row;
}

// Uses the model's row once a model exists; before that the row is resolved from the device
// language on each call. The country, and every amount derived from it, can therefore change when
// the model appears.
const CardLocalVO& ExchangeCardUtil::GetCardLocal() {
    if (Exchange_CommonModel* model = Exchange_CommonModel::Current()) return model->GetCardLocal();
    return Exchange_CommonModel::ResolveCardLocal(Port<ExchangePort>::Get().DeviceLanguage());
}

// The cast relies on the table's ids matching the numbers of Country_Common.
Country_Common ExchangeCardUtil::GetCountry() { return static_cast<Country_Common>(GetCardLocal().id); }

CardType_Common ExchangeCardUtil::GetCardTypeOfSlot(int slot) {
    const CardLocalVO& row = GetCardLocal();
    return static_cast<CardType_Common>(slot == 2 ? row.CardType2 : row.CardType);
}

// ---- Money.

std::int64_t ExchangeCardUtil::ToLocalInt(std::int64_t dollars, bool round) {
    // With `Value` 5.25, 3 dollars give 15.75, cut to 15, and rounding makes that 20. The 9.0e18
    // limit stays below the 64-bit maximum, because converting a larger or non-finite double to an
    // integer is undefined; such amounts become 0. It also leaves RoundOneDigit room to round up.
    const double local = std::trunc(static_cast<double>(GetCardLocal().Value) * static_cast<double>(dollars));
    const auto whole = std::isfinite(local) && std::fabs(local) < 9.0e18 ? static_cast<std::int64_t>(local) : 0;
    return round ? RoundOneDigit(whole) : whole;
}

double ExchangeCardUtil::ToLocal(double dollars) { return static_cast<double>(GetCardLocal().Value) * dollars; }

Money ExchangeCardUtil::ToRoundedUsd(std::int64_t dollars, bool round) {
    // Because the rounding happens in local units, the result can differ from the input. With
    // `Value` 3, 5 dollars become 15, round to 20, and 20 / 3 = 6.666… goes up to 6.67. Rounding
    // down would give 6.66, which is worth less than the 20 shown.
    return Money::FromDollarsUp(static_cast<double>(ToLocalInt(dollars, round)) / GetCardLocal().Value);
}

std::int64_t ExchangeCardUtil::RoundOneDigit(std::int64_t n) {
    // Single digits stay as they are, and so do zero and negative numbers.
    if (n < 10) return n;
    std::int64_t place = 1;
    while (n / place >= 100) place *= 10;
    // n / place is the first two digits; the result keeps the first at the place of ten × place.
    const std::int64_t two = n / place;
    // Only the second digit decides and later ones are ignored: 1499 has `two` 14 and gives 1000.
    // A carry needs no special case: 9999 has `two` 99 and `place` 100, so (9 + 1) × 100 × 10 =
    // 10000.
    return (two / 10 + (two % 10 >= 5 ? 1 : 0)) * place * 10;
}

std::string ExchangeCardUtil::FormatNumber(double value, int decimals, int maxDigits) {
    return MoneyText::FormatNumber(value, decimals, maxDigits,
                                   IsCountry(Country_Common::Indonesia) ? MoneyText::Marks::Indonesian
                                                                         : MoneyText::Marks::Invariant);
}

std::string ExchangeCardUtil::FormatLocalMoney(double dollars, bool round) {
    // Rounding starts from the truncated whole amount, as in ToLocalInt, so a price text agrees
    // with the rounded cost. Beyond the 64-bit limit the amount stays truncated instead of turning
    // into 0, as the result remains a double here.
    double local = ToLocal(dollars);
    if (round) {
        const double whole = std::trunc(local);
        local = std::isfinite(whole) && std::fabs(whole) < 9.0e18
                    ? static_cast<double>(RoundOneDigit(static_cast<std::int64_t>(whole)))
                    : whole;
    }
    return FormatLocalAmount(local);
}

std::string ExchangeCardUtil::FormatLocalAmount(double localAmount) {
    // Two decimals are asked for, and amounts past nine digits are shortened with a suffix.
    // `localAmount` is already in local currency; passing dollars would skip the conversion.
    return GetCurrency() + " " + FormatNumber(localAmount, 2, 9);
}

// ---- Balances and cash-out.

Money ExchangeCardUtil::PayPalBalance() {
    const SPEC_COIN_Basic* coins = HeldCardBalances();
    // Until the player info has arrived the balance reads as zero, so a card with a cost above
    // zero counts as not affordable.
    return coins != nullptr ? Money::FromDollars(coins->PP) : Money{};
}

Money ExchangeCardUtil::AmazonBalance() {
    const SPEC_COIN_Basic* coins = HeldCardBalances();
    return coins != nullptr ? Money::FromDollars(coins->AWS) : Money{};
}

// Missing player info counts as closed, which also closes the card states and the page openers
// that ask here.
bool ExchangeCardUtil::IsCashOutOpen() {
    const InfoModel* info = InfoModel::Current();
    const Basic* basic = info != nullptr ? info->GetBasic() : nullptr;
    return basic != nullptr && basic->gifts_switch;
}

bool ExchangeCardUtil::DeductCash(Money amount, CardType_Common costType, PlayerBalances::ChargeDone done) {
    // `amount` is the positive sum to take and is negated here. It is not compared with the
    // balance; IsPayPalEnough and IsAmazonEnough do that.
    const auto change = static_cast<float>(-amount.dollars());
    switch (costType) {
        case CardType_Common::Amazon:
            return PlayerBalances::Instance().AddAwsSpecCoin(change, ChargeSourceRow(), "", std::move(done));
        case CardType_Common::PayPal:
            return PlayerBalances::Instance().AddSpecCoin(change, ChargeSourceRow(), "", std::move(done));
        // `costType` names the balance to charge, not the brand shown on the card, so even
        // PayPalGold ends here. `done` is not called in this case, and the caller has to go by the
        // returned false.
        default: return false;
    }
}

bool ExchangeCardUtil::DeductDiamonds(std::int32_t count, PlayerBalances::ChargeDone done) {
    // `count` is the positive number of diamonds to take.
    return PlayerBalances::Instance().AddCredit(-count, ChargeSourceRow(), "", 1, std::move(done));
}

// ---- Cards.

CardType_Common ExchangeCardUtil::GetCardType(const ActivityCardVO* row) {
    if (row == nullptr) return CardType_Common::PayPal;
    // A VIP card keeps its own type in every country. Any other row shows the country's first card
    // type, whatever its own `CardType` says.
    if (row->CardType == kVipCardType) return CardType_Common::PayPalGold;
    return static_cast<CardType_Common>(GetCardLocal().CardType);
}

CardType_Common ExchangeCardUtil::GetCardType(const AmazonValueCardVO* row) {
    // Only the presence of the row matters; the type comes from the country's second card.
    if (row == nullptr) return CardType_Common::Amazon;
    return static_cast<CardType_Common>(GetCardLocal().CardType2);
}

Money ExchangeCardUtil::GetCardCost(const ActivityCardVO* row) {
    // The cost is not simply the denomination: even with `Value` 1, a 15 dollar card rounds to 20
    // and costs 20.00. Compare and charge this amount, not the column.
    return row != nullptr ? ToRoundedUsd(row->CardDenomination, true) : Money{};
}

Money ExchangeCardUtil::GetCardCost(const AmazonValueCardVO* row) {
    return row != nullptr ? ToRoundedUsd(row->CardDenomination, true) : Money{};
}

std::string_view ExchangeCardUtil::GetRedeemType(std::int32_t outputCardType) {
    switch (outputCardType) {
        case 1: return "PP";
        case 2: return "PP_SUB";
        case 3: return "PP_ACT";
        case 4: return "PP_IAP";
        default: return {};
    }
}

std::string_view ExchangeCardUtil::GetRedeemType(const ActivityCardVO* row) {
    return row != nullptr ? GetRedeemType(row->OutputCardType) : std::string_view{};
}

std::string_view ExchangeCardUtil::GetRedeemType(const AmazonValueCardVO* row) {
    return row != nullptr ? GetRedeemType(row->OutputCardType) : std::string_view{};
}

bool ExchangeCardUtil::IsVipCard(const ActivityCardVO* row) { return row != nullptr && row->CardType == kVipCardType; }

bool ExchangeCardUtil::AreMissionsDone(const ActivityCardVO* row) {
    if (row == nullptr) return false;
    // A card without missions counts as done. An id missing from the mission table counts as not
    // done and so blocks the card.
    for (std::int32_t id : row->MissionIDArray) {
        if (!IsMissionDone(id)) return false;
    }
    return true;
}

bool ExchangeCardUtil::CanExchangeByMissions(const ActivityCardVO* row) {
    // Leaves the balance out; GetCardState is the check that includes it.
    return IsCashOutOpen() && row != nullptr && AreMissionsDone(row);
}

CardState_Common ExchangeCardUtil::GetCardState(const ActivityCardVO* row) {
    // The order of the tests decides which reason is reported. A closed cash-out hides everything
    // else, and a card that lacks both money and missions reports the money. Recieved is not
    // produced here, so a caller that needs it has to work it out itself.
    if (row == nullptr || !IsCashOutOpen()) return CardState_Common::Condition_Invalid;
    if (PayPalBalance() < GetCardCost(row)) return CardState_Common::Currency_Invaild;
    return AreMissionsDone(row) ? CardState_Common::Available : CardState_Common::Condition_Invalid;
}

std::string_view ExchangeCardUtil::GetCardKeyName(CardType_Common type, int slot) {
    switch (type) {
        case CardType_Common::GooglePlay: return "google";
        // The slot matters for PayPal only, where slot 2 is the gold card; a slot other than 1 or
        // 2 gives the empty text.
        case CardType_Common::PayPal: return slot == 1 ? "paypal" : slot == 2 ? "ppgold" : "";
        case CardType_Common::Amazon: return "amazon";
        case CardType_Common::PlayStation: return "playStation";
        case CardType_Common::SteamCard: return "steam";
        case CardType_Common::XBoxCard: return "xBox";
        case CardType_Common::ITuens: return "iTuens";
        default: return {};
    }
}

CardType_Common ExchangeCardUtil::GetCardTypeByProvider(std::string_view provider) {
    // The match is exact, including case and spaces, and an unknown provider falls back to PayPal.
    if (provider == "Google play") return CardType_Common::GooglePlay;
    if (provider == "Amazon") return CardType_Common::Amazon;
    if (provider == "Playstation Network") return CardType_Common::PlayStation;
    if (provider == "Steam Wallet") return CardType_Common::SteamCard;
    if (provider == "Xbox Live") return CardType_Common::XBoxCard;
    if (provider == "iTunes") return CardType_Common::ITuens;
    return CardType_Common::PayPal;
}

CounterType_Common ExchangeCardUtil::GetCounterType(std::string_view text) {
    if (text == "permanent") return CounterType_Common::Permanent;
    if (text == "daily") return CounterType_Common::Daily;
    // Any text other than the two exact words, the empty one included, counts as User.
    return CounterType_Common::User;
}

// ---- Missions.

CardMissionType ExchangeCardUtil::GetMissionType(const ActivityCardMissionVO& row) {
    // A number without an enum member passes through the cast and lands in the default branches
    // below: progress 0 and the row's own description.
    return static_cast<CardMissionType>(row.MissionType);
}

std::int32_t ExchangeCardUtil::GetMissionProgress(CardMissionType type) {
    // Counts read as 0 before the preferences load, so missions with a condition above 0 look
    // undone until then. VIP is a yes or no given as 1 or 0, so a condition of 1 means an active
    // VIP.
    const PreferencesMgr* prefs = LoadedPreferences();
    switch (type) {
        case CardMissionType::ContinuousLoginDays: return prefs != nullptr ? prefs->LoginDays() : 0;
        case CardMissionType::AdCount: return prefs != nullptr ? prefs->watchAdCount() : 0;
        case CardMissionType::PlayerLevel: return prefs != nullptr ? prefs->level() : 0;
        case CardMissionType::VIP: return Port<ExchangePort>::Get().IsVipActive() ? 1 : 0;
        default: return 0;
    }
}

std::int32_t ExchangeCardUtil::GetMissionProgressOf(const ActivityCardMissionVO& row) {
    return GetMissionProgress(GetMissionType(row));
}

bool ExchangeCardUtil::IsMissionDone(std::int32_t missionId) {
    const ActivityCardMissionVOModel* missions = ActivityCardMissionVOModel::Instance();
    // Tested before GetVO because the row is dereferenced without a null check below.
    if (!missions->HasId(missionId)) return false;
    const ActivityCardMissionVO* row = missions->GetVO(missionId);
    // Reaching the condition is enough, and a condition of 0 is met from the start.
    return GetMissionProgressOf(*row) >= row->AchieveCondition;
}

std::string ExchangeCardUtil::GetMissionTemplate(const ActivityCardMissionVO& row) {
    const CardMissionType type = GetMissionType(row);
    const std::string_view key = MissionKey(type);
    // Types without a translation key show the table text as it stands.
    if (key.empty()) return row.MissionDesc;
    return LangueText::GetText(key, MissionDefault(type));
}

std::string ExchangeCardUtil::GetMissionText(const ActivityCardMissionVO& row) {
    const std::int32_t progress = GetMissionProgressOf(row);
    // Uses the same comparison as IsMissionDone, so the colour agrees with the card's state.
    // Progress is not capped: 9 of 7 shows as 9/7 in the done colour.
    const std::string progressText =
        ColorText(progress >= row.AchieveCondition, std::to_string(progress) + "/" + std::to_string(row.AchieveCondition));
    std::string text = GetMissionTemplate(row);
    // The search resumes behind the inserted text, so every mark is replaced once and the loop
    // ends. A progress of 2 of 7 puts "[color=#ff2e2e]2/7[/color]" in place of the three
    // characters `{N}`. A text without the mark comes back unchanged.
    for (std::size_t at = text.find("{N}"); at != std::string::npos; at = text.find("{N}", at + progressText.size())) {
        text.replace(at, 3, progressText);
    }
    return text;
}

std::string ExchangeCardUtil::ColorText(bool done, std::string_view text) {
    // Green for done, red for open, as UI colour tags; `text` goes in as it is, so tags inside it
    // stay active.
    std::string out(done ? "[color=#53ff3b]" : "[color=#ff2e2e]");
    out.append(text);
    out.append("[/color]");
    return out;
}

// ---- Random cash rewards of play.

void ExchangeCardUtil::RaiseHistoryMaxima() {
    // A peak is noticed only if this or a reward look-up runs while the balance is that high; a
    // sum gained and spent between two calls is not recorded here.
    RaisedHistory(PayPalBalance(), false);
    RaisedHistory(AmazonBalance(), true);
}

const PayPalCardVO* ExchangeCardUtil::GetPayPalRewardRow() {
    // The band follows the highest balance, not the present one: after a peak of 30, a player who
    // has spent down to 5 still gets the row for 30.
    const float history = RaisedHistory(PayPalBalance(), false);
    return RowOfBand(PayPalCardVOModel::Instance()->GetVOList(), &PayPalCardVO::HistoryValue, history);
}

Money ExchangeCardUtil::RollPayPalReward() {
    const PayPalCardVO* row = GetPayPalRewardRow();
    // Each call draws anew and credits nothing, so the caller has to keep the amount it shows.
    return row != nullptr ? Roll(row->BigQuota) : Money{};
}

std::tuple<Money, const PayPalCardVO*, std::string_view> ExchangeCardUtil::RollPayPalRewardWithSource() {
    const PayPalCardVO* row = GetPayPalRewardRow();
    // Hands back the row and column the amount was drawn from, so the caller need not look the row
    // up again. With an empty table the amount is zero and the row null, while the column name is
    // still set.
    return {row != nullptr ? Roll(row->BigQuota) : Money{}, row, PayPalCardVOField::BigQuota};
}

const AmazonCardVO* ExchangeCardUtil::GetAmazonRewardRow() {
    // The Amazon maximum is stored apart from the PayPal one, so progress in one does not move the
    // other's band.
    const float history = RaisedHistory(AmazonBalance(), true);
    return RowOfBand(AmazonCardVOModel::Instance()->GetVOList(), &AmazonCardVO::HistoryValue, history);
}

Money ExchangeCardUtil::RollAmazonReward() {
    const AmazonCardVO* row = GetAmazonRewardRow();
    return row != nullptr ? Roll(row->AmazonValue) : Money{};
}

// ---- Watched-ad counters of cards.

std::int32_t ExchangeCardUtil::GetAdCount() {
    const PreferencesMgr* prefs = LoadedPreferences();
    return prefs != nullptr ? prefs->watchAdCount() : 0;
}

// Starts a counter for one card by storing the present ad total as its baseline; GetAdCountSince
// later subtracts it. Keys handed out are above 0, so 0 tells the caller that none was made.
std::int32_t ExchangeCardUtil::AllocAdCountKey() {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) {
        LogUtil::LogError("[ExchangeCardUtil]AllocAdCountKey before the preferences loaded");
        return 0;
    }
    auto& counts = prefs->cardAdCount();
    // The search starts just above the map's size and steps over taken keys: with keys 1, 2 and 4
    // it tries 4, finds it used and takes 5.
    auto key = static_cast<std::int32_t>(counts.size());
    do {
        ++key;
    } while (counts.contains(key));
    counts[key] = prefs->watchAdCount();
    // The map was edited through a reference, so the preferences have to be told of the change.
    prefs->MarkChanged_cardAdCount();
    return key;
}

void ExchangeCardUtil::ResetAdCount(std::int32_t key) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) return;
    auto& counts = prefs->cardAdCount();
    auto it = counts.find(key);
    // An unknown key is left alone; indexing the map instead would create a counter nobody
    // allocated.
    if (it == counts.end()) return;
    it->second = prefs->watchAdCount();
    prefs->MarkChanged_cardAdCount();
}

std::int32_t ExchangeCardUtil::GetAdCountSince(std::int32_t key) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) return 0;
    const auto& counts = prefs->cardAdCount();
    auto it = counts.find(key);
    // With a baseline of 12 and a total of 15 the answer is 3. An unknown key reads as 0, the same
    // as a counter just reset.
    return it == counts.end() ? 0 : prefs->watchAdCount() - it->second;
}

// ---- Exchange clock.

std::int64_t ExchangeCardUtil::NowSeconds() {
    // DebugFormal and Release subtract the offset from the device clock: a device time of 1000
    // with an offset of 20 gives 980. Debug keeps the device time, and an unknown build type gives
    // 0.
    const std::int64_t device = ServerTimeMgr::GetLocalTimestamp();
    switch (Port<ExchangePort>::Get().GetBuildType()) {
        case ExchangePort::BuildType::Debug: return device;
        case ExchangePort::BuildType::DebugFormal:
        case ExchangePort::BuildType::Release: return device - ServerTimeMgr::Instance()->TimeOffset();
        default: return 0;
    }
}

DateTime ExchangeCardUtil::NowDateTime() {
    switch (Port<ExchangePort>::Get().GetBuildType()) {
        case ExchangePort::BuildType::DebugFormal:
        case ExchangePort::BuildType::Release: return ServerTimeMgr::Instance()->GetServerDateTime();
        // Debug and unknown build types use the device clock here, whereas NowSeconds answers 0
        // for an unknown type.
        default: return ServerTimeMgr::GetNow();
    }
}

std::string ExchangeCardUtil::FormatDuration(std::int64_t seconds) {
    const bool negative = seconds < 0;
    // The sign is taken off in unsigned arithmetic because the smallest 64-bit number has no
    // positive counterpart. Minus 5 seconds print as "-00:00:05".
    const std::uint64_t s = negative ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    // Roomy enough for the largest input, whose hours take 16 digits: with sign, minutes and
    // seconds that makes 23 characters and the terminator.
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof(buffer), "%s%02llu:%02llu:%02llu", negative ? "-" : "",
                                static_cast<unsigned long long>(s / 3600), static_cast<unsigned long long>(s / 60 % 60),
                                static_cast<unsigned long long>(s % 60));
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// ---- Other.

std::string ExchangeCardUtil::MaskEmail(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos) return std::string(text);
    const std::string_view local = text.substr(0, at);
    std::size_t kept = 0;
    // Counts characters but advances by bytes, so a multi-byte letter is never cut in half.
    // "jonathan" keeps "jona", while a local part of four characters or fewer is kept whole before
    // the stars.
    for (int characters = 0; characters < 4 && kept < local.size(); ++characters) {
        kept += Utf8Length(static_cast<unsigned char>(local[kept]));
    }
    // A truncated character at the end can claim more bytes than are left, which would carry
    // `kept` past the local part.
    if (kept > local.size()) kept = local.size();
    std::string_view domain = text.substr(at + 1);
    domain = domain.substr(0, domain.find('@'));
    std::string out(local.substr(0, kept));
    out.append("***@");
    out.append(domain);
    return out;
}

std::vector<std::int32_t>& ExchangeCardUtil::ClaimedInviteIds() {
    // One list shared by all callers through the reference. Unlike the image cache it has no reset
    // hook.
    static std::vector<std::int32_t> ids;
    return ids;
}

std::vector<std::int32_t> ExchangeCardUtil::GetInviteIds() {
    std::vector<std::int32_t> ids;
    const InfoModel* info = InfoModel::Current();
    const Basic* basic = info != nullptr ? info->GetBasic() : nullptr;
    if (basic == nullptr) return ids;
    // The JSON is checked level by level, so an unexpected shape gives an empty or shorter list
    // instead of an error. Repeated ids are kept.
    const JsonValue& redeemed = basic->REDEEM_INVITEs.get();
    if (!redeemed.is_object()) return ids;
    const auto list = redeemed.find("INVITE");
    if (list == redeemed.end() || !list->is_array()) return ids;
    for (const JsonValue& entry : *list) {
        if (!entry.is_object()) continue;
        const auto id = entry.find("id");
        if (id == entry.end() || !id->is_number_integer()) continue;
        const auto value = id->get<std::int64_t>();
        // Ids outside 32 bits are dropped; a plain cast could turn 4294967297 into 1, the id of
        // another invite.
        if (value >= INT32_MIN && value <= INT32_MAX) ids.push_back(static_cast<std::int32_t>(value));
    }
    return ids;
}

void ExchangeCardUtil::OpenGiftCardExchange() { OpenWhenCashOutOpen(UICtrlMsg::OpenExchangeMain_zqUI); }
void ExchangeCardUtil::OpenAmazonExchange() { OpenWhenCashOutOpen(UICtrlMsg::OpenExchangeMain_amazon_zqUI); }
void ExchangeCardUtil::OpenOrderRecords() { OpenWhenCashOutOpen(UICtrlMsg::OpenExchangeRecord); }

std::shared_ptr<ui::GGraph> ExchangeCardUtil::CreateMask(ui::Color color) {
    auto mask = std::make_shared<ui::GGraph>();
    mask->SetName("UIMask");
    // The last argument makes the pivot the anchor as well, so SetXY places the centre; otherwise
    // the top left corner would land in the middle of the root.
    mask->SetPivot(0.5f, 0.5f, true);
    const auto root = ui::GRoot::Instance();
    // The root's size is read once, at creation; the large square is what covers the screen if the
    // root changes later.
    mask->SetXY(root->width() * 0.5f, root->height() * 0.5f);
    mask->DrawRect(kMaskSize, kMaskSize, 0.0f, ui::Color{0.0f, 0.0f, 0.0f, 1.0f}, color);
    return mask;
}

void ExchangeCardUtil::ShowPayPalRewardAnim(const std::function<void()>& done, Money amount) {
    if (amount > Money{}) Port<ExchangePort>::Get().ShowPayPalRewardAnim(done, amount);
}

// ---- Card images.

std::string ExchangeCardUtil::CardImagePath(ImageKind kind, CardType_Common type) {
    // The enum member's spelling is part of the file name, so renaming a member breaks its
    // pictures: LongCard of PayPal ends in "img_PayPalLong". A type without a name still gives a
    // path, just without the name in it.
    const std::string name(CardTypeName(type));
    switch (kind) {
        case ImageKind::CountryIcon: return "Sprite/ExchangeCard/CountryIcon/icon_" + name;
        case ImageKind::LongCard: return "Sprite/ExchangeCard/CountryCardIcon/img_" + name + "Long";
        case ImageKind::SmallCardIcon: return "Sprite/ExchangeCard/CardIcon/icon_" + name + "_s";
        case ImageKind::CardBackground: return "Sprite/ExchangeCard/CardBg/img_" + name + "BG";
        case ImageKind::CardNameLogo: return "Sprite/ExchangeCard/CardName/img_" + name + "Logo";
        case ImageKind::VerticalCard: return "Sprite/ExchangeCard/VerticalCard/img_sdk" + name;
    }
    return {};
}

std::shared_ptr<engine::Texture> ExchangeCardUtil::GetCardTexture(ImageKind kind, CardType_Common type) {
    return Cached(Images().textures, kind, type, [&] { return LoadCardTexture(CardImagePath(kind, type)); });
}

std::shared_ptr<engine::Sprite> ExchangeCardUtil::GetCardSprite(ImageKind kind, CardType_Common type) {
    // Goes through GetCardTexture, so the file is decoded once for all three forms. If the texture
    // is null, a null sprite is cached too.
    return Cached(Images().sprites, kind, type, [&]() -> std::shared_ptr<engine::Sprite> {
        const auto texture = GetCardTexture(kind, type);
        if (!texture) return nullptr;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = texture->name;
        // The sprite holds no pixels, only the name and a size in units: 256 × 128 pixels become
        // 2.56 × 1.28.
        sprite->size = {static_cast<float>(texture->width) / ui::UITexture::kPixelsPerUnit,
                        static_cast<float>(texture->height) / ui::UITexture::kPixelsPerUnit};
        return sprite;
    });
}

std::shared_ptr<ui::UITexture> ExchangeCardUtil::GetCardUITexture(ImageKind kind, CardType_Common type) {
    // Wraps the texture already in the cache, so the wrapper and GetCardTexture share one image.
    return Cached(Images().uiTextures, kind, type, [&]() -> std::shared_ptr<ui::UITexture> {
        const auto texture = GetCardTexture(kind, type);
        if (!texture) return nullptr;
        const auto width = static_cast<float>(texture->width), height = static_cast<float>(texture->height);
        return ui::UITexture::FromTexture(texture, width, height);
    });
}

}  // namespace tovrane
