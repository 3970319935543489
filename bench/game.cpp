// Whole games of random legal drops, each drop resolved step by step to the end of its chain and
// every full board played to its game over, with no views (every effect ends at once). Per drop it
// is set against a plain copy of the 5 x 5 grid and a flood fill of the same size. Counters: ratio
// (rules / baseline, per drop) and allocations per resolve step once warm. Run from the
// repository root, or point TOVRANE_ASSETS at the assets folder, so the shipped tables load.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <new>
#include <random>
#include <vector>

#include "game/play/PlaySystem.h"
#include "platform/engine/Engine.h"

#include "bench/AllocationCounter.h"
#include "bench/GameTablesBench.h"

namespace tovrane {
namespace {

constexpr int kWarmDrops = 200;


// One game after another on one rules object; a drop is a random legal placement of the now set.
class Games {
public:
    Games() {
        play_.Init(PlayWorld{});
        play_.OnNewGame({});
    }

    void Drop() {
        if (play_.boardClearing()) NewGame();
        const ChessData& c = *play_.chess();
        fits_.clear();
        const int count = c.nowPieceCnt();
        for (int x = 0; x < c.Cols(); ++x) {
            for (int y = 0; y < c.Rows(); ++y) {
                if (c.Cell(x, y).has) continue;
                if (count == 1) fits_.push_back({x, y, x, y});
                if (count == 2 && c.InGrid(x + 1, y) && !c.Cell(x + 1, y).has) fits_.push_back({x, y, x + 1, y});
                if (count == 2 && c.InGrid(x, y + 1) && !c.Cell(x, y + 1).has) fits_.push_back({x, y, x, y + 1});
            }
        }
        if (fits_.empty()) {
            NewGame();
            return;
        }
        const auto& f = fits_[std::uniform_int_distribution<std::size_t>(0, fits_.size() - 1)(rng_)];
        drop_.clear();
        drop_.emplace_back(f[0], f[1], c.nowPiece[0].diceType);
        if (count == 2) drop_.emplace_back(f[2], f[3], c.nowPiece[1].diceType);
        play_.PlacePieces(drop_);
        // Each step of the chain, as the animation's pump would ask for them.
        do {
            const long before = gAllocations.load(std::memory_order_relaxed);
            play_.DoCompound();
            stepAllocations_ += gAllocations.load(std::memory_order_relaxed) - before;
            ++steps_;
        } while (!play_.chess()->piecedatas.empty());
    }

    void ResetCounts() { stepAllocations_ = steps_ = 0; }
    double AllocationsPerStep() const { return steps_ ? static_cast<double>(stepAllocations_) / static_cast<double>(steps_) : 0; }

private:
    void NewGame() {
        // A game at its full-board clear ends here instead of 1.1 s later.
        play_.Dispose();
        play_.Init(PlayWorld{});
        play_.OnNewGame({});
    }

    PlaySystem play_;
    std::mt19937 rng_{7};
    std::vector<std::array<int, 4>> fits_;
    std::vector<PieceData> drop_;
    long stepAllocations_ = 0;
    long steps_ = 0;
};

// The same grid copied and flood-filled from a cell, per drop.
struct Baseline {
    std::array<std::array<std::uint8_t, 5>, 5> grid{};
    std::array<std::array<std::uint8_t, 5>, 5> copy{};
    std::array<std::array<bool, 5>, 5> seen{};
    std::array<std::array<int, 2>, 25> stack{};
    int cell = 0;
    int Run() {
        copy = grid;
        seen = {};
        const int sx = cell % 5, sy = (cell / 5) % 5;
        cell = (cell + 7) % 25;
        const std::uint8_t type = copy[sx][sy];
        int top = 0, size = 0;
        stack[top++] = {sx, sy};
        seen[sx][sy] = true;
        while (top > 0) {
            const auto [x, y] = stack[--top];
            ++size;
            for (auto [dx, dy] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, 0}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= 5 || ny >= 5 || seen[nx][ny] || copy[nx][ny] != type) continue;
                seen[nx][ny] = true;
                stack[top++] = {nx, ny};
            }
        }
        return size;
    }
};

void BM_GameDrop(benchmark::State& state) {
    engine::Engine e;
    LoadGameTables();
    Games games;
    for (int i = 0; i < kWarmDrops; ++i) games.Drop();
    games.ResetCounts();
    for (auto _ : state) games.Drop();
    state.counters["allocs_per_step"] = games.AllocationsPerStep();
}
BENCHMARK(BM_GameDrop);

void BM_GridCopyAndFloodFill(benchmark::State& state) {
    Baseline b;
    for (int i = 0; i < 25; ++i) b.grid[i % 5][i / 5] = static_cast<std::uint8_t>(1 + i % 3);
    for (auto _ : state) benchmark::DoNotOptimize(b.Run());
}
BENCHMARK(BM_GridCopyAndFloodFill);

// Both timed drop by drop in one loop; ratio = rules / baseline.
void BM_GameToBaselineRatio(benchmark::State& state) {
    engine::Engine e;
    LoadGameTables();
    Games games;
    Baseline b;
    for (int i = 0; i < 25; ++i) b.grid[i % 5][i / 5] = static_cast<std::uint8_t>(1 + i % 3);
    for (int i = 0; i < kWarmDrops; ++i) games.Drop();
    using Clock = std::chrono::steady_clock;
    Clock::duration gameTime{}, baseTime{};
    int sink = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        games.Drop();
        const auto t1 = Clock::now();
        sink += b.Run();
        const auto t2 = Clock::now();
        gameTime += t1 - t0;
        baseTime += t2 - t1;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(gameTime).count() / std::chrono::duration<double>(baseTime).count();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_GameToBaselineRatio);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
