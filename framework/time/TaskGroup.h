#pragma once
// A task that steps its children one after another or side by side.
#include <cstdint>
#include <vector>

#include "framework/time/BaseTask.h"

namespace tovrane {

class TaskGroup : public BaseTask {
public:
    enum class ExecutionMode : std::int32_t { RunInSequence = 0, RunInParallel = 1 };

    explicit TaskGroup(ExecutionMode executionMode) : executionMode_(executionMode) {}

    void AddTask(BaseTaskPtr task);
    // The mean of the children's progress; 0 without children.
    float Progress() const override;

    ExecutionMode executionMode() const { return executionMode_; }
    const std::vector<BaseTaskPtr>& tasks() const { return tasks_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnReset() override;

private:
    void StepSequence();
    void StepParallel();

    ExecutionMode executionMode_;
    std::vector<BaseTaskPtr> tasks_;
    std::vector<std::int32_t> finishedIndexes_;
    std::int32_t currentIndex_ = 0;
};

}  // namespace tovrane
