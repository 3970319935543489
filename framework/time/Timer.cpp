#include "framework/time/Timer.h"

#include <algorithm>
#include <cmath>

#include "framework/log/LogUtil.h"
#include "framework/time/SlotList.h"

namespace tovrane {

TimerTask::TimerTask(Key, Timer& owner, std::int32_t count, float interval, Callback callback, Args args,
                     bool frameUpdate)
    : repeatCount(count),
      interval(interval),
      isFrameUpdate_(frameUpdate),
      onCallBack(std::move(callback)),
      args(std::move(args)),
      owner_(owner.self_) {}

Timer* TimerTask::timer() const {
    auto owner = owner_.lock();
    return owner ? *owner : nullptr;
}

void TimerTask::SetRunning(bool running) {
    if (isRunning_ == running) return;
    isRunning_ = running;
    Timer* owner = timer();
    if (running && !isFrameUpdate_) {
        triggerTime_ = (owner != nullptr ? owner->GetTime() : 0.0f) + interval;
    }
    if (owner != nullptr) owner->ArmTask(*this);
}

void TimerTask::Fire() {
    if (onCallBack) onCallBack(*this);
}

void TimerTask::Stop(bool fireFirst) {
    if (fireFirst) Fire();
    Kill();
}

void TimerTask::Kill() {
    // The timer may hold the last reference; keep this task alive until the removal is over.
    TimerTaskPtr self = shared_from_this();
    if (Timer* owner = timer()) owner->RemoveTimer(self);
}

Timer::Timer() : self_(std::make_shared<Timer*>(this)) {}

Timer::~Timer() { ClearAll(); }

void Timer::SetTimer(const std::string& name, TimerTimeType type) {
    timerName_ = name + "_" + TimerTimeTypeName(type);
    timeType_ = type;
}

TimerTaskPtr Timer::Make(std::int32_t count, float interval, TimerTask::Callback callback, TimerTask::Args args,
                         bool frameUpdate) {
    // One allocation for the task and its count keeps tasks packed, which a step walking them feels.
    auto task = std::make_shared<TimerTask>(TimerTask::Key{}, *this, count, interval, std::move(callback),
                                            std::move(args), frameUpdate);
    if (!frameUpdate) task->triggerTime_ = GetTriggerTime(interval);
    AddTimer(task);
    return task;
}

TimerTaskPtr Timer::AddTimer(float interval, TimerTask::Callback callback, TimerTask::Args args) {
    return Make(1, interval, std::move(callback), std::move(args), false);
}

TimerTaskPtr Timer::AddRepeatTimer(std::int32_t repeatCount, float interval, TimerTask::Callback callback,
                                   TimerTask::Args args) {
    return Make(repeatCount, interval, std::move(callback), std::move(args), false);
}

TimerTaskPtr Timer::AddLoopTimer(float interval, TimerTask::Callback callback, TimerTask::Args args) {
    return Make(INFINITE_LOOP, interval, std::move(callback), std::move(args), false);
}

TimerTaskPtr Timer::AddFrameUpdateTimer(TimerTask::Callback callback, TimerTask::Args args) {
    return Make(INFINITE_LOOP, 0.0f, std::move(callback), std::move(args), true);
}

void Timer::AddTimer(const TimerTaskPtr& task) {
    if (!task) return;
    if (!task->isFrameUpdate_ && task->interval <= 0.0f) {
        task->Fire();
        return;
    }
    if (task->timer() != this) {
        // A task's entries live in the timer that made it; another timer cannot keep track of them.
        LogUtil::LogErrorFormat("[Timer]Add Timer Error: Task Belongs To Another Timer, {0}", timerName_);
        return;
    }
    const std::uint32_t index = TakeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.task = task;
    slot.seq = nextSeq_++;
    slot.nextOfTask = -1;
    slot.live = true;
    slot.running = task->isRunning_;
    slot.frameUpdate = task->isFrameUpdate_;
    // Append to the task's own chain so its first occurrence stays at the head.
    if (task->headSlot_ < 0) {
        task->headSlot_ = static_cast<std::int32_t>(index);
    } else {
        std::int32_t last = task->headSlot_;
        while (slots_[last].nextOfTask >= 0) last = slots_[last].nextOfTask;
        slots_[last].nextOfTask = static_cast<std::int32_t>(index);
    }
    ++liveCount_;
    // A step fires at most every stored entry; room for that now keeps steps from allocating.
    if (fireList_.capacity() < slots_.size()) {
        fireList_.reserve(slots_.capacity());
        dueScratch_.reserve(slots_.capacity());
    }
    if (task->isFrameUpdate_) {
        frameSlots_.push_back(FrameEntry{index, slot.seq});
    } else {
        Arm(index);
    }
}

void Timer::RemoveTimer(const TimerTaskPtr& task) {
    if (!task || liveCount_ == 0 || task->headSlot_ < 0 || task->timer() != this) return;
    auto index = static_cast<std::uint32_t>(task->headSlot_);
    Slot& slot = slots_[index];
    task->headSlot_ = slot.nextOfTask;
    // Its heap record and frame entry are now stale and are dropped when next met.
    slot.live = false;
    ++slot.version;
    slot.nextOfTask = -1;
    Drop(std::move(slot.task));
    freeSlots_.push_back(index);
    --liveCount_;
}

void Timer::Drop(TimerTaskPtr task) {
    if (stepping_) graveyard_.push_back(std::move(task));
}

bool Timer::Contains(const TimerTaskPtr& task) const { return task && task->timer() == this && task->headSlot_ >= 0; }

std::string_view Timer::HolderName() const {
    return timerName_.empty() ? std::string_view("Timer") : std::string_view(timerName_);
}

bool Timer::HoldsReceiver(engine::ReceiverId receiver) const {
    for (const Slot& slot : slots_) {
        if (slot.live && slot.task->onCallBack.IsBoundTo(receiver)) return true;
    }
    return false;
}

std::size_t Timer::RemoveReceiver(engine::ReceiverId receiver) {
    std::size_t removed = 0;
    for (Slot& slot : slots_) {
        if (!slot.live || !slot.task->onCallBack.IsBoundTo(receiver)) continue;
        const TimerTaskPtr task = slot.task;
        // A task stored twice goes from every slot it holds.
        while (task->headSlot_ >= 0 && task->timer() == this) {
            RemoveTimer(task);
            ++removed;
        }
    }
    return removed;
}

void Timer::ClearAll() {
    for (Slot& slot : slots_) {
        if (!slot.live) continue;
        slot.task->headSlot_ = -1;
        Drop(std::move(slot.task));
    }
    // Clearing keeps the capacity, so a timer refilled after ClearAll does not allocate again.
    slots_.clear();
    freeSlots_.clear();
    heap_.clear();
    frameSlots_.clear();
    liveCount_ = 0;
}

void Timer::Arm(std::uint32_t index) {
    Slot& slot = slots_[index];
    ++slot.version;
    // A NaN due time is never reached; kept out of the heap, where it would break the order and
    // could hold every other task back.
    if (!slot.running || slot.frameUpdate || std::isnan(slot.task->triggerTime_)) return;
    heap_.push_back(Armed{slot.task->triggerTime_, index, slot.version});
    std::push_heap(heap_.begin(), heap_.end(), LaterDue{});
    if (heap_.size() > 2 * liveCount_ + 64) RebuildHeap();
}

void Timer::ArmTask(TimerTask& task) {
    for (std::int32_t s = task.headSlot_; s >= 0; s = slots_[s].nextOfTask) {
        slots_[s].running = task.isRunning_;
        // A paused slot keeps its stale heap record; the step drops it, and resuming arms afresh.
        if (task.isRunning_) Arm(static_cast<std::uint32_t>(s));
    }
}

void Timer::RebuildHeap() {
    heap_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.live && slot.running && !slot.frameUpdate && !std::isnan(slot.task->triggerTime_)) {
            heap_.push_back(Armed{slot.task->triggerTime_, i, slot.version});
        }
    }
    std::make_heap(heap_.begin(), heap_.end(), LaterDue{});
}

