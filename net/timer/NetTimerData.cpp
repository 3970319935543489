/*
 * Connects the countdown record to its JSON form and renders it as one line of log text.
 */
#include "net/timer/NetTimerData.h"

#include "framework/text/Format.h"
#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(NetTimerData, id, isLocal, outlineRun, startTimeStamp, timeout, elapsed, data)

std::string NetTimerData::ToString() const {
    // The callback record is optional; without this check an empty one would be dereferenced, so
    // it prints as "null".
    std::string dataText = data ? JsonUtil::ToJson(*data) : std::string("null");
    return Format("id:{0} islocal:{1} outlineRun:{2} startTimeStamp:{3} timeout:{4} elapsed:{5} data:{6}", id,
                  isLocal, outlineRun, startTimeStamp, timeout, elapsed, dataText);
}

}  // namespace tovrane
