/*
 * Keeps the log call out of the ObjectPool template, whose header then needs no LogUtil.
 */
#include "framework/util/pool/ObjectPool.h"

#include "framework/log/LogUtil.h"

namespace tovrane::detail {

void LogPoolDoubleRelease() {
    LogUtil::LogError("[ObjectPool]Error: Trying to destroy object that is already released to pool!");
}

}  // namespace tovrane::detail
