#pragma once
// A static view of the VIP subscription product for the shop and VIP screens. The IAP table and
// the purchase controller live above the channel, so they hand their lookups in at start-up.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "channel/core/ChannelRecords.h"

namespace tovrane::channel {

// The two product ids of an IAP table row.
struct VIPProductRow {
    std::string productId;
    std::string debug_productId;
};

struct VIPItemSource {
    // The row of the first id in the purchase controller's list of Subscribe rows; none when empty.
    std::function<std::optional<VIPProductRow>()> FirstSubscribeRow;
    std::function<bool(const std::string& productId)> IsSubscribe;
    std::function<std::optional<IAPItem>(const std::string& productId)> GetIAPItem;
    std::function<std::int32_t(const std::string& productId)> GetCurrSubscribeDays;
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

    static void SetSource(VIPItemSource source);
    // Forgets the cached row and the source (a restart, a test).
    static void Reset();

private:
    static const VIPProductRow* Row();

    static inline VIPItemSource source_;
    static inline std::optional<VIPProductRow> row_;
};

}  // namespace tovrane::channel
