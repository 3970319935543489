#pragma once
// Waiting for a peer in network tests: run frames (which poll the client's sockets) and let the
// network work between them, until the condition holds or a bounded wall-clock limit passes. The
// frames given decide how far the engine's clocks move; the wall-clock limit only stops a test
// that would otherwise hang.
#include <chrono>
#include <functional>

#include "platform/net/WebSocket.h"

namespace tovrane::test {

inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& frame,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        frame();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        engine::WebSocket::RunFor(std::chrono::milliseconds(2));
    }
}

}  // namespace tovrane::test
