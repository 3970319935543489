/*
 * Runs named timers in two stages: requests wait in addingTimers_ and removingNames_ until
 * OnUpdate applies them, and the same step then fires what is due. Calls by name look in the
 * active table, not among waiting additions. activeIndex_ maps a name to its position in timers_,
 * so code that shifts the table must rebuild the index. An entry stores its start and its paused
 * time, from which the time left is computed on demand with the clock chosen in SetTimer.
 */
#include "framework/time/HeavyTimer.h"

#include <algorithm>
#include <cmath>

#include "framework/log/LogUtil.h"

namespace tovrane {

// Finished pauses push the end back: with start 10, duration 5 and 2 seconds of pauses, now 14
// gives 2 + 5 - 4 = 3. An overdue timer reads as 0, never as negative.
float HeavyTimerEntry::LeftTime(float now) const {
    return std::max(0.0f, breakDuration + duration - (now - startTime));
}

// A second call during a pause is ignored, so the pause keeps its first start time.
void HeavyTimerEntry::Break(float now) {
    if (isBreak) return;
    isBreak = true;
    breakStartTime = now;
}

// Pausing at 12 and resuming at 15 adds 3 to breakDuration. Without the guard, a call with no open
// pause would add the time since an old breakStartTime.
void HeavyTimerEntry::Resume(float now) {
    if (!isBreak) return;
    isBreak = false;
    breakDuration += now - breakStartTime;
}

// Call this before adding timers: entries hold start times read from the clock chosen here, and
// readings of another clock can't be compared with them.
void HeavyTimer::SetTimer(const std::string& name, TimerTimeType type) {
    timerName_ = name + "_" + TimerTimeTypeName(type);
    timeType_ = type;
}

bool HeavyTimer::AddTimer(const std::string& name, float duration, const Handler& action) {
    return Add(name, duration, HeavyTimerMode::Normal, action, ArgsHandler(), {});
}

bool HeavyTimer::AddTimer(const std::string& name, float duration, const ArgsHandler& action, Args args) {
    return Add(name, duration, HeavyTimerMode::Normal, Handler(), action, std::move(args));
}

bool HeavyTimer::AddRepeatTimer(const std::string& name, float interval, const Handler& action) {
    return Add(name, interval, HeavyTimerMode::Repeat, action, ArgsHandler(), {});
}

bool HeavyTimer::AddRepeatTimer(const std::string& name, float interval, const ArgsHandler& action, Args args) {
    return Add(name, interval, HeavyTimerMode::Repeat, Handler(), action, std::move(args));
}

// Shared path of the four public adders, each of which fills one handler kind and leaves the other
// empty.
bool HeavyTimer::Add(const std::string& name, float duration, HeavyTimerMode mode, const Handler& handler,
                     const ArgsHandler& argsHandler, Args args) {
    if (name.empty()) return false;
    // A one-shot with nothing to wait for is called right here, and false tells that no timer was
    // stored. A repeat with such an interval would be due at every step, so it is refused. NaN
    // fails this comparison and is stored.
    if (duration <= 0.0f) {
        if (mode == HeavyTimerMode::Repeat) {
            LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
            return false;
        }
        if (handler) handler();
        if (argsHandler) argsHandler(args);
        return false;
    }
    HeavyTimerEntry entry;
    entry.heavyTimer = this;
    entry.name = name;
    entry.mode = mode;
    // Time counts from the request, not from the later step that activates the entry.
    entry.startTime = GetTime();
    entry.duration = duration;
    entry.handler = handler;
    entry.argsHandler = argsHandler;
    entry.args = std::move(args);
    // At most one addition waits per name: a later one overwrites the earlier, whose handler is
    // then never called.
    auto pending = std::find_if(addingTimers_.begin(), addingTimers_.end(),
                                [&](const HeavyTimerEntry& e) { return e.name == name; });
    if (pending != addingTimers_.end()) {
        *pending = std::move(entry);
    } else {
        addingTimers_.push_back(std::move(entry));
    }
    return true;
}

// The pointer leads into timers_, so don't keep it across anything that adds to or erases from
// that vector.
HeavyTimerEntry* HeavyTimer::FindActive(const std::string& name) {
    auto found = activeIndex_.find(name);
    return found == activeIndex_.end() ? nullptr : &timers_[found->second];
}

const HeavyTimerEntry* HeavyTimer::FindActive(const std::string& name) const {
    auto found = activeIndex_.find(name);
    return found == activeIndex_.end() ? nullptr : &timers_[found->second];
}

void HeavyTimer::BreakTimer(const std::string& name) {
    if (HeavyTimerEntry* entry = FindActive(name)) entry->Break(GetTime());
}

void HeavyTimer::ResumeTimer(const std::string& name) {
    if (HeavyTimerEntry* entry = FindActive(name)) entry->Resume(GetTime());
}

std::string_view HeavyTimer::HolderName() const {
    return timerName_.empty() ? std::string_view("HeavyTimer") : std::string_view(timerName_);
}

namespace {
bool BoundTo(const HeavyTimerEntry& e, engine::ReceiverId receiver) {
    return e.handler.IsBoundTo(receiver) || e.argsHandler.IsBoundTo(receiver);
}
}  // namespace

bool HeavyTimer::HoldsReceiver(engine::ReceiverId receiver) const {
    auto held = [&](const HeavyTimerEntry& e) {
        return BoundTo(e, receiver) &&
               std::find(removingNames_.begin(), removingNames_.end(), e.name) == removingNames_.end();
    };
    return std::any_of(timers_.begin(), timers_.end(), held) ||
           std::any_of(addingTimers_.begin(), addingTimers_.end(), held);
}

std::size_t HeavyTimer::RemoveReceiver(engine::ReceiverId receiver) {
    // Waiting additions are not walked by any step, so they go at once.
    std::size_t removed = static_cast<std::size_t>(
        std::erase_if(addingTimers_, [&](const HeavyTimerEntry& e) { return BoundTo(e, receiver); }));
    std::vector<std::string> names;
    for (const HeavyTimerEntry& e : timers_) {
        if (BoundTo(e, receiver)) names.push_back(e.name);
    }
    for (const std::string& name : names) {
        // RemoveTimer also returns true for a name already queued, so such names are skipped here
        // to keep them out of the count.
        if (std::find(removingNames_.begin(), removingNames_.end(), name) != removingNames_.end()) continue;
        removed += RemoveTimer(name) ? 1 : 0;
    }
    return removed;
}

// The entry stays in the table until the next step, so IsRunning and the time queries still answer
// for it after this call.
bool HeavyTimer::RemoveTimer(const std::string& name) {
    if (FindActive(name) == nullptr) return false;
    if (std::find(removingNames_.begin(), removingNames_.end(), name) == removingNames_.end()) {
        removingNames_.push_back(name);
    }
    return true;
}

bool HeavyTimer::IsRunning(const std::string& name) const { return FindActive(name) != nullptr; }

// 0 means either that the name is not active or that its time is up; IsRunning tells the two
// apart.
float HeavyTimer::GetTimerLeft(const std::string& name) const {
    const HeavyTimerEntry* entry = FindActive(name);
    return entry == nullptr ? 0.0f : entry->LeftTime(GetTime());
}

std::vector<std::string> HeavyTimer::ActiveNamesWithPrefix(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const HeavyTimerEntry& entry : timers_) {
        if (entry.name.starts_with(prefix)) names.push_back(entry.name);
    }
    return names;
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
    for (const std::string& name : ActiveNamesWithPrefix(prefix)) BreakTimer(name);
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
    for (const std::string& name : ActiveNamesWithPrefix(prefix)) ResumeTimer(name);
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
    // Walking the live table is safe: RemoveTimer only queues the name.
    for (const HeavyTimerEntry& entry : timers_) {
        if (entry.name.starts_with(prefix)) RemoveTimer(entry.name);
    }
}

