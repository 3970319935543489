#include "framework/time/BaseTask.h"

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/time/CoroutineMgr.h"

namespace tovrane {

namespace {
engine::Routine ExecuteRoutine(std::shared_ptr<BaseTask> task, std::any owner, BaseTask::Callback callback) {
    TaskStatus status = task->Tick(owner);
    while (status == TaskStatus::Running) {
        co_await engine::NextFrame{};
        status = task->Tick(owner);
    }
    if (callback) callback(status == TaskStatus::Success);
}
}  // namespace

void BaseTask::Execute(std::any owner, Callback callback) {
    callback_ = callback;
    SetProgress(0.0f);
    if (status_ == TaskStatus::Running) return;
    auto self = weak_from_this().lock();
    if (!self) {
        LogUtil::LogError("[BaseTask]Execute Error: The Task Is Not Held By A Shared Pointer");
        return;
    }
    CoroutineMgr* mgr = CoroutineMgr::Instance();
    if (mgr == nullptr) return;
    mgr->StartRoutine(ExecuteRoutine(std::move(self), std::move(owner), std::move(callback)));
}

TaskStatus BaseTask::Tick(const std::any& owner) {
    if (status_ == TaskStatus::Running) {
        OnUpdate();
        justFinished_ = false;
    } else if (justFinished_) {
        // A finished status is reported once; the task is not restarted by this tick.
        justFinished_ = false;
    } else {
        startTime_ = TimeSource::ScaledTime();
        owner_ = owner;
        status_ = TaskStatus::Running;
        OnStart();
        if (status_ == TaskStatus::Running) OnUpdate();
    }
    return status_;
}

void BaseTask::Finish(bool success) {
    if (status_ != TaskStatus::Running) {
        OnFinishWhenIdle();
        return;
    }
    justFinished_ = true;
    status_ = success ? TaskStatus::Success : TaskStatus::Failure;
    SetProgress(success ? 1.0f : 0.0f);
    OnFinish();
}

void BaseTask::Reset() {
    status_ = TaskStatus::None;
    OnReset();
}

}  // namespace tovrane
