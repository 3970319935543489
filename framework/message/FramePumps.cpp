#include "framework/message/FramePumps.h"

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ThreadMgr.h"
#include "platform/engine/Time.h"

namespace tovrane {

void ThreadMgrPump::Awake() {
    ThreadMgr::Instance().SetMainThreadClock([] { return engine::Time::time(); });
}

void ThreadMgrPump::OnDestroy() {
    ThreadMgr::Instance().SetMainThreadClock(nullptr);
    BaseMonoMgr<ThreadMgrPump>::OnDestroy();
}

void ThreadMgrPump::Update() { ThreadMgr::Instance().Update(engine::Time::time()); }

void FramePumps::Ensure() {
    QueuedDispatcherPump<MainThreadDispatcher>::Instance();
    QueuedDispatcherPump<ChannelDispatcher>::Instance();
    ThreadMgrPump::Instance();
}

}  // namespace tovrane
