// Preloading 600 text assets through the preload pipeline (one group, all issued in one frame, so
// the frame waits the pipeline spreads its loads over are left out) against loading the same paths
// through ResMgr in one loop. Both sides run the frames their loads need to complete; the store has
// read every file once before, as after a first preload; the release between rounds is not timed. Counters: ratio (pipeline / loop) and the
// allocations per issued load of each side once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/LoadPipelineMgr.h"
#include "services/asset/ResMgr.h"

#include "bench/AllocationCounter.h"

namespace tovrane {
namespace {

constexpr int kAssets = 600;
constexpr float kFrame = 1.0f / 60.0f;

struct World {
    engine::Engine engine;
    std::filesystem::path root;
    LoadPipelineMgr::PreLoadAssets group;
    AssetLoader loader;

    World() {
        std::string folder = "tovrane_bench_preload_";
        folder.append(std::to_string(::getpid()));
        root = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(root / "Data" / "Bench");
        for (int i = 0; i < kAssets; ++i) {
            std::string path = "Data/Bench/asset_";
            path.append(std::to_string(i));
            std::ofstream(root / (path + ".txt")) << "text " << i;
            group.emplace_back(path, AssetKind::TextFile);
        }
        engine::Resources::SetRoot(root);
        ResMgr::Instance()->Init();
        LoadPipelineMgr::Instance()->Init();
        LoadPipelineMgr::Instance()->SetAssetsPerFrame(kAssets);
    }
    ~World() {
        ResMgr::Instance()->Dispose();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Returns the allocations made from the call to the last completion.
    long Pipeline() {
        bool done = false;
        const long before = gAllocations.load();
        LoadPipelineMgr::Instance()->PreLoad(1, &loader, group, nullptr, [&] { done = true; });
        while (!done) engine.Step(kFrame);
        return gAllocations.load() - before;
    }
    // Not timed: what the scene's end does, so the next preload loads again.
    void Release() { LoadPipelineMgr::Instance()->ReleasePreLoad(1); }
    long Loop() {
        int completed = 0;
        const long before = gAllocations.load();
        ResMgr* res = ResMgr::Instance();
        for (const auto& [path, kind] : group)
            res->LoadTypeAsset(path, kind, [&completed](const Asset&) { ++completed; }, false);
        while (completed < kAssets) engine.Step(kFrame);
        return gAllocations.load() - before;
    }
};

void BM_PreloadAgainstLoop(benchmark::State& state) {
    World world;
    for (int i = 0; i < 3; ++i) {  // warm: files read, lists grown
        world.Pipeline();
        world.Release();
        world.Loop();
    }
    double pipeSeconds = 0, loopSeconds = 0;
    long pipeAllocs = 0, loopAllocs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        pipeAllocs += world.Pipeline();
        const auto t1 = std::chrono::steady_clock::now();
        world.Release();
        const auto t2 = std::chrono::steady_clock::now();
        loopAllocs += world.Loop();
        const auto t3 = std::chrono::steady_clock::now();
        pipeSeconds += std::chrono::duration<double>(t1 - t0).count();
        loopSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    const double loads = static_cast<double>(state.iterations()) * kAssets;
    state.counters["ratio"] = pipeSeconds / loopSeconds;
    state.counters["pipeline_us"] = pipeSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["loop_us"] = loopSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["pipeline_allocs_per_load"] = static_cast<double>(pipeAllocs) / loads;
    state.counters["loop_allocs_per_load"] = static_cast<double>(loopAllocs) / loads;
}
BENCHMARK(BM_PreloadAgainstLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
