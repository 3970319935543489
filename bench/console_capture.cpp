// Capturing 10,000 log lines through the log event into the console's page and the launch's log
// file, against fputs of the same lines to a file. "ratio" is capture time over fputs with a flush
// after each line (the capture flushes each line at once, so a crash keeps it); "ratio_buffered"
// is over fputs alone. The goal is ratio <= 3.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "debug/console/ConsoleWindow.h"
#include "debug/tools/ConsoleMgr.h"
#include "framework/launch/AppSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kLines = 10000;

std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i)
        lines.push_back("[LoadPipelineMgr]AllLoadPermanent step " + std::to_string(i) + " of the bundle queue");
    return lines;
}

double FputsSeconds(const std::vector<std::string>& lines, const std::string& path, bool flushEach) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& line : lines) {
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
        if (flushEach) std::fflush(file);
    }
    std::fflush(file);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fclose(file);
    return seconds;
}

void BM_Capture10k(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tovrane_bench_capture_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    tovrane::engine::Engine engine;
    tovrane::engine::Application::SetPersistentDataPath((dir / "data").string() + "/");
    tovrane::AppSetting::IsDebugChannel = true;
    auto* mgr = tovrane::ConsoleMgr::Instance();
    mgr->Init();
    tovrane::debug::LogNodePool pool;
    tovrane::debug::ConsoleWindow page(pool);
    page.Initialize({});
    const auto lines = Lines();
    auto& sink = tovrane::engine::LogSink::Instance();

    double captureSeconds = 0, flushedSeconds = 0, bufferedSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& line : lines) sink.WriteMessage(tovrane::engine::LogType::Log, line);
        captureSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        flushedSeconds += FputsSeconds(lines, (dir / "flushed.log").string(), true);
        bufferedSeconds += FputsSeconds(lines, (dir / "buffered.log").string(), false);
        state.ResumeTiming();
    }
    state.counters["fputs_flushed_ms"] = flushedSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["fputs_ms"] = bufferedSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = captureSeconds / flushedSeconds;
    state.counters["ratio_buffered"] = captureSeconds / bufferedSeconds;
    page.Shutdown();
    mgr->Dispose();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_Capture10k)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
