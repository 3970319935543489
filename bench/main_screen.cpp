// The whole game booted headless to its main screen (the login and the preferences answered in
// place, the packaged tables), then frames of the idle main screen. Counters: allocations per
// frame on the loading screen (the median frame, which only waits, and the mean, which has the
// loads in it) and on the main screen once warm; the goal is 0 for the waiting frames. The drawn
// variant also draws every frame with the software renderer, as a window would. Run from the repository root, or point
// TOVRANE_ASSETS at the assets folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/MainLauncher.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/scene/MainScenePort.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/render/DesktopWindow.h"

#include "bench/AllocationCounter.h"

namespace tovrane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames the loading screen is given before the main screen must be there.
constexpr int kMaxLoadingFrames = 600;
constexpr int kWarmFrames = 120;

std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrane-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void BM_MainScreenFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    const char* assetsEnv = std::getenv("TOVRANE_ASSETS");
    const std::string assets = assetsEnv && *assetsEnv ? assetsEnv : "assets";
    const std::filesystem::path data = TempFolder();
    // The log is for players; writing it is not the frame measured here. It tells when the main
    // screen shows.
    static bool shown = false;
    shown = false;
    engine::LogSink::Instance().SetOutput([](engine::LogLevel, std::string_view text) {
        if (text.find("[MainScene]ShowScene") != std::string_view::npos) shown = true;
    });
    {
        engine::Engine engine;
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        engine::EntryRegistry::Clear();
        bool loginDue = false;
        // The login and the preferences answered in place, with no update to fetch.
        struct InPlaceRoad final : MainScenePort {
            bool* loginDue = nullptr;
            void StartVersionUpdate(std::function<void()> onDone) override { onDone(); }
            bool ConnectLogin() override {
                AppSetting::RemoteConfigName = AppSetting::BuildStamp;
                return *loginDue = true;
            }
            void TakeDataFromLogin() override { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady); }
        } road;
        road.loginDue = &loginDue;
        Port<MainScenePort>::StandIn(road);
        app::Boot(assets, data.string());
        std::unique_ptr<render::OffscreenTarget> target;
        if (drawn) target = std::make_unique<render::OffscreenTarget>(540, 1170);
        auto frameOnce = [&] {
            engine.Step(kFrame);
            if (target) target->Draw();
        };

        std::vector<long> loading;
        loading.reserve(kMaxLoadingFrames);
        int frame = 0;
        for (; frame < kMaxLoadingFrames && !shown; ++frame) {
            if (loginDue) {
                loginDue = false;
                CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
            }
            const long before = gAllocations.load(std::memory_order_relaxed);
            frameOnce();
            loading.push_back(gAllocations.load(std::memory_order_relaxed) - before);
        }
        if (!shown) {
            state.SkipWithError("the boot never reached the main screen");
            return;
        }
        for (int i = 0; i < kWarmFrames; ++i) frameOnce();

        const long before = gAllocations.load(std::memory_order_relaxed);
        for (auto _ : state) frameOnce();
        const long mainAllocations = gAllocations.load(std::memory_order_relaxed) - before;
        long loadingTotal = 0;
        for (long n : loading) loadingTotal += n;
        const double loadingMean = static_cast<double>(loadingTotal) / static_cast<double>(loading.size());
        std::nth_element(loading.begin(), loading.begin() + static_cast<std::ptrdiff_t>(loading.size() / 2), loading.end());
        state.counters["loading_frames"] = static_cast<double>(loading.size());
        state.counters["allocs_loading_median"] = static_cast<double>(loading[loading.size() / 2]);
        state.counters["allocs_loading_mean"] = loadingMean;
        state.counters["allocs_per_frame"] = static_cast<double>(mainAllocations) / static_cast<double>(state.iterations());
        engine::ResetRegistry::ResetAll();
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_MainScreenFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
