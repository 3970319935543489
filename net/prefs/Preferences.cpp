/*
 * Generates the JSON reading and writing for both preference records.
 */
#include "net/prefs/Preferences.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(TaskRewardRecord, c, get)
TOVRANE_JSON_DEFINE(Preferences, TOVRANE_PREFERENCES_MEMBERS)

}  // namespace tovrane
