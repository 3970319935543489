#pragma once
// A pending operation that finishes over frames (resource loads, later web requests). The engine
// ticks every tracked operation once at the start of each frame.
#include <functional>
#include <memory>
#include <vector>

namespace tovrane::engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    int priority = 0;

    // Runs once when the operation ends; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Hands the operation to the current engine so it is ticked each frame until done.
    static void Track(const std::shared_ptr<AsyncOperation>& op);

protected:
    // Called once a frame while not done; call Complete() (or SetProgress) from here.
    virtual void Tick() {}
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    friend class Engine;

    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace tovrane::engine
