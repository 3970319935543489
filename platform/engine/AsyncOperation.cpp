#include "platform/engine/AsyncOperation.h"

#include <exception>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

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
    // One failing callback must not keep the others from hearing of the end, nor reach whoever
    // finished the operation.
    for (auto& cb : callbacks) {
        try {
            cb(*this);
        } catch (const std::exception& ex) {
            LogSink::Error(std::string("[AsyncOperation]a completion callback threw: ") + ex.what());
        } catch (...) {
            LogSink::Error("[AsyncOperation]a completion callback threw");
        }
    }
}

void AsyncOperation::Track(const std::shared_ptr<AsyncOperation>& op) {
    if (!op || op->isDone()) return;
    if (auto* engine = Engine::Current()) engine->TrackAsync(op);
}

}  // namespace tovrane::engine
