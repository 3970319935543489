// Dispatch cost against a plain loop over std::function with the same bodies, and cross-thread
// post-and-deliver throughput of the main-thread dispatcher.
#include <benchmark/benchmark.h>

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "framework/message/BaseDispatcher.h"
#include "framework/message/BaseMainThreadDispatcher.h"
#include "framework/message/MsgParam.h"

namespace {

using namespace tovrane;

// Hands one int message to ten Sink receivers through BaseDispatcher and through a vector of
// std::function, so the two rates differ by the routing and not by the work done. A further
// benchmark posts from a second thread while its own thread drains the queue with OnUpdate.
// Receivers are bound by address or by reference, so they have to stay in place while messages are
// delivered.
class BenchDispatcher : public BaseDispatcher<BenchDispatcher, std::uint32_t, const std::any&> {};
class BenchQueued : public BaseMainThreadDispatcher<BenchQueued, std::uint32_t> {};

constexpr int kListeners = 10;
constexpr std::uint32_t kMsg = 5;

struct Sink {
    std::int64_t total = 0;
    void OnMsg(const std::any& param) {
        if (const int* v = ParamAs<int>(param)) total += *v;
    }
};

void BM_Dispatch10Listeners(benchmark::State& state) {
    BenchDispatcher dispatcher;
    // The vector has its full size from here on; growing it once the listeners are bound would
    // move the sinks and leave the bound addresses dangling.
    std::vector<Sink> sinks(kListeners);
    for (Sink& sink : sinks)
        dispatcher.AddListener(kMsg, BenchDispatcher::Listener::Bind<&Sink::OnMsg>(&sink));
    const std::any param = 1;
    for (auto _ : state) {
        dispatcher.Dispatch(kMsg, param);
    }
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Dispatch10Listeners);

void BM_StdFunctionLoop10(benchmark::State& state) {
    std::vector<Sink> sinks(kListeners);
    std::vector<std::function<void(const std::any&)>> functions;
    for (Sink& sink : sinks) functions.emplace_back([&sink](const std::any& p) { sink.OnMsg(p); });
    const std::any param = 1;
    for (auto _ : state) {
        for (const auto& f : functions) f(param);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdFunctionLoop10);

// One producer thread posts; the main thread runs frame updates until every message arrived.
void BM_CrossThreadPostDeliver(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::int64_t lost = 0;
    for (auto _ : state) {
        BenchQueued dispatcher;
        // A plain int is enough only while the listener runs on this thread, inside OnUpdate,
        // since the wait loop reads it without a lock.
        int delivered = 0;
        dispatcher.AddListener(
            kMsg, BenchQueued::Listener::FromLambda([&delivered](const std::any&) { ++delivered; }));
        std::thread producer([&] {
            for (int i = 0; i < count; ++i) dispatcher.Dispatch(kMsg, i);
        });
        while (delivered < count) dispatcher.OnUpdate();
        // The producer uses the dispatcher by reference, so it must end before the dispatcher
        // leaves scope.
        producer.join();
        dispatcher.OnUpdate();
        // Stays 0 when each message came once; a repeat shows as a negative number, as 100,001
        // deliveries of 100,000 give -1.
        lost += count - delivered;
    }
    state.counters["lost"] = static_cast<double>(lost);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CrossThreadPostDeliver)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
