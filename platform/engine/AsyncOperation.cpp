#include "platform/engine/AsyncOperation.h"

#include "platform/engine/Engine.h"

namespace tovrane::engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    // Moved out first: a callback may add another one, which then runs at once.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) cb(*this);
}

void AsyncOperation::Track(const std::shared_ptr<AsyncOperation>& op) {
    if (!op || op->isDone()) return;
    if (auto* engine = Engine::Current()) engine->TrackAsync(op);
}

}  // namespace tovrane::engine
