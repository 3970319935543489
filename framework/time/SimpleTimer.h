#pragma once
// One-shot delays keyed by the action to call: adding an action again moves its due time.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/clock/TimeSource.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Component.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

class SimpleTimer : public engine::Component, public engine::RegisteredHolder {
public:
    using Action = Delegate<void()>;

    SimpleTimer();
    ~SimpleTimer();
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;

    void SetTimer(const std::string& name, TimerTimeType type);
    const std::string& timerName() const { return timerName_; }
    TimerTimeType timeType() const { return timeType_; }

    // A delay of 0 or less calls the action at once and keeps nothing.
    void AddTimer(float delay, const Action& action);
    void RemoveTimer(const Action& action);
    void ClearAll();

    // Destroys this component at the end of the frame; its scene object stays.
    void Destroy() { engine::Object::Destroy(this); }

    // The frame step, run from the engine's update.
    void OnUpdate();

    std::size_t Count() const { return index_.Size(); }
    bool Contains(const Action& action) const { return index_.Find(action) != ActionIndex::kNone; }

    std::string_view HolderName() const override;
    bool HoldsReceiver(engine::ReceiverId receiver) const override;
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override;

protected:
    void Update() override { OnUpdate(); }
    void OnDestroy() override { ClearAll(); }

private:
    // Action -> slot, open addressing with linear probing in one array: a step removes and re-adds
    // actions all the time, and this keeps that to a probe or two with no node to allocate.
    class ActionIndex {
    public:
        static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
        std::size_t Size() const { return count_; }
        std::uint32_t Find(const Action& action) const;
        void Insert(const Action& action, std::uint32_t slot);
        void Erase(const Action& action);
        void Clear();

    private:
        struct Bucket {
            const void* receiver = nullptr;
            // Null marks an empty bucket; a stored action always has a stub.
            Action::Stub stub = nullptr;
            std::uint32_t slot = 0;
        };
        std::size_t Home(const void* receiver, Action::Stub stub) const;
        std::size_t Probe(const Action& action) const;
        void Grow();

        std::vector<Bucket> buckets_;
        std::size_t count_ = 0;
    };

    struct Slot {
        Action action;
        float due = 0.0f;
        std::uint64_t seq = 0;
        std::uint32_t version = 0;
        bool live = false;
    };
    struct Armed {
        float due;
        std::uint32_t slot;
        std::uint32_t version;
    };
    struct Due {
        std::uint32_t slot;
        std::uint64_t seq;
    };

    float GetTime() const { return TimeSource::Read(timeType_); }
    void Arm(std::uint32_t slot);

    std::string timerName_;
    TimerTimeType timeType_ = TimerTimeType::Null;

    ActionIndex index_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Armed> heap_;
    std::uint64_t nextSeq_ = 0;
    // Reused by every step.
    std::vector<Due> dueScratch_;
    std::vector<Action> dueList_;
};

}  // namespace tovrane