void Timer::OnUpdate() {
    if (liveCount_ == 0) return;
    const float now = GetTime();

    // Everything due is gathered before any callback runs, so a task added or re-armed by a callback
    // waits for the next step and a task removed or paused by an earlier callback still fires now.
    dueScratch_.clear();
    while (!heap_.empty() && heap_.front().due <= now) {
        Armed top = heap_.front();
        std::pop_heap(heap_.begin(), heap_.end(), LaterDue{});
        heap_.pop_back();
        const Slot& slot = slots_[top.slot];
        if (slot.live && slot.version == top.version && slot.running) {
            dueScratch_.push_back(FrameEntry{top.slot, slot.seq});
            // Due tasks lie scattered in memory; fetching them now overlaps the misses the fire
            // loop would otherwise take one after another.
            __builtin_prefetch(slot.task.get());
        }
    }
    std::sort(dueScratch_.begin(), dueScratch_.end(),
              [](const FrameEntry& a, const FrameEntry& b) { return a.seq < b.seq; });

    // Merge with the every-frame tasks by order of addition, dropping stale frame entries on the way.
    fireList_.clear();
    std::size_t d = 0, keep = 0;
    for (std::size_t f = 0; f < frameSlots_.size(); ++f) {
        FrameEntry entry = frameSlots_[f];
        const Slot& slot = slots_[entry.slot];
        if (!slot.live || slot.seq != entry.seq) continue;
        frameSlots_[keep++] = entry;
        if (!slot.running) continue;
        while (d < dueScratch_.size() && dueScratch_[d].seq < entry.seq) {
            fireList_.push_back(slots_[dueScratch_[d++].slot].task.get());
        }
        fireList_.push_back(slot.task.get());
    }
    frameSlots_.resize(keep);
    while (d < dueScratch_.size()) fireList_.push_back(slots_[dueScratch_[d++].slot].task.get());

    stepping_ = true;
    // Indexed: callbacks never touch fireList_, but may add tasks (which reallocates slots_).
    for (std::size_t i = 0; i < fireList_.size(); ++i) {
        TimerTask& task = *fireList_[i];
        bool removed = false;
        if (task.repeatCount != INFINITE_LOOP) {
            if (task.repeatCount > 0) {
                if (--task.repeatCount == 0) {
                    task.finished_ = true;
                    RemoveTimer(task.shared_from_this());
                    removed = true;
                }
            } else if (task.repeatCount == 0 && task.finished_) {
                // Another stored entry of a task whose count already ran out: it leaves unfired
                // rather than counting on into the endless value.
                RemoveTimer(task.shared_from_this());
                continue;
            } else {
                // A count that starts at 0 or below is endless; pinning it here keeps it from
                // counting down towards overflow.
                task.repeatCount = INFINITE_LOOP;
            }
        }
        if (!removed && !task.isFrameUpdate_) {
            // Measured from the step that fired, so lateness accumulates.
            task.triggerTime_ = GetTime() + task.interval;
            ArmTask(task);
        }
        task.Fire();
    }
    stepping_ = false;
    fireList_.clear();
    graveyard_.clear();
}

}  // namespace tovrane
