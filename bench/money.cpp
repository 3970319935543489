// Money texts of the cash-out windows ("1,234.50", "2,500,000.00K") against fmt::format("{:.2f}")
// followed by a loop that puts "," between groups of three digits, on the same 100,000 amounts.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "economy/money/MoneyText.h"

namespace {

constexpr std::size_t kTexts = 100'000;

const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = [] {
        std::mt19937_64 random(42);
        std::vector<double> out(kTexts);
        // Whole cents from a few cents to a few million dollars, as balances and card values run.
        for (auto& a : out) {
            const int digits = static_cast<int>(random() % 9) + 1;
            std::int64_t limit = 1;
            for (int i = 0; i < digits; ++i) limit *= 10;
            a = static_cast<double>(random() % static_cast<std::uint64_t>(limit)) / 100.0;
        }
        return out;
    }();
    return amounts;
}

// The text fmt gives, grouped by hand.
std::string FmtGrouped(double amount) {
    const std::string plain = fmt::format("{:.2f}", amount);
    const std::size_t point = plain.find('.');
    const std::size_t start = plain[0] == '-' ? 1 : 0;
    std::string out;
    out.reserve(plain.size() + plain.size() / 3);
    out.append(plain, 0, start);
    for (std::size_t i = start; i < point; ++i) {
        if (i > start && (point - i) % 3 == 0) out.push_back(',');
        out.push_back(plain[i]);
    }
    out.append(plain, point, std::string::npos);
    return out;
}

void BM_MoneyText(benchmark::State& state) {
    const auto& amounts = Amounts();
    for (auto _ : state) {
        std::size_t total = 0;
        for (double a : amounts) total += tovrane::MoneyText::FormatNumber(a, 2, 9).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_MoneyText)->Unit(benchmark::kMillisecond);

// The same texts into one reused string, as a per-frame counter would write them.
void BM_MoneyTextReused(benchmark::State& state) {
    const auto& amounts = Amounts();
    std::string text;
    for (auto _ : state) {
        std::size_t total = 0;
        for (double a : amounts) {
            tovrane::MoneyText::FormatNumberTo(a, 2, 9, tovrane::MoneyText::Marks::Invariant, text);
            total += text.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_MoneyTextReused)->Unit(benchmark::kMillisecond);

void BM_FmtAndGrouping(benchmark::State& state) {
    const auto& amounts = Amounts();
    for (auto _ : state) {
        std::size_t total = 0;
        for (double a : amounts) total += FmtGrouped(a).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_FmtAndGrouping)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
