// The version update's file-list diff over 20,000 lines, against the plainest way to do the same:
// a std::unordered_map of std::string built from the split local lines.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "services/version/VersionFiles.h"

using namespace tovrane;

namespace {

constexpr int kLines = 20000;

// A server line is name=hash=size, a local line only name=hash.
struct Lists {
    std::string server;
    std::string local;
};

// Built once, on first use. Both benchmarks call it ahead of their timed loops, so they share the
// same text and its making is not measured.
const Lists& Data() {
    static const Lists lists = [] {
        Lists l;
        for (int i = 0; i < kLines; ++i) {
            const std::string name = "www/Android/bundle/group" + std::to_string(i % 97) + "/asset_" +
                                     std::to_string(i) + ".bytes";
            // The number added has four digits, 1000 to 9999, so each hash is 32 characters long,
            // like an MD5 in hex.
            const std::string hash = "0123456789abcdef0123456789ab" + std::to_string(1000 + i % 9000);
            l.server += name + "=" + hash + "=" + std::to_string(1000 + i) + "\n";
            // Every tenth file changed, every hundredth new.
            if (i % 100 == 0) continue;
            // Multiples of 100 were skipped above, so "old" falls on 10 to 90, 110 to 190 and so
            // on. Of 20,000 server files 200 are missing here and 1,800 differ, which leaves
            // 19,800 local lines and 2,000 files to fetch.
            l.local += name + "=" + (i % 10 == 0 ? std::string("old") : hash) + "\n";
        }
        return l;
    }();
    return lists;
}

void BM_DiffABFiles(benchmark::State& state) {
    const auto& d = Data();
    for (auto _ : state) {
        // Splitting is timed on both sides, as the baseline splits its text inside the loop too.
        const auto server = VersionFiles::SplitLines(d.server);
        const auto local = VersionFiles::SplitLines(d.local);
        auto diff = VersionFiles::DiffABFiles("s/", "l/", server, local);
        benchmark::DoNotOptimize(diff);
    }
}
BENCHMARK(BM_DiffABFiles)->Unit(benchmark::kMicrosecond);

// Keeps empty parts: "a\n" split at the newline gives "a" and "". Both lists end in a newline, so
// their last line is empty; it has a single field and the callers' size checks drop it.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

void BM_PlainUnorderedMap(benchmark::State& state) {
    const auto& d = Data();
    for (auto _ : state) {
        std::unordered_map<std::string, std::string> local;
        for (const auto& line : Split(d.local, '\n')) {
            auto f = Split(line, '=');
            if (f.size() >= 2) local[f[0]] = f[1];
        }
        std::vector<UpdateFileInfo> pending;
        for (const auto& line : Split(d.server, '\n')) {
            auto f = Split(line, '=');
            if (f.size() < 3) continue;
            auto it = local.find(f[0]);
            // Pending means absent locally or with another hash; the size is only carried along.
            if (it == local.end() || it->second != f[1])
                pending.push_back({f[0], f[1], std::stoi(f[2]), "s/", "l/"});
        }
        benchmark::DoNotOptimize(pending);
    }
}
BENCHMARK(BM_PlainUnorderedMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
