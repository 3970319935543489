#pragma once
// Runs actions on worker threads (at most MaxAsyncThreads at a time) and hands actions back to the
// main thread, at once or after a delay on the frame clock.
//
// Work from other threads enters through locked lists; each update moves a whole list out under
// its lock and runs it after unlocking, so an action may hand back more work without deadlock.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Delegate.h"
#include "framework/core/ProcessSingleton.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

struct DelayedAction {
    float dueTime = 0.0f;  // seconds of the frame clock
    Delegate<void()> action;

    friend bool operator==(const DelayedAction& a, const DelayedAction& b) {
        return a.dueTime == b.dueTime && a.action == b.action;
    }
};

class ThreadMgr : public ProcessSingleton<ThreadMgr>, public engine::RegisteredHolder {
public:
    using Action = Delegate<void()>;
    static constexpr int MaxAsyncThreads = 8;

    ThreadMgr() = default;
    ThreadMgr(const ThreadMgr&) = delete;
    ThreadMgr& operator=(const ThreadMgr&) = delete;
    // Waits for the work already handed to the workers.
    ~ThreadMgr();

    // Any thread. Blocks the caller while MaxAsyncThreads actions are still running.
    void RunAsyncThread(Action action);

    // Any thread. A delay other than 0 (negative included) waits on the frame clock.
    void RunMainThread(Action action);
    void RunMainThread(float delay, Action action);

    // Main thread, once per frame, with the game time at the start of this frame (it stands still
    // while the time scale is 0).
    void Update(float frameClock);

    float FrameClock() const { return frameClock_.load(std::memory_order_acquire); }

    // Main thread: where a delayed hand-back asked on the main thread reads the time, so one asked
    // earlier in a frame than the update is not timed from the previous frame. Other threads use
    // the frame clock of the last update.
    void SetMainThreadClock(std::function<float()> clock);
    int RunningCount() const { return runningCount_.load(std::memory_order_acquire); }

    // Hand-backs waiting for the main thread (at once or delayed); work already on a worker runs.
    std::string_view HolderName() const override { return "ThreadMgr"; }
    bool HoldsReceiver(engine::ReceiverId receiver) const override;
    // Main thread. Also takes them out of the batch being run, so none of them is called after.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override;

private:
    void WorkerLoop();
    static void RunGuarded(const Action& action, const char* where);

    std::atomic<float> frameClock_{0.0f};
    std::function<float()> mainThreadClock_;
    std::atomic<std::thread::id> mainThread_{};
    std::atomic<int> runningCount_{0};

    mutable std::mutex mainMutex_;
    std::vector<Action> mainActions_;
    std::vector<Action> mainBatch_;  // main thread only

    mutable std::mutex delayedMutex_;
    std::vector<DelayedAction> delayedActions_;
    std::vector<DelayedAction> dueBatch_;  // main thread only

    std::mutex poolMutex_;
    std::condition_variable workAvailable_;
    std::condition_variable slotFree_;
    std::deque<Action> poolQueue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace tovrane
