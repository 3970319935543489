// One frame of 10,000 active timers of mixed kinds (loops, long repeats, self-re-adding one-shot
// delays, every-frame tasks) against a plain binary heap holding the same due times and calling the
// same callbacks. Counters: ratio (timers / heap, per frame) and allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <queue>
#include <random>
#include <vector>

#include "platform/engine/Delegate.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/Timer.h"
#include "platform/engine/Engine.h"

#include "bench/AllocationCounter.h"

namespace tovrane {
namespace {

constexpr int kLoops = 5000;
constexpr int kRepeats = 2000;
constexpr int kDelays = 2500;
// The four counts add up to 10000: 9500 entries with a due time and 500 that run every frame.
constexpr int kEveryFrame = 500;
constexpr float kFrame = 1.0f / 60.0f;
// 600 frames are about 10 seconds of simulated time. The longest interval is 5 seconds, so every
// timer has fired at least once before measuring starts.
constexpr int kWarmFrames = 600;

struct Sink {
    long hits = 0;
    void Hit() { ++hits; }
    void HitTask(TimerTask&) { ++hits; }
};

// A one-shot delay that schedules itself again when it fires.
struct Delay {
    SimpleTimer* timer = nullptr;
    Sink* sink = nullptr;
    float seconds = 1.0f;
    // Binds this again on every firing, so a Delay must keep its address for as long as the timer
    // may call it.
    void Fire() {
        sink->Hit();
        timer->AddTimer(seconds, SimpleTimer::Action::Bind<&Delay::Fire>(this));
    }
};

// The same n and seed give the same list on every call. TimerWorld and HeapWorld both use seeds 1,
// 2 and 3 with the same counts, and so start with identical intervals.
std::vector<float> Intervals(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(0.5f, 5.0f);
    std::vector<float> out(static_cast<std::size_t>(n));
    for (float& v : out) v = dist(rng);
    return out;
}

class TimerWorld {
public:
    TimerWorld() {
        timer_.SetTimer("Bench", TimerTimeType::Time);
        simple_.SetTimer("Bench", TimerTimeType::Time);
        auto hit = TimerTask::Callback::Bind<&Sink::HitTask>(&sink_);
        for (float i : Intervals(kLoops, 1)) tasks_.push_back(timer_.AddLoopTimer(i, hit));
        // A count of 1 << 30 is over a billion firings, so at half a second or more apart these
        // repeats do not run out during a run.
        for (float i : Intervals(kRepeats, 2)) tasks_.push_back(timer_.AddRepeatTimer(1 << 30, i, hit));
        for (int k = 0; k < kEveryFrame; ++k) tasks_.push_back(timer_.AddFrameUpdateTimer(hit));
        // Sized in full before any address is bound below, since growing the vector later would
        // move the Delay objects away from the pointers held by simple_.
        delays_.resize(kDelays);
        auto seconds = Intervals(kDelays, 3);
        for (int k = 0; k < kDelays; ++k) {
            delays_[k] = Delay{&simple_, &sink_, seconds[k]};
            simple_.AddTimer(seconds[k], SimpleTimer::Action::Bind<&Delay::Fire>(&delays_[k]));
        }
    }
    void Frame(engine::Engine& e) {
        // The clock is moved by hand instead of through Engine::Step, so a frame costs only the
        // two timer updates.
        e.time().time += kFrame;
        timer_.OnUpdate();
        simple_.OnUpdate();
    }
    long hits() const { return sink_.hits; }

private:
    // The callbacks hold the addresses of sink_, simple_ and the elements of delays_, so a
    // TimerWorld must not be copied or moved once built.
    Sink sink_;
    Timer timer_;
    SimpleTimer simple_;
    std::vector<TimerTaskPtr> tasks_;
    std::vector<Delay> delays_;
};

// The baseline: every timed entry in one binary heap, every-frame entries in a plain list.
class HeapWorld {
public:
    HeapWorld() {
        auto hit = Delegate<void()>::Bind<&Sink::Hit>(&sink_);
        std::vector<Entry> all;
        for (unsigned seed : {1u, 2u, 3u}) {
            int n = seed == 1 ? kLoops : seed == 2 ? kRepeats : kDelays;
            // The clock starts at 0, so the first due time equals the interval.
            for (float i : Intervals(n, seed)) all.push_back(Entry{i, i, hit});
        }
        all.reserve(all.size() + 1);
        // Moving the vector in keeps its buffer and orders all 9500 entries in one go. Frame()
        // pops before it pushes, so the heap never outgrows that buffer.
        heap_ = Heap(Later{}, std::move(all));
        for (int k = 0; k < kEveryFrame; ++k) everyFrame_.push_back(hit);
    }
    void Frame(float now) {
        while (!heap_.empty() && heap_.top().due <= now) {
            // A copy is needed because the reference from top() is no longer valid after pop().
            Entry e = heap_.top();
            heap_.pop();
            // The next due time counts from now, not from the old due time, so a late entry does
            // not catch up. As intervals are at least 0.5 and a frame is about 0.017, an entry
            // fires at most once per frame and the loop ends.
            e.due = now + e.interval;
            heap_.push(e);
            e.callback();
        }
        for (auto& cb : everyFrame_) cb();
    }
    long hits() const { return sink_.hits; }

private:
    struct Entry {
        float due;
        float interval;
        Delegate<void()> callback;
    };
    struct Later {
        // priority_queue keeps the greatest element on top, so comparing with > brings the
        // earliest due time there.
        bool operator()(const Entry& a, const Entry& b) const { return a.due > b.due; }
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, Later>;
    Sink sink_;
    Heap heap_;
    std::vector<Delegate<void()>> everyFrame_;
};

void BM_TimerFrame(benchmark::State& state) {
    engine::Engine e;
    TimerWorld world;
    for (int i = 0; i < kWarmFrames; ++i) world.Frame(e);
    // Read after the warm frames, so lists growing to their working size are left out of the
    // count.
    long allocsBefore = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.Frame(e);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - allocsBefore) / static_cast<double>(frames);
    benchmark::DoNotOptimize(world.hits());
}
BENCHMARK(BM_TimerFrame);

void BM_HeapBaselineFrame(benchmark::State& state) {
    HeapWorld world;
    float now = 0.0f;
    for (int i = 0; i < kWarmFrames; ++i) world.Frame(now += kFrame);
    for (auto _ : state) world.Frame(now += kFrame);
    benchmark::DoNotOptimize(world.hits());
}
BENCHMARK(BM_HeapBaselineFrame);

// Both worlds stepped through the same frames, each frame timed on its own; ratio = timers / heap.
void BM_TimerToHeapRatio(benchmark::State& state) {
    engine::Engine e;
    TimerWorld timers;
    HeapWorld heap;
    float now = 0.0f;
    for (int i = 0; i < kWarmFrames; ++i) {
        timers.Frame(e);
        heap.Frame(now += kFrame);
    }
    using Clock = std::chrono::steady_clock;
    // The ratio is taken from these two sums, so slow frames weigh more than they would in an
    // average of per-frame ratios. Reading t1 once closes the first span and opens the second.
    Clock::duration timerTime{}, heapTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        timers.Frame(e);
        auto t1 = Clock::now();
        heap.Frame(now += kFrame);
        auto t2 = Clock::now();
        timerTime += t1 - t0;
        heapTime += t2 - t1;
    }
    state.counters["ratio"] = std::chrono::duration<double>(timerTime).count() /
                              std::chrono::duration<double>(heapTime).count();
    benchmark::DoNotOptimize(timers.hits() + heap.hits());
}
BENCHMARK(BM_TimerToHeapRatio);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
