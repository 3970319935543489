#include "app/StopSignals.h"

#include <atomic>
#include <csignal>

namespace tovrane::app {

namespace {
// Lock-free, so the handler may write it.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) { requested.store(true, std::memory_order_relaxed); }
}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted sleeps and reads go on; the loop sees the request at its next frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignals::TakeRequest() { return requested.exchange(false, std::memory_order_relaxed); }

void StopSignals::Request() { OnStopSignal(0); }

}  // namespace tovrane::app
