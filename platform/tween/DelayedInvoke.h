#pragma once
// Delayed jobs: run an action after some seconds (scaled or unscaled) or some frames, carrying
// text tags by which they are paused, resumed and cancelled. Jobs marked persistent survive the
// clear an owner does at restart. Jobs added during a frame's pass first count on the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/PassList.h"

namespace tovrane::tween {

using Action = std::function<void()>;

// Steps run back to back; a delay step holds up the ones after it.
class DelayedSequence {
public:
    DelayedSequence& AddMethod(Action action);
    DelayedSequence& AddDelay(float seconds);
    bool Empty() const { return steps_.empty(); }

private:
    friend class DelayedInvoke;
    struct Step {
        double wait = 0.0;
        Action action;
    };
    std::vector<Step> steps_;
};

struct InvokeOptions {
    // One or more tags, separated by commas or spaces.
    std::string tags;
    bool unscaled = false;
    // Kept by ClearNonPersistent, the clear an owner runs at restart.
    bool persistent = false;

    InvokeOptions& WithTags(std::string value) {
        tags = std::move(value);
        return *this;
    }
    InvokeOptions& WithUnscaled(bool value = true) {
        unscaled = value;
        return *this;
    }
    InvokeOptions& WithPersistent(bool value = true) {
        persistent = value;
        return *this;
    }
};

struct DelayedJob {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const DelayedJob&) const = default;
};

class DelayedInvoke {
public:
    static DelayedInvoke& Instance();

    DelayedInvoke();
    DelayedInvoke(const DelayedInvoke&) = delete;
    DelayedInvoke& operator=(const DelayedInvoke&) = delete;
    ~DelayedInvoke();

    // The runner's home object keeps across scene loads when asked; recorded for the engine glue.
    void Init(bool keepAcrossSceneLoads);
    bool IsInitialised() const { return initialised_; }
    bool KeepsAcrossSceneLoads() const { return keepAcrossSceneLoads_; }

    // A tag no other call of this runner has handed out.
    std::string CreateTag();

    // Never runs inside the call: a delay of 0 runs on the next Update.
    DelayedJob Run(float delaySeconds, Action action, const InvokeOptions& options = {});
    DelayedJob RunAfterFrames(int frames, Action action, const InvokeOptions& options = {});
    DelayedJob Run(const DelayedSequence& sequence, float delaySeconds, const InvokeOptions& options = {});

    void Pause(std::string_view tag);
    void Pause(std::span<const std::string> tags);
    void Resume(std::string_view tag);
    void Resume(std::span<const std::string> tags);
    // Each answers how many pending jobs it cancelled.
    int Cancel(std::string_view tag);
    int Cancel(std::span<const std::string> tags);
    bool Cancel(DelayedJob job);
    int CancelAll();
    int ClearNonPersistent();

    bool IsPending(DelayedJob job) const;
    bool IsPaused(DelayedJob job) const;
    int PendingCount() const;

    void Update(float scaledDelta, float unscaledDelta);

private:
    struct Job;
    DelayedJob Add(std::unique_ptr<Job> job, const InvokeOptions& options);
    Job* Find(DelayedJob job) const;
    template <class Change>
    int ForTagged(std::span<const std::string> tags, Change change);
    void RunSteps(Job& job);
    void Compact();

    engine::PassList<std::unique_ptr<Job>> jobs_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextTag_ = 1;
    bool initialised_ = false;
    bool keepAcrossSceneLoads_ = false;
};

}  // namespace tovrane::tween
