/*
 * Logs listener failures outside the table template, so its header needs no logging include.
 */
#include "framework/message/ListenerTable.h"

#include "framework/log/LogUtil.h"

namespace tovrane::detail {

void LogListenerException(std::string_view tag, std::string_view step, const char* what) {
    LogUtil::LogErrorFormat("[{0}]{1} Exception: {2}", tag, step, what);
}

}  // namespace tovrane::detail
