#include "framework/message/ListenerTable.h"

#include "framework/log/LogUtil.h"

namespace tovrane::detail {

void LogListenerException(std::string_view tag, const char* what) {
    LogUtil::LogErrorFormat("[{0}]Dispatch Exception: {1}", tag, what);
}

}  // namespace tovrane::detail
