// The board view's cost: ShowBoard of a full 5 x 5 grid (every renderer hidden, then each cell's
// die taken from its pool, given its picture and placed) against setting the positions of 25
// sprites by hand. Counters: ratio (ShowBoard / by hand, timed in one loop) and allocations per
// ShowBoard once the pools are warm. Run from the repository root, or point TOVRANE_ASSETS at the
// assets folder, so the shipped tables and art load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game/world/BoardSceneView.h"
#include "game/world/DiceEntity.h"
#include "game/world/GpWorld.h"
#include "platform/engine/Engine.h"
#include "services/camera/CameraMgr.h"
#include "services/ui/reward/UIEffectUtil.h"

#include "bench/AllocationCounter.h"
#include "bench/GameTablesBench.h"

namespace tovrane {
namespace {

constexpr int kWarmShows = 20;

// A world on the shipped tables and art, its board full of ordinary dice.
struct Board {
    Board() {
        LoadGameTables();
        UIEffectUtil::RegisterAssetComponents();
        CameraMgr::Instance()->Init();
        world = GpWorld::Create();
        grid.assign(5, std::vector<Piece>(5));
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = {true, static_cast<DiceType>(1 + (x + 2 * y) % 8)};
        }
        // The same number of sprites under the same node, for the baseline.
        engine::Transform* parent = world->checkboardEny()->ParentOf(PieceType::chessPiece);
        for (int i = 0; i < 25; ++i) {
            auto* obj = engine::GameObject::Create("plain");
            obj->SetParent(parent->gameObject(), false);
            plain.push_back(obj->AddComponent<engine::SpriteRenderer>());
            cells.push_back(world->dicesEny()->CellPosition(i / 5, i % 5));
        }
        for (int i = 0; i < kWarmShows; ++i) Show();
    }
    void Show() { world->dicesEny()->ShowBoard(grid); }
    void ByHand() {
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i]->transform().SetPosition(cells[i]);
    }

    GpWorld* world = nullptr;
    std::vector<std::vector<Piece>> grid;
    std::vector<engine::SpriteRenderer*> plain;
    std::vector<engine::Vector3> cells;
};

void BM_ShowBoard(benchmark::State& state) {
    engine::Engine e;
    Board board;
    const long before = gAllocations.load(std::memory_order_relaxed);
    long shows = 0;
    for (auto _ : state) {
        board.Show();
        ++shows;
    }
    state.counters["allocs_per_show"] = static_cast<double>(gAllocations.load(std::memory_order_relaxed) - before) / static_cast<double>(shows);
}
BENCHMARK(BM_ShowBoard);

void BM_SetPositionsByHand(benchmark::State& state) {
    engine::Engine e;
    Board board;
    for (auto _ : state) board.ByHand();
}
BENCHMARK(BM_SetPositionsByHand);

// Both timed call by call in one loop; ratio = ShowBoard / by hand.
void BM_ShowBoardToByHandRatio(benchmark::State& state) {
    engine::Engine e;
    Board board;
    using Clock = std::chrono::steady_clock;
    Clock::duration showTime{}, handTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        board.Show();
        const auto t1 = Clock::now();
        board.ByHand();
        const auto t2 = Clock::now();
        showTime += t1 - t0;
        handTime += t2 - t1;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(showTime).count() / std::chrono::duration<double>(handTime).count();
}
BENCHMARK(BM_ShowBoardToByHandRatio);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
