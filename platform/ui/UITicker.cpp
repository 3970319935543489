#include "platform/ui/UITicker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/ui/UILog.h"

namespace tovrane::ui {

UITicker& UITicker::Instance() {
    static UITicker ticker;
    return ticker;
}

UITicker::Id UITicker::Add(Tick tick) {
    if (!tick) return 0;
    entries_.push_back(Entry{++lastId_, std::move(tick), false});
    return lastId_;
}

void UITicker::Remove(Id id) {
    if (id == 0) return;
    for (auto& e : entries_) {
        if (e.id == id) e.removed = true;
    }
    if (!advancing_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void UITicker::Advance(float dt) {
    if (advancing_) {
        LogError("[UITicker]", "Advance called from inside a tick; ignored");
        return;
    }
    advancing_ = true;
    // A tick added during this pass first runs on the next one; the deque keeps running entries in place.
    const std::size_t end = entries_.size();
    for (std::size_t i = 0; i < end; ++i) {
        Entry& e = entries_[i];
        if (e.removed) continue;
        // A failing tick is dropped; letting it escape would leave the clock stuck as "advancing".
        try {
            if (!e.tick(dt)) e.removed = true;
        } catch (const std::exception& ex) {
            LogError("[UITicker]", std::string("a tick failed and was dropped: ").append(ex.what()));
            e.removed = true;
        } catch (...) {
            LogError("[UITicker]", "a tick failed and was dropped: unknown exception");
            e.removed = true;
        }
    }
    advancing_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

std::size_t UITicker::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

}  // namespace tovrane::ui
