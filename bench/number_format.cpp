// Grouped amount texts ("1,234,567", "123,457K") against fmt::format of the same numbers, and the
// shared fixed-capacity formatter, whose calls must not allocate.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "framework/text/StringUtil.h"
#include "framework/util/NumberFormat.h"

#include "bench/AllocationCounter.h"

namespace {

// Formats one shared set of a million amounts with FormatGrouped and with fmt, and counts
// allocations per call of FixedStringFormatter. The set is built on the first call with a fixed
// seed and kept, so both loops read the same numbers, and each benchmark fetches it before its
// timed loop to keep the building out of the result. Text lengths are summed and handed to
// DoNotOptimize so the formatting cannot be dropped.
const std::vector<std::int64_t>& Amounts() {
    static const std::vector<std::int64_t> amounts = [] {
        std::mt19937_64 random(42);
        std::vector<std::int64_t> out(1'000'000);
        // Every magnitude from a few coins to tens of billions.
        for (auto& a : out) {
            // Drawing the digit count first, 1 to 11, keeps short amounts common; an even draw
            // below 10^11 would give eleven digits nine times in ten.
            const int digits = static_cast<int>(random() % 11) + 1;
            std::int64_t limit = 1;
            for (int i = 0; i < digits; ++i) limit *= 10;
            a = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
        }
        return out;
    }();
    return amounts;
}

void BM_FormatGrouped(benchmark::State& state) {
    const auto& amounts = Amounts();
    for (auto _ : state) {
        std::size_t total = 0;
        for (std::int64_t a : amounts) total += tovrane::NumberFormat::FormatGrouped(a).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_FormatGrouped)->Unit(benchmark::kMillisecond);

void BM_FmtFormat(benchmark::State& state) {
    const auto& amounts = Amounts();
    for (auto _ : state) {
        std::size_t total = 0;
        // No separators are written here, so 1234567 adds 7 characters where the grouped text adds
        // 9.
        for (std::int64_t a : amounts) total += fmt::format("{}", a).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_FmtFormat)->Unit(benchmark::kMillisecond);

void BM_FixedStringFormatter(benchmark::State& state) {
    tovrane::FixedStringFormatter::Format("{0}", 1);  // the shared text is made on first use
    // At 40 characters, a std::string copy of this would normally go to the heap and show in the
    // count. It is made before the counter is read, so its own allocation stays out.
    const std::string name = "a name longer than the small-text buffer";
    std::int64_t calls = 0;
    const long before = gAllocations.load();
    for (auto _ : state) {
        // Held by reference, since copying the text could itself allocate.
        const std::string& text = tovrane::FixedStringFormatter::Format("{0}: {1}/{2} ({3:F2}) {4:D6}", name,
                                                                        calls, 1000, 0.25 * calls, 42);
        benchmark::DoNotOptimize(text.data());
        ++calls;
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(calls > 0 ? calls : 1);
}
BENCHMARK(BM_FixedStringFormatter);

}  // namespace

BENCHMARK_MAIN();
