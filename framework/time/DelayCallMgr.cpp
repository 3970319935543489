/*
 * Wraps each delayed action in a coroutine run by CoroutineMgr; when that manager has no instance,
 * the action is dropped and a default handle comes back.
 */
#include "framework/time/DelayCallMgr.h"

#include "framework/time/CoroutineMgr.h"

namespace tovrane {

namespace {
// Both parameters are taken by value, so the coroutine frame owns them while it is suspended.
engine::Routine DelayRoutine(float seconds, DelayCallMgr::Action action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}
}  // namespace

engine::RoutineHandle DelayCallMgr::DelayCall(float seconds, Action action) {
    CoroutineMgr* mgr = CoroutineMgr::Instance();
    if (mgr == nullptr) return {};
    return mgr->StartRoutine(DelayRoutine(seconds, std::move(action)));
}

void DelayCallMgr::StopDelayCall(engine::RoutineHandle handle) {
    if (CoroutineMgr* mgr = CoroutineMgr::Instance()) mgr->StopRoutine(handle);
}

}  // namespace tovrane
