#pragma once
// One countdown of the timer store. Its field names are the JSON keys of the preference record's
// `netTimers` map, where persisted local timers wait across restarts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/util/JsonRecordDecl.h"
#include "net/protocol/ProtoRecords.h"

namespace tovrane {

struct NetTimerData {
    std::string id;
    bool isLocal = true;
    bool outlineRun = false;
    std::int64_t startTimeStamp = 0;
    std::int32_t timeout = 0;
    std::int32_t elapsed = 0;
    std::optional<TimerCallBackData> data;

    // "id:… islocal:… outlineRun:… startTimeStamp:… timeout:… elapsed:… data:…", for log lines.
    std::string ToString() const;
};
TOVRANE_JSON_DECLARE(NetTimerData)

using NetTimerPtr = std::shared_ptr<NetTimerData>;

}  // namespace tovrane
