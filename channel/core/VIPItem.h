#pragma once
// A static view of the VIP subscription product for the shop and VIP screens. The IAP table and
// the purchase controller live above the channel, so they hand their lookups in at start-up.
#include <cstdint>
#include <optional>
#include <string>

#include "channel/core/ChannelRecords.h"
#include "framework/port/Port.h"

namespace tovrane::channel {

// The two product ids of an IAP table row.
struct VIPProductRow {
    std::string productId;
    std::string debug_productId;
};

// Until the purchase side fills it there is no VIP product: no row, not subscribed, no item.
struct VIPItemPort {
    TOVRANE_PORT(VIPItemPort, optional);
    // The row of the first id in the purchase controller's list of Subscribe rows; none when empty.
    virtual std::optional<VIPProductRow> FirstSubscribeRow() { return std::nullopt; }
    virtual bool IsSubscribe(const std::string& /*productId*/) { return false; }
    virtual std::optional<IAPItem> GetIAPItem(const std::string& /*productId*/) { return std::nullopt; }
    virtual std::int32_t GetCurrSubscribeDays(const std::string& /*productId*/) { return 0; }
};

class VIPItem {
public:
    // By the current channel's build type: the debug id for Debug and DebugFormal, the store id
    // for Release, "" otherwise.
    static std::string ProductId();
    static bool IsVIP();
    // None until ProductId, IsVIP or SubscribeDays has cached the row.
    static std::optional<IAPItem> Item();
    static std::int32_t SubscribeDays();

    // Forgets the cached row and what filled the port (a restart, a test).
    static void Reset();

private:
    static const VIPProductRow* Row();

    static inline std::optional<VIPProductRow> row_;
};

}  // namespace tovrane::channel
