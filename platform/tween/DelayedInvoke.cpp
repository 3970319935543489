#include "platform/tween/DelayedInvoke.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"

namespace tovrane::tween {

namespace {

// Summed float deltas land a hair either side of a delay; within this much the job is due.
constexpr double kDueSlack = 1e-5;

void LogError(const std::string& text) {
    engine::LogSink::Instance().Write(engine::LogLevel::Error, "[DelayedInvoke]" + text);
}

std::vector<std::string> SplitTags(std::string_view text) {
    std::vector<std::string> tags;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ',' || text[i] == ' ' || text[i] == '\t')) ++i;
        size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != ' ' && text[end] != '\t') ++end;
        if (end > i) tags.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return tags;
}

}  // namespace

DelayedSequence& DelayedSequence::AddMethod(Action action) {
    steps_.push_back(Step{0.0, std::move(action)});
    return *this;
}

DelayedSequence& DelayedSequence::AddDelay(float seconds) {
    steps_.push_back(Step{seconds > 0.0f ? seconds : 0.0, nullptr});
    return *this;
}

struct DelayedInvoke::Job {
    struct Timed {
        double due = 0.0;  // seconds after the job began counting
        Action action;
    };
    std::uint64_t id = 0;
    std::vector<std::string> tags;
    bool unscaled = false;
    bool persistent = false;
    bool paused = false;
    bool finished = false;
    bool byFrames = false;
    int framesLeft = 0;
    double clock = 0.0;
    size_t next = 0;
    std::vector<Timed> steps;

    bool Pending() const { return !finished; }
    bool HasTag(const std::string& tag) const {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    }
};

DelayedInvoke& DelayedInvoke::Instance() {
    static DelayedInvoke instance;
    return instance;
}

DelayedInvoke::DelayedInvoke() = default;
DelayedInvoke::~DelayedInvoke() = default;

void DelayedInvoke::Init(bool keepAcrossSceneLoads) {
    initialised_ = true;
    keepAcrossSceneLoads_ = keepAcrossSceneLoads;
}

std::string DelayedInvoke::CreateTag() { return "DelayTag_" + std::to_string(nextTag_++); }

DelayedJob DelayedInvoke::Add(std::unique_ptr<Job> job, const InvokeOptions& options) {
    job->id = nextId_++;
    job->tags = SplitTags(options.tags);
    job->unscaled = options.unscaled;
    job->persistent = options.persistent;
    const DelayedJob handle{job->id};
    jobs_.Add(std::move(job));
    return handle;
}

DelayedJob DelayedInvoke::Run(float delaySeconds, Action action, const InvokeOptions& options) {
    auto job = std::make_unique<Job>();
    job->steps.push_back(Job::Timed{delaySeconds > 0.0f ? delaySeconds : 0.0, std::move(action)});
    return Add(std::move(job), options);
}

DelayedJob DelayedInvoke::RunAfterFrames(int frames, Action action, const InvokeOptions& options) {
    auto job = std::make_unique<Job>();
    job->byFrames = true;
    job->framesLeft = std::max(1, frames);
    job->steps.push_back(Job::Timed{0.0, std::move(action)});
    return Add(std::move(job), options);
}

DelayedJob DelayedInvoke::Run(const DelayedSequence& sequence, float delaySeconds,
                              const InvokeOptions& options) {
    auto job = std::make_unique<Job>();
    double due = delaySeconds > 0.0f ? delaySeconds : 0.0;
    for (const DelayedSequence::Step& step : sequence.steps_) {
        due += step.wait;
        if (step.action) job->steps.push_back(Job::Timed{due, step.action});
    }
    // A trailing delay keeps the job pending until it has passed, as its owner would expect.
    if (job->steps.empty() || job->steps.back().due < due) job->steps.push_back(Job::Timed{due, nullptr});
    return Add(std::move(job), options);
}

template <class Change>
int DelayedInvoke::ForTagged(std::span<const std::string> tags, Change change) {
    int count = 0;
    jobs_.ForEachLive([&](const std::unique_ptr<Job>& job) {
        if (!job->Pending()) return;
        if (std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return job->HasTag(tag); })) {
            change(*job);
            ++count;
        }
    });
    return count;
}

