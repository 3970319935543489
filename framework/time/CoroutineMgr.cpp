#include "framework/time/CoroutineMgr.h"

namespace tovrane {

namespace {

engine::Routine FramesRoutine(int frameCount, CoroutineMgr::Action action) {
    for (int counter = 0; counter < frameCount; ++counter) co_await engine::NextFrame{};
    action();
}

engine::Routine UntilRoutine(CoroutineMgr::Condition condition, CoroutineMgr::Action action) {
    co_await engine::WaitUntil(std::move(condition));
    if (action) action();
}

engine::Routine UntilArgRoutine(CoroutineMgr::Condition condition, CoroutineMgr::ArgAction action, std::any arg) {
    co_await engine::WaitUntil(std::move(condition));
    if (action) action(arg);
}

engine::Routine WhileRoutine(CoroutineMgr::Condition condition, CoroutineMgr::Action action) {
    co_await engine::WaitWhile(std::move(condition));
    if (action) action();
}

engine::Routine WhileArgRoutine(CoroutineMgr::Condition condition, CoroutineMgr::ArgAction action, std::any arg) {
    co_await engine::WaitWhile(std::move(condition));
    if (action) action(arg);
}

}  // namespace

engine::RoutineHandle CoroutineMgr::StartRoutine(engine::Routine routine) { return StartCoroutine(std::move(routine)); }

void CoroutineMgr::StopRoutine(engine::RoutineHandle handle) { StopCoroutine(handle); }

void CoroutineMgr::StopAllRoutine() { StopAllCoroutines(); }

void CoroutineMgr::WaitForFrames(int frameCount, Action action) {
    StartCoroutine(FramesRoutine(frameCount, std::move(action)));
}

engine::Routine CoroutineMgr::StartJobUntil(Condition condition, Action action) {
    return UntilRoutine(std::move(condition), std::move(action));
}

engine::Routine CoroutineMgr::StartJobUntil(Condition condition, ArgAction action, std::any arg) {
    return UntilArgRoutine(std::move(condition), std::move(action), std::move(arg));
}

engine::Routine CoroutineMgr::StartJobWhile(Condition condition, Action action) {
    return WhileRoutine(std::move(condition), std::move(action));
}

engine::Routine CoroutineMgr::StartJobWhile(Condition condition, ArgAction action, std::any arg) {
    return WhileArgRoutine(std::move(condition), std::move(action), std::move(arg));
}

void CoroutineMgr::OnDestroy() {
    BaseMonoMgr<CoroutineMgr>::OnDestroy();
    StopAllCoroutines();
}

}  // namespace tovrane
