#pragma once
// Tasks stepped once a frame, with a status, a progress and a completion callback.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Delegate.h"

namespace tovrane {

enum class TaskStatus : std::int32_t { None = 0, Running = 1, Success = 2, Failure = 3 };

class BaseTask : public std::enable_shared_from_this<BaseTask> {
public:
    using Callback = Delegate<void(bool)>;

    virtual ~BaseTask() = default;

    virtual float Progress() const { return progress_; }
    virtual void SetProgress(float value) { progress_ = value; }
    virtual std::string Title() const { return title_; }
    virtual std::string Message() const { return message_; }

    TaskStatus Status() const { return status_; }
    bool justFinished() const { return justFinished_; }
    const std::string& failMessage() const { return failMessage_; }
    const std::any& owner() const { return owner_; }
    float startTime() const { return startTime_; }
    const Callback& callback() const { return callback_; }
    void SetCallback(Callback callback) { callback_ = std::move(callback); }

    // Runs the task to its end as a routine on CoroutineMgr (the first Tick at once). The task must
    // be held by a shared pointer, which the routine keeps while it runs.
    void Execute(std::any owner, Callback callback);
    TaskStatus Tick(const std::any& owner);
    void Finish(bool success);
    void Reset();
    bool IsRunning() const { return status_ == TaskStatus::Running; }

protected:
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFinish() {}
    virtual void OnReset() {}
    virtual void OnFinishWhenIdle() {}

    std::string title_;
    std::string message_;
    std::string failMessage_;

private:
    float progress_ = 0.0f;
    TaskStatus status_ = TaskStatus::None;
    bool justFinished_ = false;
    std::any owner_;
    float startTime_ = 0.0f;
    Callback callback_;
};

using BaseTaskPtr = std::shared_ptr<BaseTask>;

}  // namespace tovrane
