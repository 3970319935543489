#pragma once
// Ctrl-C (SIGINT) and a stop from the shell (SIGTERM) end the game as closing its window does: the
// handler only notes the request; the frame loop asks the application to quit, so the quit steps
// run on the main thread.

namespace tovrane::app {

struct StopSignals {
    // Installs the handlers of both signals for the rest of the process.
    static void Install();
    // Whether a stop signal arrived since the last call; clears it.
    static bool TakeRequest();
    // What the handler does, for tests that cannot send the process a signal.
    static void Request();
};

}  // namespace tovrane::app
