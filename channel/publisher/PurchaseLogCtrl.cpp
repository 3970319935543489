/*
 * Subscribes to the consume message by its protocol name and writes its fields to the log,
 * changing no game state.
 */
#include "channel/publisher/PurchaseLogCtrl.h"

#include <string>

#include "framework/log/LogUtil.h"
#include "framework/message/WSNetDispatcher.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

// A controller already registered under this name keeps its place.
void PurchaseLogCtrl::RegisterStandIn() {
    if (ModuleFactory::IsPlaceholder(ModuleKind::Ctrl, kName)) ModuleFactory::RegisterCtrl<PurchaseLogCtrl>(kName);
}

void PurchaseLogCtrl::Listen(Subscriptions& on) {
    on.To<&PurchaseLogCtrl::OnConsumeItem>(WSNetDispatcher::Instance(), std::string("S2C_consume_IAP_item"), this);
}

void PurchaseLogCtrl::OnConsumeItem(const BaseS2CJsonProto& message) {
    // A message of another type and one without data end in the same warning.
    const auto* consume = dynamic_cast<const S2C_consume_IAP_item*>(&message);
    if (consume == nullptr || !consume->data) {
        LogUtil::LogWarning("[PurchaseLogCtrl]S2C_consume_IAP_item without its record");
        return;
    }
    const S2C_consume_IAP_item_data& data = *consume->data;
    // An absent status is logged as -1, which keeps it apart from the 0 that SdkMgr sends on
    // delivery.
    LogUtil::LogFormat("[PurchaseLogCtrl]S2C_consume_IAP_item productId:{0} count:{1} status:{2}",
                       data.productId.value_or(std::string()), data.count.value_or(0), data.status.value_or(-1));
}

}  // namespace tovrane
