#include "framework/time/SimpleTimer.h"

#include <algorithm>

namespace tovrane {

namespace {
struct LaterDue {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.due > b.due;
    }
};
}  // namespace

SimpleTimer::SimpleTimer() : index_(&pool_) {}

SimpleTimer::~SimpleTimer() { ClearAll(); }

void SimpleTimer::SetTimer(const std::string& name, TimerTimeType type) {
    timerName_ = name + "_" + TimerTimeTypeName(type);
    timeType_ = type;
}

void SimpleTimer::AddTimer(float delay, const Action& action) {
    if (!action) return;
    if (delay <= 0.0f) {
        action();
        return;
    }
    const float due = GetTime() + delay;
    auto found = index_.find(action);
    if (found != index_.end()) {
        // Same key, new due time; it keeps its place in the table.
        slots_[found->second].due = due;
        Arm(found->second);
        return;
    }
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.action = action;
    slot.due = due;
    slot.seq = nextSeq_++;
    slot.live = true;
    index_.emplace(action, index);
    Arm(index);
}

void SimpleTimer::RemoveTimer(const Action& action) {
    if (!action) return;
    auto found = index_.find(action);
    if (found == index_.end()) return;
    Slot& slot = slots_[found->second];
    slot.live = false;
    ++slot.version;
    slot.action = Action();
    freeSlots_.push_back(found->second);
    index_.erase(found);
}

void SimpleTimer::ClearAll() {
    index_.clear();
    slots_.clear();
    freeSlots_.clear();
    heap_.clear();
}

void SimpleTimer::Arm(std::uint32_t index) {
    Slot& slot = slots_[index];
    ++slot.version;
    heap_.push_back(Armed{slot.due, index, slot.version});
    std::push_heap(heap_.begin(), heap_.end(), LaterDue{});
    if (heap_.size() > 2 * index_.size() + 64) {
        // Moved due times leave stale records behind; drop them before they pile up.
        heap_.clear();
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].live) heap_.push_back(Armed{slots_[i].due, i, slots_[i].version});
        }
        std::make_heap(heap_.begin(), heap_.end(), LaterDue{});
    }
}

void SimpleTimer::OnUpdate() {
    if (index_.empty()) return;
    const float now = GetTime();
    dueScratch_.clear();
    while (!heap_.empty() && heap_.front().due <= now) {
        Armed top = heap_.front();
        std::pop_heap(heap_.begin(), heap_.end(), LaterDue{});
        heap_.pop_back();
        const Slot& slot = slots_[top.slot];
        if (slot.live && slot.version == top.version) dueScratch_.push_back(Due{top.slot, slot.seq});
    }
    if (dueScratch_.empty()) return;
    std::sort(dueScratch_.begin(), dueScratch_.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });
    dueList_.clear();
    for (const Due& due : dueScratch_) dueList_.push_back(slots_[due.slot].action);

    // The due list is fixed before any call: an action re-added by an earlier callback loses that new
    // registration here and is called once.
    for (std::size_t i = 0; i < dueList_.size(); ++i) {
        Action action = dueList_[i];
        RemoveTimer(action);
        action();
    }
    dueList_.clear();
}

}  // namespace tovrane