void DelayedInvoke::Pause(std::string_view tag) {
    const std::string one(tag);
    Pause(std::span<const std::string>(&one, 1));
}

void DelayedInvoke::Pause(std::span<const std::string> tags) {
    ForTagged(tags, [](Job& job) { job.paused = true; });
}

void DelayedInvoke::Resume(std::string_view tag) {
    const std::string one(tag);
    Resume(std::span<const std::string>(&one, 1));
}

void DelayedInvoke::Resume(std::span<const std::string> tags) {
    ForTagged(tags, [](Job& job) { job.paused = false; });
}

int DelayedInvoke::Cancel(std::string_view tag) {
    const std::string one(tag);
    return Cancel(std::span<const std::string>(&one, 1));
}

int DelayedInvoke::Cancel(std::span<const std::string> tags) {
    const int count = ForTagged(tags, [](Job& job) { job.finished = true; });
    Compact();
    return count;
}

bool DelayedInvoke::Cancel(DelayedJob handle) {
    Job* job = Find(handle);
    if (job == nullptr) return false;
    job->finished = true;
    Compact();
    return true;
}

int DelayedInvoke::CancelAll() {
    int count = 0;
    jobs_.ForEachLive([&](const std::unique_ptr<Job>& job) {
        if (!job->Pending()) return;
        job->finished = true;
        ++count;
    });
    Compact();
    return count;
}

int DelayedInvoke::ClearNonPersistent() {
    int count = 0;
    jobs_.ForEachLive([&](const std::unique_ptr<Job>& job) {
        if (!job->Pending() || job->persistent) return;
        job->finished = true;
        ++count;
    });
    Compact();
    return count;
}

DelayedInvoke::Job* DelayedInvoke::Find(DelayedJob handle) const {
    if (!handle) return nullptr;
    Job* found = nullptr;
    jobs_.ForEachLive([&](const std::unique_ptr<Job>& job) {
        if (found == nullptr && job->id == handle.id && job->Pending()) found = job.get();
    });
    return found;
}

bool DelayedInvoke::IsPending(DelayedJob job) const { return Find(job) != nullptr; }

bool DelayedInvoke::IsPaused(DelayedJob handle) const {
    const Job* job = Find(handle);
    return job != nullptr && job->paused;
}

int DelayedInvoke::PendingCount() const {
    int count = 0;
    jobs_.ForEachLive([&](const std::unique_ptr<Job>& job) { count += job->Pending() ? 1 : 0; });
    return count;
}

void DelayedInvoke::Update(float scaledDelta, float unscaledDelta) {
    if (jobs_.Walking()) return;
    const double scaled = scaledDelta > 0.0f ? scaledDelta : 0.0;
    const double unscaled = unscaledDelta > 0.0f ? unscaledDelta : 0.0;
    // Jobs added by actions join after this pass and first run next frame; finished ones leave
    // when it ends.
    jobs_.ForEach([&](std::unique_ptr<Job>& held) {
        Job& job = *held;
        if (!job.Pending()) return false;
        if (job.paused) return true;
        if (job.byFrames) {
            if (--job.framesLeft > 0) return true;
        } else {
            job.clock += job.unscaled ? unscaled : scaled;
        }
        RunSteps(job);
        return job.Pending();
    });
}

void DelayedInvoke::RunSteps(Job& job) {
    while (job.Pending() && !job.paused && job.next < job.steps.size()) {
        Job::Timed& step = job.steps[job.next];
        if (!job.byFrames && job.clock < step.due - kDueSlack) return;
        ++job.next;
        if (job.next == job.steps.size()) job.finished = true;
        if (!step.action) continue;
        try {
            step.action();
        } catch (const std::exception& error) {
            LogError(std::string("A delayed action failed: ") + error.what());
        } catch (...) {
            LogError("A delayed action failed");
        }
    }
}

void DelayedInvoke::Compact() {
    // During a pass finished jobs are only marked; they go when it ends.
    jobs_.RemoveIf([](const std::unique_ptr<Job>& job) { return !job->Pending(); });
}

}  // namespace tovrane::tween
