// Making a 200-object component from its package descriptor, against building the same tree in code.
// The goal is a ratio (descriptor / by hand) of at most 3.
// Also a page switch of a 50-child component whose children carry gears (position, text, colour,
// visibility), against setting the same properties by hand. The goal is a ratio of at most 2.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIPackage.h"

namespace {

using namespace tovrane::ui;

constexpr int kButtons = 20;  // 3 objects each
constexpr int kAtoms = 139;   // + 60 + the component itself = 200

constexpr int kGeared = 50;

// Builds a component of 50 texts, t0 to t49, driven by one controller with pages a and b. On page
// b, text 7 moves from (0, 7) to (100, 7), reads "on", turns green and is hidden, because its
// visible gear lists only page a.
std::string GearedComponent() {
    std::string children;
    for (int i = 0; i < kGeared; ++i) {
        const std::string n = std::to_string(i);
        // The comma goes in front of every child but the first, which keeps the JSON array valid.
        children += std::string(i ? "," : "") + R"({"type":"text","name":"t)" + n + R"(","xy":[0,)" + n +
                    R"(],"text":"off","gears":[
            {"type":"xy","controller":"c","values":{"b":[100,)" + n + R"(]}},
            {"type":"text","controller":"c","values":{"b":"on"}},
            {"type":"color","controller":"c","values":{"b":"#00ff00"}},
            {"type":"visible","controller":"c","pages":["a"]}]})";
    }
    return R"({"id":"g0","type":"component","name":"com_geared","size":[720,1280],"children":[)" + children +
           R"(],"controllers":[{"name":"c","pages":["a","b"]}]})";
}

// Writes the whole package as JSON: one image, one button component, the large component com_big
// and the geared one. ByHand() repeats com_big in code, so a change to the children here has to be
// made there too, or the ratio compares different trees.
std::string Descriptor() {
    std::string children;
    auto add = [&](const std::string& child) { children += (children.empty() ? "" : ",") + child; };
    for (int i = 0; i < kButtons; ++i) {
        add(R"({"type":"button","name":"btn_)" + std::to_string(i) + R"(","src":"b0","xy":[)" +
            std::to_string(i * 10) + R"(,20],"title":"Go"})");
    }
    for (int i = 0; i < kAtoms; ++i) {
        const std::string n = std::to_string(i);
        // Over 139 atoms the rotation gives 35 texts, 35 images, 35 graphs and 34 loaders.
        switch (i % 4) {
            case 0:
                add(R"({"type":"text","name":"txt_)" + n +
                    R"(","xy":[1,2],"size":[100,20],"text":"Label","color":"#ff0000","fontSize":20})");
                break;
            case 1:
                add(R"({"type":"image","name":"img_)" + n + R"(","src":"i0","xy":[3,4],"size":[32,32]})");
                break;
            case 2:
                add(R"({"type":"graph","name":"g_)" + n +
                    R"(","xy":[5,6],"size":[50,50],"shape":"rect","fillColor":"#00ff00"})");
                break;
            default:
                // The URL is the package id benchui0 followed directly by the item id i0, both set
                // in the descriptor below.
                add(R"({"type":"loader","name":"ldr_)" + n +
                    R"(","xy":[7,8],"size":[40,40],"url":"ui://benchui0i0"})");
                break;
        }
    }
    return R"({"id":"benchui0","name":"Bench","items":[
        {"id":"i0","type":"image","name":"img","size":[32,32]},
        {"id":"b0","type":"component","name":"btn","extension":"button","size":[100,40],"downEffect":"scale",
         "children":[{"type":"graph","name":"bg","size":[100,40],"shape":"rect","fillColor":"#3366cc"},
                     {"type":"text","name":"title","size":[100,40],"text":"OK"}]},
        {"id":"c0","type":"component","name":"com_big","size":[720,1280],"children":[)" +
           children + "]}," + GearedComponent() + "]}";
}

