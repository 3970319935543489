#pragma once
// A chain of steps run one after another. Each step's function gets its record and calls Next (or
// NextDelay) when it is done, possibly much later; a step that never does stops the chain there.
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

namespace tovrane {

class TaskSequence;

class SequenceTask : public std::enable_shared_from_this<SequenceTask> {
public:
    using Function = Delegate<void(SequenceTask&)>;
    using Action = Delegate<void()>;

    // Runs the following step (or the sequence's finish action after the last); nothing once released.
    void Next();
    // Next after that many seconds of scaled time. Asking again before it fires moves the due time.
    void NextDelay(float seconds);
    void Release();
    // The names the feature flows use for the same operations.
    void NextAfter(float seconds) { NextDelay(seconds); }
    void Dispose() { Release(); }

    TaskSequence* sequence() const { return sequence_; }
    const Function& function() const { return function_; }
    const Action& next() const { return next_; }

private:
    friend class TaskSequence;
    enum class Kind { Plain, Delayed, Pause };
    SequenceTask(TaskSequence* sequence, Kind kind, Function function, float delay);

    // Reaching the step: a plain one calls its function, a delayed one or a pause starts its wait.
    void Enter();
    // Each record has one timer key for its own wait and one for NextDelay, so asking again for the
    // same wait moves it instead of adding a second.
    void Wait(float seconds, const Action& key);
    void AfterStepWait();
    void AfterNextDelay();
    void Unpin();

    TaskSequence* sequence_;
    Kind kind_;
    Function function_;
    // The delayed step's function, kept apart from function_ so a delay still running after
    // Release calls it with the released record.
    Function delayedFunction_;
    float delay_;
    Action next_;
};

using SequenceTaskPtr = std::shared_ptr<SequenceTask>;

class TaskSequence {
public:
    using Function = SequenceTask::Function;
    using Action = SequenceTask::Action;

    TaskSequence() = default;
    explicit TaskSequence(Action onFinish) : onFinish_(std::move(onFinish)) {}
    ~TaskSequence();
    TaskSequence(const TaskSequence&) = delete;
    TaskSequence& operator=(const TaskSequence&) = delete;

    TaskSequence& Add(const Function& function);
    TaskSequence& Add(bool condition, const Function& function);
    TaskSequence& Add(bool condition, const Function& a, const Function& b);
    // The step waits the delay (scaled seconds) when reached, then calls the function.
    TaskSequence& Add(float delay, const Function& function);
    // A pure pause.
    TaskSequence& AddDelay(float delay);

    // Links the steps and calls the first; null when the sequence is closed.
    TaskSequence* Run();
    void Clear();
    // A closed sequence no longer runs.
    void Close() { closed_ = true; }
    bool IsClosed() const { return closed_; }

    std::size_t Count() const { return steps_.size(); }

private:
    Action onFinish_;
    std::vector<SequenceTaskPtr> steps_;
    bool closed_ = false;
};

// The names the feature flows use for a step and its runner.
using SequenceStep = SequenceTask;
using StepSequence = TaskSequence;

}  // namespace tovrane
