/*
 * Finds the VIP subscription row through the port, picks one of its two product ids by the
 * channel's build type, and asks the port about that id. The row is fetched once and kept in a
 * static until Reset.
 */
#include "channel/core/VIPItem.h"

#include <utility>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/log/LogUtil.h"

namespace tovrane::channel {

const VIPProductRow* VIPItem::Row() {
    // The returned pointer aims into the static row_, so it must not be kept across Reset.
    if (row_) return &*row_;
    if (!Port<VIPItemPort>::Filled()) {
        LogUtil::LogWarning("[VIPItem]No IAP source yet");
        return nullptr;
    }
    // Without a Subscribe row nothing is cached, so a table that loads later still counts.
    row_ = Port<VIPItemPort>::Get().FirstSubscribeRow();
    if (!row_) LogUtil::LogWarning("[VIPItem]The IAP table has no Subscribe row");
    return row_ ? &*row_ : nullptr;
}

std::string VIPItem::ProductId() {
    // Looked up before the channel is checked, so the row gets cached even while there is no
    // channel.
    const VIPProductRow* row = Row();
    BaseChannel* channel = Channel::Current();
    if (row == nullptr || channel == nullptr) return "";
    switch (channel->BuildType()) {
        case BuildType::Debug:
        case BuildType::DebugFormal:
            return row->debug_productId;
        case BuildType::Release:
            return row->productId;
        default:
            return "";
    }
}

bool VIPItem::IsVIP() {
    // With no row or no channel the id is empty, and the port is still asked, with that empty id.
    std::string id = ProductId();
    return Port<VIPItemPort>::Get().IsSubscribe(id);
}

std::optional<IAPItem> VIPItem::Item() {
    if (!row_) return std::nullopt;
    std::string id = ProductId();
    return Port<VIPItemPort>::Get().GetIAPItem(id);
}

std::int32_t VIPItem::SubscribeDays() {
    std::string id = ProductId();
    return Port<VIPItemPort>::Get().GetCurrSubscribeDays(id);
}

void VIPItem::Reset() {
    Port<VIPItemPort>::Reset();
    row_.reset();
}

}  // namespace tovrane::channel
