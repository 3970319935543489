// Opening and closing one window through the window base (a descriptor window held by a holding
// controller) against the same steps written by hand (a configuration written as code, the cast
// at create, the open-unless-open routine). The goal is a ratio (base / by hand) of at most 1.2.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <any>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIPackage.h"
#include "services/module/BaseUICtrl.h"
#include "services/ui/HeldWindowCtrl.h"
#include "services/ui/UIMgr.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/Binding.h"

namespace tovrane {
namespace {

// Ties the com_bench component to a typed view. Both measured windows share this class, so neither
// side gains from a cheaper view.
class BenchBinding : public binder::Binding<BenchBinding> {
public:
    // The ids "benchwn0" and "c0" repeat the package id and item id in kPackage and have to change
    // together with them.
    TOVRANE_BINDING_ITEM("BenchWindow", "benchwn0", "c0", com_bench)
    std::shared_ptr<ui::GTextField> title;
    // Index 0 is the place in kPackage's children list, where title comes first and bg second.
    // Reordering that list means changing this index too.
    void ConstructFromResource() override { title = GetChildAt<ui::GTextField>(0); }
};

constexpr const char* kPackage = R"({"id":"benchwn0","name":"BenchWindow","items":[
    {"id":"c0","type":"component","name":"com_bench","size":[720,1280],"children":[
        {"type":"text","name":"title","size":[300,40],"text":"Title"},
        {"type":"graph","name":"bg","size":[720,1280],"shape":"rect","fillColor":"#202020"}]}]})";

// Through the base.
class BaseWindowCtrl;
// The name, layer and mask given here equal what HandWindow sets by hand, and OnOpen does the same
// work, so the ratio compares only the machinery around them.
class BaseWindow : public UIWindow<BaseWindow, BenchBinding, BaseWindowCtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "BenchUI", .layer = UILayer::Top, .isMask = true};
    using UIWindow::UIWindow;

protected:
    void OnOpen(const std::any& /*data*/) override {
        if (view && view->title) view->title->SetText("Open");
    }
};
class BaseWindowCtrl : public HeldWindowCtrl<BaseWindow> {
public:
    BaseWindowCtrl() : HeldWindowCtrl({}) {}
};

// The same by hand.
class HandWindowCtrl;
class HandWindow : public BaseUI {
public:
    HandWindow(BaseUICtrl* baseUICtrl, HandWindowCtrl* ctrl) : BaseUI(baseUICtrl), ctrl(ctrl) { uiName = "BenchUI"; }
    // A plain back pointer: the controller owns the window through a shared_ptr, and a shared_ptr
    // back would form a cycle that never frees.
    HandWindowCtrl* ctrl = nullptr;
    std::shared_ptr<BenchBinding> view;

protected:
    void SetUIConfig(UIConfiglike& config) override {
        config.packageName = "BenchWindow";
        config.assetName = "com_bench";
        config.layer = UILayer::Top;
        config.isMask = true;
    }
    // The cast yields null when uiComponent is not a BenchBinding, which is why OnOpen tests view
    // before touching the title.
    void OnCreate() override { view = std::dynamic_pointer_cast<BenchBinding>(uiComponent); }
    void OnOpen(const std::any& /*data*/) override {
        if (view && view->title) view->title->SetText("Open");
    }
};
class HandWindowCtrl : public BaseUICtrl {
public:
    std::shared_ptr<HandWindow> window;
    void OpenUI(const std::any& data) override {
        // A window that was closed without going through CloseUI is dropped first, otherwise the
        // next line would take it for an open one.
        if (window && window->isClose) window.reset();
        if (window) return;
        window = UIFactory::Create<HandWindow>(this, this);
        // This second reference keeps the window alive if something inside Open empties or
        // replaces the member. The comparison after Open then drops only this window, never a
        // newer one.
        auto made = window;
        made->Open(data);
        if (window == made && !made->isOpen) window.reset();
    }
    void CloseUI(const std::any& /*data*/) override {
        if (window && window->isClose) window.reset();
        if (!window) return;
        // Moving the window out first means a nested call made during Close finds no window held,
        // while the local keeps the object alive until Close returns.
        auto closing = std::move(window);
        closing->Close();
    }

protected:
    void OnInit() override {}
    void OnDispose() override {}
};

