/*
 * Steps child tasks from the group's own update, one after another or side by side, and ends the
 * group through Finish. OnStart rewinds the bookkeeping that the stepping methods keep between
 * updates: currentIndex_ for a sequence, finishedIndexes_ for a parallel run.
 */
#include "framework/time/TaskGroup.h"

#include <algorithm>

namespace tovrane {

namespace {
// Calls a copy, so the running callback stays alive even if it replaces the one stored on the
// task.
void CallBack(const BaseTaskPtr& task, bool success) {
    if (const auto& callback = task->callback()) {
        auto copy = callback;
        copy(success);
    }
}
}  // namespace

void TaskGroup::AddTask(BaseTaskPtr task) {
    if (task) tasks_.push_back(std::move(task));
}

float TaskGroup::Progress() const {
    // Without children the mean is undefined; a group with nothing to do has made no progress.
    if (tasks_.empty()) return 0.0f;
    // Children at 1, 0.5 and 0 give 1.5 / 3 = 0.5.
    float sum = 0.0f;
    for (const BaseTaskPtr& task : tasks_) sum += task->Progress();
    return sum / static_cast<float>(tasks_.size());
}

void TaskGroup::OnStart() {
    currentIndex_ = 0;
    finishedIndexes_.clear();
    SetProgress(0.0f);
}

void TaskGroup::OnUpdate() {
    if (tasks_.empty()) {
        Finish(true);
        return;
    }
    if (executionMode_ == ExecutionMode::RunInSequence) {
        StepSequence();
    } else {
        StepParallel();
    }
}

void TaskGroup::OnReset() {
    for (const BaseTaskPtr& task : tasks_) task->Reset();
    currentIndex_ = 0;
    finishedIndexes_.clear();
}

void TaskGroup::StepSequence() {
    // A success moves on within the same update: if children 0 and 1 succeed and 2 is running,
    // currentIndex_ becomes 2 and the next update resumes there.
    for (auto i = currentIndex_;; ++i) {
        if (i >= static_cast<std::int32_t>(tasks_.size())) {
            Finish(true);
            return;
        }
        BaseTaskPtr child = tasks_[static_cast<std::size_t>(i)];
        TaskStatus status = child->Tick(owner());
        if (status == TaskStatus::Running) {
            currentIndex_ = i;
            return;
        }
        if (status == TaskStatus::Failure) {
            Finish(false);
            CallBack(child, false);
            return;
        }
        CallBack(child, true);
    }
}

void TaskGroup::StepParallel() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto index = static_cast<std::int32_t>(i);
        // A finished child is not ticked or reported again, so its index is stored once and the
        // size comparison after the loop holds.
        if (std::find(finishedIndexes_.begin(), finishedIndexes_.end(), index) != finishedIndexes_.end()) continue;
        BaseTaskPtr child = tasks_[i];
        TaskStatus status = child->Tick(owner());
        if (status == TaskStatus::Success) {
            finishedIndexes_.push_back(index);
            CallBack(child, true);
        } else if (status == TaskStatus::Failure) {
            // One failure ends the group; children later in the list are not ticked in this pass.
            failMessage_ = child->Message();
            Finish(false);
            CallBack(child, false);
            return;
        }
    }
    if (finishedIndexes_.size() == tasks_.size()) Finish(true);
}

}  // namespace tovrane