// Answers for the first match in table order, which need not be the one that ends soonest.
float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
    for (const HeavyTimerEntry& entry : timers_) {
        if (entry.name.starts_with(prefix)) return entry.LeftTime(GetTime());
    }
    return 0.0f;
}

// All four go together: a leftover index would point past the end of timers_, and a leftover
// removal would erase a later timer of the same name.
void HeavyTimer::ClearAll() {
    addingTimers_.clear();
    timers_.clear();
    activeIndex_.clear();
    removingNames_.clear();
}

void HeavyTimer::Activate(HeavyTimerEntry entry) {
    auto found = activeIndex_.find(entry.name);
    if (found != activeIndex_.end()) {
        timers_[found->second] = std::move(entry);
        return;
    }
    // Indexed before the push, while entry.name is still intact and size() is the position the
    // entry will take.
    activeIndex_.emplace(entry.name, timers_.size());
    timers_.push_back(std::move(entry));
}

// Needed after an erase, which shifts later entries: with a, b, c in the table, erasing b moves c
// from position 2 to 1.
void HeavyTimer::Reindex() {
    activeIndex_.clear();
    for (std::size_t i = 0; i < timers_.size(); ++i) activeIndex_.emplace(timers_[i].name, i);
}

void HeavyTimer::OnUpdate() {
    // Removals come before additions, so a name removed and then added again between two steps
    // loses its old entry and keeps the new one.
    if (!removingNames_.empty()) {
        std::erase_if(timers_, [&](const HeavyTimerEntry& e) {
            return std::find(removingNames_.begin(), removingNames_.end(), e.name) != removingNames_.end();
        });
        removingNames_.clear();
        Reindex();
    }
    if (!addingTimers_.empty()) {
        // Moved out first: a handler run later in this step may add again.
        std::vector<HeavyTimerEntry> adding = std::move(addingTimers_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        addingTimers_.clear();
        for (HeavyTimerEntry& entry : adding) Activate(std::move(entry));
    }
    if (timers_.empty()) return;
    // One reading serves the whole walk, so slow handlers don't make later entries due in the same
    // step.
    const float now = GetTime();
    // By index and on copies of the handlers: a handler may call ClearAll, which empties the table
    // under the walk; the walk then simply ends.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        HeavyTimerEntry& entry = timers_[i];
        // Removed by an earlier handler of this step: not called, its receiver may be gone.
        if (!removingNames_.empty() &&
            std::find(removingNames_.begin(), removingNames_.end(), entry.name) != removingNames_.end()) {
            continue;
        }
        // A NaN duration is never reached, as with the other timers; LeftTime alone would read it as 0.
        if (entry.isBreak || entry.LeftTime(now) > 0.0f || std::isnan(entry.duration)) continue;
        if (entry.mode == HeavyTimerMode::Repeat) {
            // The next round counts from this step, not from the exact due time: interval 1
            // started at 0 and reached at 1.3 is next due at 2.3. A long frame thus gives one
            // call, not several.
            entry.startTime = now;
            entry.breakDuration = 0.0f;
        } else {
            // Queued before the handler runs, so the handler may add the same name again: the next
            // step erases this entry and then activates the new one.
            RemoveTimer(entry.name);
        }
        Handler handler = entry.handler;
        ArgsHandler argsHandler = entry.argsHandler;
        // Arguments are copied only when a handler takes them. Don't use entry after the calls
        // below, since a handler may have cleared the table it refers into.
        Args args = argsHandler ? entry.args : Args();
        if (handler) handler();
        if (argsHandler) argsHandler(args);
    }
}

}  // namespace tovrane