// The controllers are members, so they are constructed before the body creates the engine.
// Anything that needs the engine or the UI manager therefore waits for the Init calls at the end.
struct Stage {
    Stage() {
        dir = std::filesystem::temp_directory_path() / ("tovrane_bench_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "UI");
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before AddPackage asks for it.
        std::ofstream(dir / "UI" / "BenchWindow.json") << kPackage;
        engine = std::make_unique<engine::Engine>();
        engine::LogSink::Instance().SetCapture(true);
        engine::Resources::SetRoot(dir.string());
        ui::UIPackage::SetAssetsRoot(dir.string());
        tween::TweenDriver::Ensure();
        UIMgr::Instance()->Init();
        UIMgr::Instance()->StartUp();
        ui::UIPackage::AddPackage("BenchWindow");
        BenchBinding::Register();
        base.Init();
        hand.Init();
    }
    // Takes things down in dependency order: controllers while the engine still exists, then
    // registered state, the engine, the packages and finally the temporary directory.
    ~Stage() {
        base.Dispose();
        hand.Dispose();
        engine::ResetRegistry::ResetAll();
        engine.reset();
        ui::UIPackage::RemoveAllPackages();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    BaseWindowCtrl base;
    HandWindowCtrl hand;
};

Stage& TheStage() {
    // Built on the first call and shared by the three benchmarks, so set-up happens once and
    // outside the timed loops.
    static Stage stage;
    return stage;
}

// Measures nothing unless both really open a window.
bool BothOpen(benchmark::State& state) {
    auto& stage = TheStage();
    stage.base.OpenUI({});
    stage.hand.OpenUI({});
    // Both windows use the name "BenchUI", so IsExistUI alone could be satisfied by either one.
    // The two holder checks cover each side separately.
    const bool open = stage.base.Held() != nullptr && stage.hand.window && UIMgr::Instance()->IsExistUI("BenchUI");
    stage.base.CloseUI({});
    stage.hand.CloseUI({});
    if (!open) {
        for (const auto& line : engine::LogSink::Instance().Lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
        state.SkipWithError("the bench window did not open");
    }
    return open;
}

void BM_OpenCloseThroughBase(benchmark::State& state) {
    if (!BothOpen(state)) return;
    auto& stage = TheStage();
    // Each pass closes what it opened. Without the close, the next OpenUI would find a held window
    // and measure almost nothing.
    for (auto _ : state) {
        stage.base.OpenUI({});
        stage.base.CloseUI({});
    }
}
BENCHMARK(BM_OpenCloseThroughBase);

void BM_OpenCloseByHand(benchmark::State& state) {
    if (!BothOpen(state)) return;
    auto& stage = TheStage();
    for (auto _ : state) {
        stage.hand.OpenUI({});
        stage.hand.CloseUI({});
    }
}
BENCHMARK(BM_OpenCloseByHand);

// Both in one loop, so the counter reads the ratio directly.
void BM_BaseOverHandRatio(benchmark::State& state) {
    if (!BothOpen(state)) return;
    auto& stage = TheStage();
    using Clock = std::chrono::steady_clock;
    Clock::duration throughBase{};
    Clock::duration byHand{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        stage.base.OpenUI({});
        stage.base.CloseUI({});
        // One reading ends the first span and starts the second, so no time falls between them.
        const auto t1 = Clock::now();
        stage.hand.OpenUI({});
        stage.hand.CloseUI({});
        const auto t2 = Clock::now();
        throughBase += t1 - t0;
        byHand += t2 - t1;
    }
    // With 1200 ticks through the base and 1000 by hand the counter reads 1.2, the upper limit of
    // the goal. A zero divisor reports 0.0.
    state.counters["ratio"] =
        byHand.count() > 0 ? static_cast<double>(throughBase.count()) / static_cast<double>(byHand.count()) : 0.0;
}
BENCHMARK(BM_BaseOverHandRatio);

}  // namespace
}  // namespace tovrane

BENCHMARK_MAIN();
