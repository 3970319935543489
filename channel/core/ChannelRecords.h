#pragma once
// What the native side reports about logins and store purchases, as the store and the server name
// the members. Their JSON forms follow the project's record rules (JsonUtil): texts start absent
// (optional) and are left out while absent; the product lists are created empty and always written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane::channel {

// A login or account link.
struct FirebaseUserInfo {
    bool isSuccess = false;
    std::optional<std::string> type;  // "facebook", "google"
    std::optional<std::string> id;
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    std::optional<std::string> sex;
    std::optional<std::string> mobile;
    std::optional<std::string> email;
    std::optional<std::string> firebase_token;
};
TOVRANE_JSON_DECLARE(FirebaseUserInfo)

// A store purchase as the store reports it.
struct PurchaseData {
    std::optional<std::string> orderId;
    std::optional<std::string> packageName;
    std::optional<std::string> productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::optional<std::string> purchaseToken;
    bool autoRenewing = false;
};
TOVRANE_JSON_DECLARE(PurchaseData)

// A one-off purchase for the server to verify.
struct IapPurchaseData {
    std::optional<std::string> purchaseData;
    std::optional<std::string> dataSignature;
    std::optional<std::string> packageName;
};
TOVRANE_JSON_DECLARE(IapPurchaseData)

// A purchase the server granted (one entry of the player's IAP_items).
struct IAPItem {
    std::optional<std::string> platform;
    std::optional<std::string> id;  // the VIP subscription's row is "vip"
    std::optional<std::string> order_id;
    std::optional<std::string> name;
    std::int32_t count = 0;
    std::int32_t start_time = 0;
    std::int32_t expire_time = 0;
};
TOVRANE_JSON_DECLARE(IAPItem)

struct PurchaseIAPItem {
    bool status = false;
    channel::IAPItem IAPItem;
};
TOVRANE_JSON_DECLARE(PurchaseIAPItem)

// Product ids to ask the store about.
struct ProductDetailsData {
    std::vector<std::string> iap_list;
    std::vector<std::string> subs_list;
};
TOVRANE_JSON_DECLARE(ProductDetailsData)

// The IAP table's productType values.
struct IAPProductType {
    static constexpr std::string_view Goods = "Goods";
    static constexpr std::string_view Subscribe = "Subscribe";
};

}  // namespace tovrane::channel
