#include "economy/exchange/ExchangeCardTypes.h"

#include <array>

namespace tovrane {

std::string_view CardTypeName(CardType_Common type) {
    static constexpr std::array<std::string_view, 41> names{
        "",          "GooglePlay", "PayPal",    "Amazon",   "PlayStation", "SteamCard", "XBoxCard", "ITuens",
        "Alipay",    "Banco_Inter", "Cash_APP", "Coinbase", "Line_Pay",    "Messenger", "NUbank",   "SBERBank",
        "Tez",       "Gcash",      "Grab",      "Dana",     "Boleto",      "Paytm",     "Qiwi",     "Trumoney",
        "Visa",      "OXXO",       "PSE",       "Rapipago", "Ovo",         "GoPay",     "PayPay",   "PromptPay",
        "ZaloPay",   "Mobikwik",   "Multibanco", "Webmoney", "SCB",        "Boost",     "MOMO",     "PicPay",
        "PayPalGold"};
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                         : std::string_view{};
}

}  // namespace tovrane
