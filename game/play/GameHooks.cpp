/*
 * Holds the hooks and the high-score functions in function-local statics, each of which registers
 * its own reset when first used.
 */
#include "game/play/GameHooks.h"

#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace {

struct HighScoreHooks {
    std::function<int()> reader;
    std::function<void(int)> writer;
    int held = 0;
};

HighScoreHooks& Score() {
    static HighScoreHooks hooks = [] {
        // The lambda calls Score() only when the reset runs; calling it during this initialization
        // would re-enter the static being built.
        engine::ResetRegistry::AddFor<HighScoreHooks>([] { Score() = HighScoreHooks{}; });
        return HighScoreHooks{};
    }();
    return hooks;
}

}  // namespace

GameHooks& GameHooks::Instance() {
    static GameHooks hooks = [] {
        engine::ResetRegistry::AddFor<GameHooks>([] { Instance() = GameHooks{}; });
        return GameHooks{};
    }();
    return hooks;
}

int HighScoreStore::Get() {
    auto& s = Score();
    return s.reader ? s.reader() : s.held;
}

void HighScoreStore::Set(int value) {
    auto& s = Score();
    if (s.writer) {
        s.writer(value);
    } else {
        s.held = value;
    }
}

// Reader and writer are tested separately, so installing only one leaves the other side on the
// held value.
void HighScoreStore::Install(std::function<int()> reader, std::function<void(int)> writer) {
    auto& s = Score();
    s.reader = std::move(reader);
    s.writer = std::move(writer);
}

}  // namespace tovrane
