// The JSON forms of the records PushRecords.h declares.
#include "net/protocol/PushRecords.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(C2S_push_data, type, content, title, start, end, interval)
TOVRANE_JSON_DEFINE(C2S_clear_push_data, types)
TOVRANE_JSON_DEFINE(C2S_adwords_data, referrer)
TOVRANE_JSON_DEFINE(C2S_ad_event_data, sdk, type, id, name, event, revenue)
TOVRANE_JSON_DEFINE(RewardVideo, left, inc_time)

}  // namespace tovrane
