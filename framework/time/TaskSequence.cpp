/*
 * Runs a chain of step records in which each record holds the action that enters the following
 * one. Run links the records and enters the first; from there control moves only when a step calls
 * Next, directly or after a wait on the shared scaled timer. Records with a positive wait are also
 * held in a static map until the wait fires.
 */
#include "framework/time/TaskSequence.h"

#include <unordered_map>

#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"

namespace tovrane {

namespace {

// A record waiting on the shared timer is kept alive here, so a sequence dropped (or cleared) while a
// delay runs leaves no dangling registration behind.
std::unordered_map<SequenceTask*, SequenceTaskPtr>& Pinned() {
    static std::unordered_map<SequenceTask*, SequenceTaskPtr> pinned;
    return pinned;
}

}  // namespace

SequenceTask::SequenceTask(TaskSequence* sequence, Kind kind, Function function, float delay)
    : sequence_(sequence), kind_(kind), delay_(delay) {
    if (kind == Kind::Delayed) {
        delayedFunction_ = std::move(function);
    } else {
        function_ = std::move(function);
    }
}

void SequenceTask::Next() {
    if (next_) {
        // The copy keeps the action alive during the call, since a later step may release this
        // record and empty next_.
        Action next = next_;
        next();
    }
}

void SequenceTask::NextDelay(float seconds) { Wait(seconds, Action::Bind<&SequenceTask::AfterNextDelay>(this)); }

// A wait already on the timer is not cancelled: when it fires, a pause finds next_ empty and does
// nothing, while a delayed step still calls its function.
void SequenceTask::Release() {
    function_ = Function();
    next_ = Action();
    sequence_ = nullptr;
}

void SequenceTask::Enter() {
    switch (kind_) {
        case Kind::Plain:
            if (function_) {
                Function function = function_;
                function(*this);
            }
            break;
        case Kind::Delayed:
        case Kind::Pause: Wait(delay_, Action::Bind<&SequenceTask::AfterStepWait>(this)); break;
    }
}

void SequenceTask::Wait(float seconds, const Action& key) {
    SimpleTimer* timer = TimerUtil::ScaledSimpleTimer();
    if (timer == nullptr) return;
    // Pinned before the timer gets the key, which holds only a raw this. A delay of 0 or less runs
    // inside AddTimer and needs no pin; a repeated wait leaves the existing entry as it is.
    if (seconds > 0.0f) Pinned().emplace(this, shared_from_this());
    timer->AddTimer(seconds, key);
}

void SequenceTask::Unpin() {
    SimpleTimer* timer = TimerUtil::ScaledSimpleTimer();
    // Still pinned while either key is registered: a zero delay runs at once beside a pending one.
    if (timer != nullptr && (timer->Contains(Action::Bind<&SequenceTask::AfterStepWait>(this)) ||
                             timer->Contains(Action::Bind<&SequenceTask::AfterNextDelay>(this)))) {
        return;
    }
    Pinned().erase(this);
}

void SequenceTask::AfterStepWait() {
    // Unpin may drop the last other reference, so self keeps the record alive to the end of the
    // call.
    SequenceTaskPtr self = shared_from_this();
    Unpin();
    if (kind_ == Kind::Pause) {
        Next();
    } else if (delayedFunction_) {
        Function function = delayedFunction_;
        function(*this);
    }
}

void SequenceTask::AfterNextDelay() {
    SequenceTaskPtr self = shared_from_this();
    Unpin();
    Next();
}

TaskSequence::~TaskSequence() { Clear(); }

TaskSequence& TaskSequence::Add(const Function& function) {
    steps_.push_back(SequenceTaskPtr(new SequenceTask(this, SequenceTask::Kind::Plain, function, 0.0f)));
    return *this;
}

TaskSequence& TaskSequence::Add(bool condition, const Function& function) {
    if (condition) Add(function);
    return *this;
}

// Exactly one step is added, a for true and b for false.
TaskSequence& TaskSequence::Add(bool condition, const Function& a, const Function& b) {
    return Add(condition ? a : b);
}

TaskSequence& TaskSequence::Add(float delay, const Function& function) {
    steps_.push_back(SequenceTaskPtr(new SequenceTask(this, SequenceTask::Kind::Delayed, function, delay)));
    return *this;
}

TaskSequence& TaskSequence::AddDelay(float delay) {
    steps_.push_back(SequenceTaskPtr(new SequenceTask(this, SequenceTask::Kind::Pause, Function(), delay)));
    return *this;
}

TaskSequence* TaskSequence::Run() {
    if (closed_) return nullptr;
    // Each link holds the following record, so a chain still running outlives a dropped sequence.
    for (std::size_t i = 0; i + 1 < steps_.size(); ++i) {
        SequenceTaskPtr following = steps_[i + 1];
        steps_[i]->next_ = Action::FromLambda([following] { following->Enter(); });
    }
    if (!steps_.empty()) {
        steps_.back()->next_ = onFinish_;
        // A local reference, because the step's function may clear the sequence while it is
        // running. Without steps nothing is entered and the finish action is not called.
        SequenceTaskPtr first = steps_.front();
        first->Enter();
    }
    return this;
}

void TaskSequence::Clear() {
    onFinish_ = Action();
    // Emptying each next_ also drops the reference it holds to the following record, and a later
    // Next on a released step does nothing.
    for (const SequenceTaskPtr& step : steps_) step->Release();
    steps_.clear();
}

}  // namespace tovrane
