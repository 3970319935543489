/*
 * Creates the per-frame pumps and supplies the thread manager with scaled time: Awake installs the
 * clock, Update passes the current value, and OnDestroy withdraws the clock before the base
 * teardown.
 */
#include "framework/message/FramePumps.h"

#include "framework/clock/TimeSource.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ThreadMgr.h"
#include "framework/message/WSNetDispatcher.h"

namespace tovrane {

void ThreadMgrPump::Awake() {
    ThreadMgr::Instance().SetMainThreadClock([] { return TimeSource::ScaledTime(); });
}

void ThreadMgrPump::OnDestroy() {
    ThreadMgr::Instance().SetMainThreadClock(nullptr);
    BaseMonoMgr<ThreadMgrPump>::OnDestroy();
}

void ThreadMgrPump::Update() { ThreadMgr::Instance().Update(TimeSource::ScaledTime()); }

void FramePumps::Ensure() {
    // Asking for the instance is what creates a pump, so the results are ignored.
    QueuedDispatcherPump<MainThreadDispatcher>::Instance();
    QueuedDispatcherPump<ChannelDispatcher>::Instance();
    QueuedDispatcherPump<WSNetDispatcher>::Instance();
    ThreadMgrPump::Instance();
}

}  // namespace tovrane