// Builds the counterpart of com_big with the same names, positions, sizes and colours, in the same
// child order. The caller gets a new tree on every call.
GObjectPtr ByHand() {
    const std::string imageURL = "ui://benchui0i0";
    auto root = std::make_shared<GComponent>();
    root->SetName("com_big");
    root->SetSize(720, 1280);
    root->SetOpaque(true);
    for (int i = 0; i < kButtons; ++i) {
        auto button = std::make_shared<GButton>();
        // The button first takes the values of the package item, and the ones from the child entry
        // replace them further down: the name goes from "btn" to "btn_0" and the title from "OK"
        // to "Go".
        button->SetName("btn");
        button->SetSize(100, 40);
        button->SetOpaque(true);
        auto bg = std::make_shared<GGraph>();
        bg->SetName("bg");
        bg->SetSize(100, 40);
        // The same fill as #3366cc in the descriptor: 0x33, 0x66 and 0xcc are 51, 102 and 204,
        // which divided by 255 give 0.2, 0.4 and 0.8.
        bg->DrawRect(100, 40, 0, Color{0, 0, 0, 1}, Color{0.2f, 0.4f, 0.8f, 1});
        button->AddChild(bg);
        auto title = std::make_shared<GTextField>();
        title->SetName("title");
        title->SetSize(100, 40);
        title->SetText("OK");
        button->AddChild(title);
        // Passing the button's current value back in selects the effect without changing its
        // strength, as the descriptor names only the effect.
        button->SetDownEffect(ButtonDownEffect::Scale, button->downEffectValue());
        button->SetName("btn_" + std::to_string(i));
        button->SetXY(static_cast<float>(i * 10), 20);
        button->SetTitle("Go");
        root->AddChild(button);
    }
    for (int i = 0; i < kAtoms; ++i) {
        const std::string n = std::to_string(i);
        GObjectPtr child;
        // This must follow the same i % 4 order as Descriptor(), so that child number i has the
        // same kind and name in both trees.
        switch (i % 4) {
            case 0: {
                auto t = std::make_shared<GTextField>();
                t->SetName("txt_" + n);
                t->SetXY(1, 2);
                t->SetSize(100, 20);
                t->SetColor(Color{1, 0, 0, 1});
                t->SetFontSize(20);
                t->SetText("Label");
                child = t;
                break;
            }
            case 1: {
                auto img = std::make_shared<GImage>();
                img->SetName("img_" + n);
                img->SetXY(3, 4);
                img->SetSize(32, 32);
                img->SetURL(imageURL);
                child = img;
                break;
            }
            case 2: {
                auto g = std::make_shared<GGraph>();
                g->SetName("g_" + n);
                g->SetXY(5, 6);
                g->SetSize(50, 50);
                g->DrawRect(50, 50, 0, Color{0, 0, 0, 1}, Color{0, 1, 0, 1});
                child = g;
                break;
            }
            default: {
                auto l = std::make_shared<GLoader>();
                l->SetName("ldr_" + n);
                l->SetXY(7, 8);
                l->SetSize(40, 40);
                l->SetURL(imageURL);
                child = l;
                break;
            }
        }
        root->AddChild(child);
    }
    return root;
}

