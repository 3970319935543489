#pragma once
// Waiting for web requests in tests: run frames of the given length (which tick the requests) and
// let the worker threads work between them, until the condition holds or a bounded wall-clock limit
// passes. The frames decide how far the engine's clocks move; the limit only stops a hung test.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"

namespace tovrane::test {

inline bool PumpWeb(engine::Engine& engine, const std::function<bool()>& done, float frameSeconds = 0.001f,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        engine.Step(frameSeconds);
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace tovrane::test
