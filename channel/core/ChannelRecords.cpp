// The JSON forms of the records ChannelRecords.h declares.
#include "channel/core/ChannelRecords.h"

#include "framework/util/JsonRecord.h"

namespace tovrane::channel {

// Generates the JSON conversions for the login, purchase and product records. The names listed are
// the struct members themselves, so a member added to a struct needs adding here too. IAPItem
// comes before PurchaseIAPItem, which nests it.
TOVRANE_JSON_DEFINE(FirebaseUserInfo, isSuccess, type, id, nick, icon, sex, mobile, email, firebase_token)
TOVRANE_JSON_DEFINE(PurchaseData, orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken,
                    autoRenewing)
TOVRANE_JSON_DEFINE(IapPurchaseData, purchaseData, dataSignature, packageName)
TOVRANE_JSON_DEFINE(IAPItem, platform, id, order_id, name, count, start_time, expire_time)
TOVRANE_JSON_DEFINE(PurchaseIAPItem, status, IAPItem)
TOVRANE_JSON_DEFINE(ProductDetailsData, iap_list, subs_list)

}  // namespace tovrane::channel
