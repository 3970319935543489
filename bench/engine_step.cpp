// One frame of the engine with 1,000 updating components, against a plain loop making the same
// 1,000 virtual calls. The "ratio" counter is step time over plain-loop time; the goal is <= 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

constexpr int kCount = 1000;
long long gSink = 0;

class Spinner : public tovrane::engine::Component {
public:
    int step = 1;

protected:
    void Update() override { gSink += step; }
};

}  // namespace

// Outside the anonymous namespace and with a second override, so the compiler cannot turn the
// baseline's virtual calls into inlined direct ones (the engine's calls stay virtual too).
namespace tovrane::bench {
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct Plain : PlainBase {
    int step = 1;
    void Update() override;
};
struct PlainOther : PlainBase {
    void Update() override;
};
[[gnu::noinline]] void Plain::Update() { gSink += step; }
[[gnu::noinline]] void PlainOther::Update() { gSink -= 1; }
}  // namespace tovrane::bench

namespace {

using tovrane::bench::Plain;
using tovrane::bench::PlainBase;

std::vector<std::unique_ptr<PlainBase>> MakePlain() {
    std::vector<std::unique_ptr<PlainBase>> v;
    for (int i = 0; i < kCount; ++i) v.push_back(std::make_unique<Plain>());
    return v;
}

void RunPlain(std::vector<std::unique_ptr<PlainBase>>& v) {
    for (auto& p : v) {
        PlainBase* q = p.get();
        benchmark::DoNotOptimize(q);
        q->Update();
    }
    benchmark::ClobberMemory();
}

double PlainSecondsPerLoop(std::vector<std::unique_ptr<PlainBase>>& v, long long loops) {
    const auto t0 = std::chrono::steady_clock::now();
    for (long long i = 0; i < loops; ++i) RunPlain(v);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(loops);
}

void BM_EngineStep(benchmark::State& state) {
    tovrane::engine::Engine engine;
    for (int i = 0; i < kCount; ++i) tovrane::engine::GameObject::Create("o")->AddComponent<Spinner>();
    // Warm-up frames: starts run and components without late or fixed notices leave those lists.
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);

    double stepSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(0.016f);
        stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    auto plain = MakePlain();
    const double plainSeconds = PlainSecondsPerLoop(plain, state.iterations());
    const double perStep = stepSeconds / static_cast<double>(state.iterations());
    state.counters["plain_ns"] = plainSeconds * 1e9;
    state.counters["ratio"] = perStep / plainSeconds;
    benchmark::DoNotOptimize(gSink);
}
BENCHMARK(BM_EngineStep);

void BM_PlainVirtualLoop(benchmark::State& state) {
    auto plain = MakePlain();
    for (auto _ : state) RunPlain(plain);
    benchmark::DoNotOptimize(gSink);
}
BENCHMARK(BM_PlainVirtualLoop);

// The frame's fixed cost with nothing in the scene.
void BM_EmptyStep(benchmark::State& state) {
    tovrane::engine::Engine engine;
    for (auto _ : state) engine.Step(0.016f);
}
BENCHMARK(BM_EmptyStep);

}  // namespace

BENCHMARK_MAIN();
