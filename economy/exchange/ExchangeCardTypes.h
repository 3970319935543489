#pragma once
// The enums every cash-out feature shares: card types (the member name is also the word of the
// card's image paths), countries (the `id` of a CardLocal row), card states and mission kinds.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovrane {

enum class CardType_Common : std::int32_t {
    None = 0,
    GooglePlay = 1, PayPal = 2, Amazon = 3, PlayStation = 4, SteamCard = 5, XBoxCard = 6, ITuens = 7,
    Alipay = 8, Banco_Inter = 9, Cash_APP = 10, Coinbase = 11, Line_Pay = 12, Messenger = 13, NUbank = 14,
    SBERBank = 15, Tez = 16, Gcash = 17, Grab = 18, Dana = 19, Boleto = 20, Paytm = 21, Qiwi = 22,
    Trumoney = 23, Visa = 24, OXXO = 25, PSE = 26, Rapipago = 27, Ovo = 28, GoPay = 29, PayPay = 30,
    PromptPay = 31, ZaloPay = 32, Mobikwik = 33, Multibanco = 34, Webmoney = 35, SCB = 36, Boost = 37,
    MOMO = 38, PicPay = 39, PayPalGold = 40,
};

// The member name of a card type ("PayPal", "ITuens"); the empty text for a value without one.
std::string_view CardTypeName(CardType_Common type);

enum class Country_Common : std::int32_t {
    Default = 0, Inida = 1, Indonesia = 2, Brazil = 3, Russia = 4, Thailand = 5, Philippines = 6, Malaysia = 7,
    Britain = 8, French = 9, Germany = 10, Japan = 11, Mexico = 12, Columbia = 13, Argentina = 14,
};

enum class CardState_Common : std::int32_t { Currency_Invaild = 0, Condition_Invalid = 1, Available = 2, Recieved = 3 };

enum class CardMissionType : std::int32_t { ContinuousLoginDays = 1, AdCount = 2, PlayerLevel = 3, VIP = 4, VIPDay = 5 };

// One mission condition of a card.
struct CardConditionData {
    std::int32_t curValue = 0;
    std::int32_t needValue = 0;
    CardMissionType type = CardMissionType::ContinuousLoginDays;
    std::string desc;
};

}  // namespace tovrane
