/*
 * Runs actions on a limited pool of worker threads, or hands them to the main thread for a later
 * Update. Pool work passes through one queue, with a count that covers waiting and running actions
 * alike. Main-thread work sits in two lists, one for the next Update and one held until a due
 * time. Update moves what is ready into batches under a lock and runs them after releasing it, so
 * an action may post more work without deadlocking.
 */
#include "framework/message/ThreadMgr.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/log/LogUtil.h"

namespace tovrane {

ThreadMgr::~ThreadMgr() {
    {
        std::lock_guard lock(poolMutex_);
        // Set under the mutex so that a worker about to sleep can't miss it. Workers leave only
        // once the queue is empty, so actions already queued still run before the joins return.
        stopping_ = true;
    }
    workAvailable_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void ThreadMgr::RunAsyncThread(Action action) {
    {
        std::unique_lock lock(poolMutex_);
        // Waiting on a signal from the finishing worker instead of polling with sleeps.
        slotFree_.wait(lock, [this] { return runningCount_.load() < MaxAsyncThreads; });
        // Counted when queued, not when started. If one action is unfinished and another arrives,
        // the count is 2 against one worker, so a second starts; had the first finished, the count
        // would be 1 and the idle worker would take it.
        runningCount_.fetch_add(1);
        poolQueue_.push_back(std::move(action));
        // Workers start on demand, never more than can run at once.
        if (workers_.size() < static_cast<std::size_t>(MaxAsyncThreads) &&
            workers_.size() < static_cast<std::size_t>(runningCount_.load())) {
            workers_.emplace_back([this] { WorkerLoop(); });
        }
    }
    workAvailable_.notify_one();
}

void ThreadMgr::WorkerLoop() {
    for (;;) {
        Action action;
        {
            std::unique_lock lock(poolMutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !poolQueue_.empty(); });
            if (poolQueue_.empty()) return;
            action = std::move(poolQueue_.front());
            poolQueue_.pop_front();
        }
        RunGuarded(action, "RunAsyncThread");
        {
            std::lock_guard lock(poolMutex_);
            // Lowered under the mutex, or a caller that has just tested the count could go to
            // sleep after the signal and miss it.
            runningCount_.fetch_sub(1);
        }
        slotFree_.notify_one();
    }
}

void ThreadMgr::RunMainThread(Action action) { RunMainThread(0.0f, std::move(action)); }

void ThreadMgr::RunMainThread(float delay, Action action) {
    if (delay != 0.0f) {
        std::lock_guard lock(delayedMutex_);
        // Only the main thread reads the clock function, so setting it needs no lock.
        const bool onMain = std::this_thread::get_id() == mainThread_.load() && mainThreadClock_;
        // Other threads, and the main thread while no clock is set, count the delay from
        // FrameClock() instead. At 10.0 a delay of 0.5 is due in the first Update whose clock
        // reaches 10.5.
        const float now = onMain ? mainThreadClock_() : FrameClock();
        delayedActions_.push_back(DelayedAction{now + delay, std::move(action)});
        return;
    }
    std::lock_guard lock(mainMutex_);
    mainActions_.push_back(std::move(action));
}

void ThreadMgr::SetMainThreadClock(std::function<float()> clock) {
    // Must be called on the main thread, because the caller's id is what RunMainThread later
    // compares with.
    mainThread_.store(std::this_thread::get_id());
    mainThreadClock_ = std::move(clock);
}

void ThreadMgr::Update(float frameClock) {
    frameClock_.store(frameClock, std::memory_order_release);

    {
        std::lock_guard lock(mainMutex_);
        mainBatch_.clear();
        // An action posted by this batch lands in the emptied list and waits for the next Update.
        mainBatch_.swap(mainActions_);
    }
    // Each action is guarded so one failure does not drop the rest of the batch.
    for (const Action& action : mainBatch_) RunGuarded(action, "RunMainThread");
    mainBatch_.clear();

    {
        std::lock_guard lock(delayedMutex_);
        dueBatch_.clear();
        // Not sorted by due time: what falls due together runs in the order it was added.
        auto kept = delayedActions_.begin();
        // Closes the gaps in one pass, keeping the order. With due times 5, 9, 6 and a clock of 6,
        // 5 and 6 move to the batch, 9 slides to the front and the tail is erased.
        for (auto it = delayedActions_.begin(); it != delayedActions_.end(); ++it) {
            if (it->dueTime <= frameClock) {
                dueBatch_.push_back(std::move(*it));
            } else {
                if (kept != it) *kept = std::move(*it);
                ++kept;
            }
        }
        delayedActions_.erase(kept, delayedActions_.end());
    }
    for (const DelayedAction& due : dueBatch_) RunGuarded(due.action, "RunMainThread");
    dueBatch_.clear();
}

bool ThreadMgr::HoldsReceiver(engine::ReceiverId receiver) const {
    {
        std::lock_guard lock(mainMutex_);
        for (const Action& a : mainActions_) {
            if (a.IsBoundTo(receiver)) return true;
        }
    }
    std::lock_guard lock(delayedMutex_);
    for (const DelayedAction& d : delayedActions_) {
        if (d.action.IsBoundTo(receiver)) return true;
    }
    return false;
}

std::size_t ThreadMgr::RemoveReceiver(engine::ReceiverId receiver) {
    std::size_t removed = 0;
    {
        std::lock_guard lock(mainMutex_);
        removed += static_cast<std::size_t>(
            std::erase_if(mainActions_, [&](const Action& a) { return a.IsBoundTo(receiver); }));
    }
    {
        std::lock_guard lock(delayedMutex_);
        removed += static_cast<std::size_t>(std::erase_if(
            delayedActions_, [&](const DelayedAction& d) { return d.action.IsBoundTo(receiver); }));
    }
    // The batches are walked by index-free loops that skip empty actions, so emptying is enough.
    for (Action& a : mainBatch_) {
        // Emptied in place, not erased, because this can be called by an action while Update is
        // still looping over the batch.
        if (a.IsBoundTo(receiver)) a = Action();
    }
    for (DelayedAction& d : dueBatch_) {
        if (d.action.IsBoundTo(receiver)) d.action = Action();
    }
    return removed;
}

void ThreadMgr::RunGuarded(const Action& action, const char* where) {
    try {
        // Skips actions emptied by RemoveReceiver. On a worker, an exception leaving this function
        // would end the program and the slot would never be given back.
        if (action) action();
    } catch (const std::exception& e) {
        LogUtil::LogErrorFormat("[ThreadMgr]{0} Exception: {1}", where, e.what());
    } catch (...) {
        LogUtil::LogErrorFormat("[ThreadMgr]{0} Exception: unknown exception", where);
    }
}

}  // namespace tovrane
