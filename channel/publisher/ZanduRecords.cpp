// The JSON forms of the records ZanduRecords.h declares.
#include "channel/publisher/ZanduRecords.h"

#include <utility>

#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"

namespace tovrane::channel {

// The listed names are the struct's own members and also the JSON keys, so renaming a field
// changes what is read from a payload. A new field needs adding here as well as in the struct.
TOVRANE_JSON_DEFINE(ZanduSDKError, errorDomain, domainCode, domainMessage, clientCode, clientMessage, exception)
TOVRANE_JSON_DEFINE(ZanduSdkThirdPartyAccount, accountType)
TOVRANE_JSON_DEFINE(ZanduSdkLinkedAccount, accounts)
TOVRANE_JSON_DEFINE(ZanduSdkAccessToken, accountID, sessionToken, linkedAccount, lastLoginTimestamp, currentNickName)
TOVRANE_JSON_DEFINE(ZanduSDKPurchasedItem, itemID, sdkOrderID, purchaseTimeMS, consumeTimeMS, consumeState)
TOVRANE_JSON_DEFINE(ZanduSDKSubscriptionItem, itemID, sdkOrderID, validTimeMS, invalidTimeMS, state)
TOVRANE_JSON_DEFINE(ZanduSDKPaymentItemDetails, itemID, displayName, price, currency, formattedPrice, type)
TOVRANE_JSON_DEFINE(ZanduSDKPaymentInfo, itemID, cpOrderID, sdkOrderID, price, currency, characterName, characterID,
                    serverName, serverID)
TOVRANE_JSON_DEFINE(ZanduAdInfo, networkType, adUnitId, placementId)

std::string ZanduSDKError::ToString() const {
    // An absent domain prints like an empty one, and the exception text is left out altogether.
    std::string text = "{errorDomain=" + errorDomain.value_or("") + ",domainCode=" + std::to_string(domainCode);
    // Tests presence, not length. Domain "pay", code 7, an empty domain message and no client
    // message give "{errorDomain=pay,domainCode=7, domainMessage=}"; without the domain message
    // the label goes too.
    if (domainMessage) text += ", domainMessage=" + *domainMessage;
    if (clientMessage) text += ", clientCode=" + std::to_string(clientCode) + ", clientMessage=" + *clientMessage;
    return text + "}";
}

std::string ZanduSDKPaymentItemDetails::ToString() const { return JsonUtil::ToJson(*this); }

// Inside each initialiser the bare name means the parameter, which is moved from, so read the
// member, not the parameter, in any body added later.
ZanduSDKStartPaymentInfo::ZanduSDKStartPaymentInfo(std::string itemID, std::string cpOrderID, std::string characterName,
                                                   std::string characterID, std::string serverName, std::string serverID)
    : itemID(std::move(itemID)),
      cpOrderID(std::move(cpOrderID)),
      characterName(std::move(characterName)),
      characterID(std::move(characterID)),
      serverName(std::move(serverName)),
      serverID(std::move(serverID)) {}

// The date and time parts are kept as the texts given; nothing is parsed or range-checked here.
ZanduSDKLocalMsg::ZanduSDKLocalMsg(std::string title, std::string content, std::string date, std::string hour,
                                   std::string min)
    : title(std::move(title)),
      content(std::move(content)),
      date(std::move(date)),
      hour(std::move(hour)),
      min(std::move(min)) {}

}  // namespace tovrane::channel