struct Package {
    Package() {
        // The process id in the folder name keeps two runs at the same time from sharing a folder.
        dir = std::filesystem::temp_directory_path() / ("tovrane_bench_ui_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "UI");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before AddPackage reads it.
        std::ofstream(dir / "UI" / "Bench.json") << Descriptor();
        // The root has to point at the new folder before the package is added by its bare name.
        tovrane::engine::Resources::SetRoot(dir.string());
        UIPackage::AddPackage("Bench");
    }
    ~Package() {
        UIPackage::RemoveAllPackages();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// The first call writes and loads the package, and later calls return the same one. The benchmarks
// call it before their loops, so that work is not timed.
Package& Bench() {
    static Package package;
    return package;
}

void BM_CreateFromDescriptor(benchmark::State& state) {
    Bench();
    // The result is dropped at the end of each pass, so the time covers destroying the tree as
    // well as making it. BM_CreateByHand is measured in the same way.
    for (auto _ : state) benchmark::DoNotOptimize(UIPackage::CreateObject("Bench", "com_big"));
}
BENCHMARK(BM_CreateFromDescriptor);

void BM_CreateByHand(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ByHand());
}
BENCHMARK(BM_CreateByHand);

// Both in one loop, so the counter reads the ratio directly.
void BM_DescriptorOverHandRatio(benchmark::State& state) {
    Bench();
    using Clock = std::chrono::steady_clock;
    Clock::duration fromDescriptor{};
    Clock::duration byHand{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The temporary dies at the end of this statement, before t1 is read, so each side pays
        // for freeing its own tree.
        benchmark::DoNotOptimize(UIPackage::CreateObject("Bench", "com_big"));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(ByHand());
        auto t2 = Clock::now();
        fromDescriptor += t1 - t0;
        byHand += t2 - t1;
    }
    state.counters["ratio"] =
        byHand.count() > 0 ? static_cast<double>(fromDescriptor.count()) / static_cast<double>(byHand.count())
                           : 0.0;
}
BENCHMARK(BM_DescriptorOverHandRatio);

// What the gears do on a switch to page `page`, written out.
void SwitchByHand(GComponent& com, int page, const std::vector<std::string>& texts) {
    // Indexed by page, like texts: page 0 is black with "off", page 1 green with "on".
    const Color colors[2] = {Color{0, 0, 0, 1}, Color{0, 1, 0, 1}};
    for (int i = 0; i < kGeared; ++i) {
        // The cast is unchecked and relies on GearedComponent() making only text children, at
        // least kGeared of them.
        auto* t = static_cast<GTextField*>(com.children()[i].get());
        t->SetXY(page == 1 ? 100.0f : 0.0f, static_cast<float>(i));
        t->SetText(texts[page]);
        t->SetColor(colors[page]);
        // Matches the visible gear, which lists only page a, the page at index 0.
        t->SetVisible(page == 0);
    }
}

void BM_GearPageSwitchRatio(benchmark::State& state) {
    Bench();
    auto geared = UIPackage::CreateObject("Bench", "com_geared")->As<GComponent>();
    // A second instance takes the handwritten switch, so neither side finds its properties already
    // set by the other.
    auto byHand = UIPackage::CreateObject("Bench", "com_geared")->As<GComponent>();
    auto controller = geared->GetControllerAt(0);
    // Built once outside the loop, so making the strings is not charged to the handwritten side.
    const std::vector<std::string> texts = {"off", "on"};
    using Clock = std::chrono::steady_clock;
    Clock::duration withGears{};
    Clock::duration written{};
    int page = 0;
    for (auto _ : state) {
        // Alternates 1, 0, 1 and so on. Starting from 0, every pass moves to the other page, so
        // there is always a real change to apply.
        page = 1 - page;
        auto t0 = Clock::now();
        // This one call stands for 50 children with four gears each, 200 gears in all, against the
        // four setter calls per child in SwitchByHand().
        controller->SetSelectedIndex(page);
        auto t1 = Clock::now();
        SwitchByHand(*byHand, page, texts);
        auto t2 = Clock::now();
        withGears += t1 - t0;
        written += t2 - t1;
    }
    benchmark::DoNotOptimize(geared->GetChildAt(0)->x());
    benchmark::DoNotOptimize(byHand->GetChildAt(0)->x());
    state.counters["ratio"] =
        written.count() > 0 ? static_cast<double>(withGears.count()) / static_cast<double>(written.count()) : 0.0;
}
BENCHMARK(BM_GearPageSwitchRatio);

}  // namespace

BENCHMARK_MAIN();
