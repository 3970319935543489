// The board animation's cost: one frame of the world 0.25 s into a blast of 7s (eight blast
// skeletons playing, the board shaking) against one frame of a tween manager stepping as many
// plain endless float tweens as the blast keeps moving (its running tweens and playing
// skeletons). Counters: ratio (blast frame / plain frame, timed in one loop) and allocations per
// blast frame once the pools are warm. One engine and world serve both (a second engine on the
// same process-wide asset cache would not find its blast skeletons). Run from the repository
// root, or point TOVRANE_ASSETS at the assets folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/GameMsg.h"
#include "game/play/DiceMergeData.h"
#include "game/world/GameBoardView.h"
#include "game/world/GpWorld.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenManager.h"
#include "services/camera/CameraMgr.h"
#include "services/ui/reward/UIEffectUtil.h"

#include "bench/AllocationCounter.h"
#include "bench/GameTablesBench.h"

namespace tovrane {
namespace {

// Short enough that millions of frames keep the blast where it is.
constexpr float kTinyFrame = 1e-9f;
constexpr float kFrame = 0.02f;

DiceMergeData Blast() {
    DiceMergeData d(0);
    d.target = PieceData{2, 2, DiceType::dice_7};
    d.mergePieces = {PieceData{1, 2, DiceType::dice_7}, PieceData{3, 2, DiceType::dice_7}};
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) {
            if (x != 2 || y != 2) d.bombPieces.push_back(PieceData{x, y, DiceType::dice_4});
        }
    }
    return d;
}

// A shown world 0.25 s into a blast: eight blast skeletons playing and the board's first shake.
struct BlastInFlight {
    static BlastInFlight& Get() {
        static engine::Engine* e = new engine::Engine;
        static BlastInFlight* blast = new BlastInFlight(*e);
        blast->engine = e;
        return *blast;
    }
    explicit BlastInFlight(engine::Engine& e) {
        tween::TweenManager::Instance().KillAll();
        LoadGameTables();
        UIEffectUtil::RegisterAssetComponents();
        CameraMgr::Instance()->Init();
        world = GpWorld::Create();
        GameDispatcher::Instance().Dispatch(GameMsg::ShowBoard);
        // One blast played to its end warms the pools, a second one is left in flight.
        for (int round = 0; round < 2; ++round) {
            world->animSys().PlayMergeAnim(Blast(), {}, {});
            const float until = round == 0 ? 5.0f : 0.15f + 0.3f + 1.2f + 0.25f;
            for (float t = 0; t < until; t += kFrame) e.Step(kFrame);
        }
        // What moves: the running tweens and the playing blast skeletons, one value stream each.
        tweens = tween::TweenManager::Instance().ActiveCount() + static_cast<int>(world->animSys().effectSkeletonCount());
    }
    engine::Engine* engine = nullptr;
    GpWorld* world = nullptr;
    int tweens = 0;
};

void BM_BlastFrame(benchmark::State& state) {
    BlastInFlight& blast = BlastInFlight::Get();
    engine::Engine& e = *blast.engine;
    const long before = gAllocations.load(std::memory_order_relaxed);
    long frames = 0;
    for (auto _ : state) {
        e.Step(kTinyFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load(std::memory_order_relaxed) - before) / static_cast<double>(frames);
    state.counters["tweens"] = blast.tweens;
    state.counters["in_flight"] = blast.world->animSys().effectSkeletonCount() > 0 ? 1 : 0;
}
BENCHMARK(BM_BlastFrame);

// Both timed frame by frame in one loop; ratio = blast frame / plain frame.
void BM_BlastToPlainTweensRatio(benchmark::State& state) {
    BlastInFlight& blast = BlastInFlight::Get();
    engine::Engine* blastEngine = blast.engine;
    const int count = blast.tweens;
    // The baseline manager of its own, outside the engine's frame.
    tween::TweenManager plain;
    std::vector<float> values(static_cast<std::size_t>(count));
    for (float& v : values) plain.ToFloat(&v, 1, 1)->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
    plain.Update(kFrame, kFrame);
    using Clock = std::chrono::steady_clock;
    Clock::duration blastTime{}, plainTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        blastEngine->Step(kTinyFrame);
        const auto t1 = Clock::now();
        plain.Update(kTinyFrame, kTinyFrame);
        const auto t2 = Clock::now();
        blastTime += t1 - t0;
        plainTime += t2 - t1;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(blastTime).count() / std::chrono::duration<double>(plainTime).count();
    state.counters["tweens"] = count;
    state.counters["in_flight"] = blast.world->animSys().effectSkeletonCount() > 0 ? 1 : 0;
}
BENCHMARK(BM_BlastToPlainTweensRatio);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
