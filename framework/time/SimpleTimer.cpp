#include "framework/time/SimpleTimer.h"

#include <algorithm>
#include <cmath>

#include "framework/time/SlotList.h"

namespace tovrane {

std::size_t SimpleTimer::ActionIndex::Home(const void* receiver, Action::Stub stub) const {
    auto h = reinterpret_cast<std::uintptr_t>(receiver) ^
             (reinterpret_cast<std::uintptr_t>(stub) * 0x9E3779B97F4A7C15ull);
    // Pointers share their low bits; fold the high ones down before masking.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & (buckets_.size() - 1);
}

std::size_t SimpleTimer::ActionIndex::Probe(const Action& action) const {
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = Home(action.Receiver(), action.GetStub());
    while (buckets_[i].stub != nullptr &&
           (buckets_[i].stub != action.GetStub() || buckets_[i].receiver != action.Receiver())) {
        i = (i + 1) & mask;
    }
    return i;
}

std::uint32_t SimpleTimer::ActionIndex::Find(const Action& action) const {
    if (count_ == 0) return kNone;
    const Bucket& b = buckets_[Probe(action)];
    return b.stub == nullptr ? kNone : b.slot;
}

void SimpleTimer::ActionIndex::Insert(const Action& action, std::uint32_t slot) {
    // At most half full, so probes stay short and always end on an empty bucket.
    if (2 * (count_ + 1) > buckets_.size()) Grow();
    Bucket& b = buckets_[Probe(action)];
    if (b.stub == nullptr) ++count_;
    b = Bucket{action.Receiver(), action.GetStub(), slot};
}

void SimpleTimer::ActionIndex::Erase(const Action& action) {
    if (count_ == 0) return;
    const std::size_t mask = buckets_.size() - 1;
    std::size_t hole = Probe(action);
    if (buckets_[hole].stub == nullptr) return;
    --count_;
    // Pull later members of the run back over the hole, so no tombstones are left to probe past.
    for (std::size_t j = (hole + 1) & mask; buckets_[j].stub != nullptr; j = (j + 1) & mask) {
        std::size_t home = Home(buckets_[j].receiver, buckets_[j].stub);
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            buckets_[hole] = buckets_[j];
            hole = j;
        }
    }
    buckets_[hole] = Bucket{};
}

void SimpleTimer::ActionIndex::Clear() {
    // Keeps the buckets, so a timer refilled after ClearAll does not allocate again.
    std::fill(buckets_.begin(), buckets_.end(), Bucket{});
    count_ = 0;
}

void SimpleTimer::ActionIndex::Grow() {
    std::vector<Bucket> old = std::move(buckets_);
    buckets_.assign(old.empty() ? 16 : old.size() * 2, Bucket{});
    const std::size_t mask = buckets_.size() - 1;
    for (const Bucket& b : old) {
        if (b.stub == nullptr) continue;
        std::size_t i = Home(b.receiver, b.stub);
        while (buckets_[i].stub != nullptr) i = (i + 1) & mask;
        buckets_[i] = b;
    }
}

SimpleTimer::SimpleTimer() = default;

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
    const std::uint32_t found = index_.Find(action);
    if (found != ActionIndex::kNone) {
        // Same key, new due time; it keeps its place in the table.
        slots_[found].due = due;
        Arm(found);
        return;
    }
    const std::uint32_t index = TakeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.action = action;
    slot.due = due;
    slot.seq = nextSeq_++;
    slot.live = true;
    index_.Insert(action, index);
    if (dueList_.capacity() < slots_.size()) {
        // A step calls at most every registration; room for that now keeps steps from allocating.
        dueList_.reserve(slots_.capacity());
        dueScratch_.reserve(slots_.capacity());
    }
    Arm(index);
}

void SimpleTimer::RemoveTimer(const Action& action) {
    if (!action) return;
    const std::uint32_t found = index_.Find(action);
    if (found == ActionIndex::kNone) return;
    Slot& slot = slots_[found];
    slot.live = false;
    ++slot.version;
    slot.action = Action();
    freeSlots_.push_back(found);
    index_.Erase(action);
}

std::string_view SimpleTimer::HolderName() const {
    return timerName_.empty() ? std::string_view("SimpleTimer") : std::string_view(timerName_);
}

bool SimpleTimer::HoldsReceiver(engine::ReceiverId receiver) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const Slot& s) { return s.live && s.action.IsBoundTo(receiver); });
}

std::size_t SimpleTimer::RemoveReceiver(engine::ReceiverId receiver) {
    std::size_t removed = 0;
    for (Slot& slot : slots_) {
        if (!slot.live || !slot.action.IsBoundTo(receiver)) continue;
        const Action action = slot.action;
        RemoveTimer(action);
        ++removed;
    }
    return removed;
}

void SimpleTimer::ClearAll() {
    index_.Clear();
    slots_.clear();
    freeSlots_.clear();
    heap_.clear();
}

void SimpleTimer::Arm(std::uint32_t index) {
    Slot& slot = slots_[index];
    ++slot.version;
    // A NaN due time is never reached; in the heap it would break the order and hold others back.
    if (std::isnan(slot.due)) return;
    heap_.push_back(Armed{slot.due, index, slot.version});
    std::push_heap(heap_.begin(), heap_.end(), LaterDue{});
    if (heap_.size() > 2 * index_.Size() + 64) {
        // Moved due times leave stale records behind; drop them before they pile up.
        heap_.clear();
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            const Slot& other = slots_[i];
            if (other.live && !std::isnan(other.due)) heap_.push_back(Armed{other.due, i, other.version});
        }
        std::make_heap(heap_.begin(), heap_.end(), LaterDue{});
    }
}

void SimpleTimer::OnUpdate() {
    if (index_.Size() == 0) return;
    const float now = GetTime();
    dueScratch_.clear();
    while (!heap_.empty() && heap_.front().due <= now) {
        Armed top = heap_.front();
        std::pop_heap(heap_.begin(), heap_.end(), LaterDue{});
        heap_.pop_back();
        const Slot& slot = slots_[top.slot];
        if (slot.live && slot.version == top.version) {
            dueScratch_.push_back(Due{top.slot, slot.seq});
            // Overlaps the misses on the scattered receivers that the calls below would take in turn.
            __builtin_prefetch(slot.action.Receiver());
        }
    }
    if (dueScratch_.empty()) return;
    std::sort(dueScratch_.begin(), dueScratch_.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });
    dueList_.clear();
    for (const Due& due : dueScratch_) dueList_.push_back(slots_[due.slot].action);

    // The due list is fixed before any call: an action re-added by an earlier callback loses that new
    // registration here and is called once.
    // An action that an earlier callback removed is not called: its receiver may be gone.
    for (std::size_t i = 0; i < dueList_.size(); ++i) {
        Action action = dueList_[i];
        if (index_.Find(action) == ActionIndex::kNone) continue;
        RemoveTimer(action);
        action();
    }
    dueList_.clear();
}

}  // namespace tovrane
