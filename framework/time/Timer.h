#pragma once
// A list of timed tasks (one-shot, counted repeat, endless loop, every frame), stepped once a frame.
//
// Firing order is the order of addition among the tasks due in a step, as if the whole list were
// scanned; underneath, timed tasks wait in a heap so a step costs what is due, not what is stored.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/clock/TimeSource.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Component.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

class Timer;

class TimerTask : public std::enable_shared_from_this<TimerTask> {
    // Only a Timer makes tasks; the key keeps the constructor usable by make_shared.
    struct Key {
        explicit Key() = default;
    };

public:
    using Callback = Delegate<void(TimerTask&)>;
    using Args = std::vector<std::any>;

    TimerTask(Key, Timer& owner, std::int32_t count, float interval, Callback callback, Args args,
              bool frameUpdate);

    // The fields a step reads come first, so a fired task costs about one cache line.
    // Firings left, or -1 (Timer::INFINITE_LOOP) for endless.
    std::int32_t repeatCount = 1;
    float interval = 0.0f;

private:
    friend class Timer;
    float triggerTime_ = 0.0f;
    // First of this task's entries in its timer (a task added twice is stored twice).
    std::int32_t headSlot_ = -1;
    bool isRunning_ = true;
    bool isFrameUpdate_ = false;
    // Set when the count ran out: a count of 0 then means no firings left, not a count to start from.
    bool finished_ = false;

public:
    Callback onCallBack;
    // Carried for the callback; the timer never reads them.
    Args args;

    float triggerTime() const { return triggerTime_; }
    bool isRunning() const { return isRunning_; }
    bool isFrameUpdate() const { return isFrameUpdate_; }
    // The owning timer, or null once it is gone.
    Timer* timer() const;

    // Resuming restarts the wait in full: time waited before the pause is lost.
    void SetRunning(bool running);
    void Fire();
    void Stop(bool fireFirst);
    void Kill();

private:
    std::weak_ptr<Timer*> owner_;
};

using TimerTaskPtr = std::shared_ptr<TimerTask>;

class Timer : public engine::Component, public engine::RegisteredHolder {
public:
    static constexpr std::int32_t INFINITE_LOOP = -1;

    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetTimer(const std::string& name, TimerTimeType type);
    const std::string& timerName() const { return timerName_; }
    TimerTimeType timeType() const { return timeType_; }

    // Each returns the task, also when a non-positive interval fired it at once and kept nothing.
    TimerTaskPtr AddTimer(float interval, TimerTask::Callback callback, TimerTask::Args args = {});
    TimerTaskPtr AddRepeatTimer(std::int32_t repeatCount, float interval, TimerTask::Callback callback,
                                TimerTask::Args args = {});
    TimerTaskPtr AddLoopTimer(float interval, TimerTask::Callback callback, TimerTask::Args args = {});
    TimerTaskPtr AddFrameUpdateTimer(TimerTask::Callback callback, TimerTask::Args args = {});
    // Puts an existing task (back) on this timer, its trigger time unchanged.
    void AddTimer(const TimerTaskPtr& task);
    // Removes the first stored occurrence.
    void RemoveTimer(const TimerTaskPtr& task);
    float GetTriggerTime(float interval) const { return GetTime() + interval; }
    void ClearAll();

    // Destroys this component at the end of the frame; its scene object stays.
    void Destroy() { engine::Object::Destroy(this); }

    // The frame step, run from the engine's update.
    void OnUpdate();

    std::size_t Count() const { return liveCount_; }
    bool Contains(const TimerTaskPtr& task) const;

    std::string_view HolderName() const override;
    bool HoldsReceiver(engine::ReceiverId receiver) const override;
    // Every stored task whose callback is bound to the receiver.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override;

protected:
    void Update() override { OnUpdate(); }
    void OnDestroy() override { ClearAll(); }

private:
    friend class TimerTask;
    struct Slot {
        TimerTaskPtr task;
        std::uint64_t seq = 0;
        std::uint32_t version = 0;
        std::int32_t nextOfTask = -1;
        bool live = false;
        // The task's running and every-frame flags, mirrored so a step reads only this array until
        // it fires.
        bool running = false;
        bool frameUpdate = false;
    };
    struct Armed {
        float due;
        std::uint32_t slot;
        std::uint32_t version;
    };
    struct FrameEntry {
        std::uint32_t slot;
        std::uint64_t seq;
    };

    float GetTime() const { return TimeSource::Read(timeType_); }
    TimerTaskPtr Make(std::int32_t count, float interval, TimerTask::Callback callback, TimerTask::Args args,
                      bool frameUpdate);
    void Arm(std::uint32_t slot);
    // Mirrors the task's running flag into its slots and re-arms them when it runs.
    void ArmTask(TimerTask& task);
    void Drop(TimerTaskPtr task);
    void RebuildHeap();

    std::string timerName_;
    TimerTimeType timeType_ = TimerTimeType::Null;
    std::shared_ptr<Timer*> self_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Armed> heap_;
    std::vector<FrameEntry> frameSlots_;
    std::size_t liveCount_ = 0;
    std::uint64_t nextSeq_ = 0;
    // Reused by every step so a step allocates nothing.
    std::vector<FrameEntry> dueScratch_;
    std::vector<TimerTask*> fireList_;
    // Tasks removed during a step stay alive here until it ends, so the fire list can hold plain
    // pointers.
    std::vector<TimerTaskPtr> graveyard_;
    bool stepping_ = false;
};

}  // namespace tovrane
