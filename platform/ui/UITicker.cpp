/*
 * Keeps a list of callbacks that Advance runs with the frame's time step, dropping each one that
 * answers false or throws.
 */
#include "platform/ui/UITicker.h"

#include <exception>
#include <string>

#include "platform/ui/UILog.h"

namespace tovrane::ui {

UITicker& UITicker::Instance() {
    static UITicker ticker;
    return ticker;
}

// Ids are incremented before use and so start at 1, which leaves 0 to mean "nothing was added";
// Remove ignores it.
UITicker::Id UITicker::Add(Tick tick) {
    if (!tick) return 0;
    entries_.Add(Entry{++lastId_, std::move(tick)});
    return lastId_;
}

void UITicker::Remove(Id id) {
    if (id == 0) return;
    entries_.RemoveIf([id](const Entry& e) { return e.id == id; });
}

void UITicker::Advance(float dt) {
    if (entries_.Walking()) {
        LogError("[UITicker]", "Advance called from inside a tick; ignored");
        return;
    }
    // A tick added during this pass first runs on the next one.
    entries_.ForEach([dt](Entry& e) {
        // A failing tick is dropped.
        try {
            return e.tick(dt);
        } catch (const std::exception& ex) {
            LogError("[UITicker]", std::string("a tick failed and was dropped: ").append(ex.what()));
        } catch (...) {
            LogError("[UITicker]", "a tick failed and was dropped: unknown exception");
        }
        // Reached only after a catch: false drops the entry, so the failure isn't repeated on the
        // next pass.
        return false;
    });
}

std::size_t UITicker::Count() const { return entries_.Count(); }

}  // namespace tovrane::ui
