#pragma once
// Timers keyed by a name, with pause and resume, remaining-time queries and operations on every name
// with a prefix. Additions and removals take effect at the next step, so handlers may change the
// table freely while it is being walked.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/clock/TimeSource.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Component.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

class HeavyTimer;

enum class HeavyTimerMode : std::int32_t { Normal = 0, Repeat = 1 };

struct HeavyTimerEntry {
    using Handler = Delegate<void()>;
    using Args = std::vector<std::any>;
    using ArgsHandler = Delegate<void(const Args&)>;

    HeavyTimer* heavyTimer = nullptr;
    std::string name;
    HeavyTimerMode mode = HeavyTimerMode::Normal;
    float startTime = 0.0f;
    float duration = 0.0f;
    bool isBreak = false;
    float breakStartTime = 0.0f;
    // Total length of the completed pauses since startTime.
    float breakDuration = 0.0f;
    Handler handler;
    ArgsHandler argsHandler;
    Args args;

    float LeftTime(float now) const;
    void Break(float now);
    void Resume(float now);
};

class HeavyTimer : public engine::Component, public engine::RegisteredHolder {
public:
    using Handler = HeavyTimerEntry::Handler;
    using ArgsHandler = HeavyTimerEntry::ArgsHandler;
    using Args = HeavyTimerEntry::Args;

    HeavyTimer() = default;
    ~HeavyTimer() { ClearAll(); }
    HeavyTimer(const HeavyTimer&) = delete;
    HeavyTimer& operator=(const HeavyTimer&) = delete;

    void SetTimer(const std::string& name, TimerTimeType type);
    const std::string& timerName() const { return timerName_; }
    TimerTimeType timeType() const { return timeType_; }

    // True when accepted; the timer becomes active at the next step.
    bool AddTimer(const std::string& name, float duration, const Handler& action);
    bool AddTimer(const std::string& name, float duration, const ArgsHandler& action, Args args);
    bool AddRepeatTimer(const std::string& name, float interval, const Handler& action);
    bool AddRepeatTimer(const std::string& name, float interval, const ArgsHandler& action, Args args);

    void BreakTimer(const std::string& name);
    void ResumeTimer(const std::string& name);
    // False when the name is not active; otherwise it leaves at the next step.
    bool RemoveTimer(const std::string& name);
    bool IsRunning(const std::string& name) const;
    float GetTimerLeft(const std::string& name) const;

    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);
    float GetTimerLeftWithPrefix(std::string_view prefix) const;

    void ClearAll();

    std::string_view HolderName() const override;
    bool HoldsReceiver(engine::ReceiverId receiver) const override;
    // Every named timer whose handler is bound to the receiver.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override;

    // Destroys this component at the end of the frame; its scene object stays.
    void Destroy() { engine::Object::Destroy(this); }

    // The frame step, run from the engine's update.
    void OnUpdate();

    std::size_t PendingCount() const { return addingTimers_.size(); }
    std::size_t ActiveCount() const { return timers_.size(); }

protected:
    void Update() override { OnUpdate(); }
    void OnDestroy() override { ClearAll(); }

private:
    float GetTime() const { return TimeSource::Read(timeType_); }
    bool Add(const std::string& name, float duration, HeavyTimerMode mode, const Handler& handler,
             const ArgsHandler& argsHandler, Args args);
    HeavyTimerEntry* FindActive(const std::string& name);
    const HeavyTimerEntry* FindActive(const std::string& name) const;
    void Activate(HeavyTimerEntry entry);
    void Reindex();
    std::vector<std::string> ActiveNamesWithPrefix(std::string_view prefix) const;

    std::string timerName_;
    TimerTimeType timeType_ = TimerTimeType::Null;

    // Both tables keep their order of first insertion; replacing a name keeps its place.
    std::vector<HeavyTimerEntry> addingTimers_;
    std::vector<HeavyTimerEntry> timers_;
    std::unordered_map<std::string, std::size_t> activeIndex_;
    std::vector<std::string> removingNames_;
};

}  // namespace tovrane
