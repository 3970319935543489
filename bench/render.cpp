// Drawing one frame of a 200-object component with the software renderer, against a plain loop of
// SDL_RenderFillRect and SDL_RenderCopy calls for the same rectangles and textures.
// The goal is a ratio (component frame / plain loop) of at most 2. The component frame also counts
// its allocations per drawn frame (a main camera in the scene, as in the game); the goal is 0.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Canvas.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIPackage.h"

#include "bench/AllocationCounter.h"

namespace {

using namespace tovrane;

constexpr int kWidth = 540, kHeight = 1170;
constexpr int kObjects = 200;  // 100 rectangles, 80 pictures, 20 texts

struct Placed {
    SDL_FRect rect;
    int kind;  // 0 rectangle, 1 picture, 2 text
};

// Places the objects in rows of eight, 66 apart across and 46 down, so the 60 × 40 boxes never
// overlap. Object 199 lands at x = 462, y = 1104 and ends at 522 × 1144, still inside the 540 ×
// 1170 target. Both benchmarks draw from this one list.
std::vector<Placed> Layout() {
    std::vector<Placed> out;
    for (int i = 0; i < kObjects; ++i) {
        const float x = static_cast<float>((i % 8) * 66), y = static_cast<float>((i / 8) * 46);
        // Of every ten objects, remainders 0 to 4 are rectangles, 5 to 8 pictures and 9 a text,
        // which gives 100, 80 and 20 over 200 objects.
        out.push_back({{x, y, 60, 40}, i % 10 < 5 ? 0 : i % 10 < 9 ? 1 : 2});
    }
    return out;
}

// A folder with a 32 × 32 picture and a package naming it, made once for the process.
struct Assets {
    std::filesystem::path root;
    Assets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrane-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs the string's
        // own mutable buffer.
        root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "UI");
        std::filesystem::create_directories(root / "Atlas");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 192, 32, 255));
        IMG_SavePNG(s, (root / "Atlas" / "pic.png").string().c_str());
        SDL_FreeSurface(s);
        std::ofstream(root / "UI" / "Bench.json")
            << R"({"id":"bench001","name":"Bench","items":[{"id":"i0","type":"image","name":"pic","file":"Atlas/pic","size":[32,32]}]})";
    }
    ~Assets() {
        // With an error code passed in, a failed removal is reported through ec instead of being
        // thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// The folder is made on the first call and removed when the process ends, so both benchmarks share
// the same picture file.
Assets& SharedAssets() {
    static Assets assets;
    return assets;
}

// The library may call this function several times while it settles on an iteration count, so the
// static UI state is set up from scratch at the top and cleared again at the bottom.
void BM_ComponentFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    ui::UIPackage::SetAssetsRoot(SharedAssets().root.string());
    ui::UIPackage::AddPackage("Bench");
    ui::GRoot::ResetInstance();
    auto root = ui::GRoot::Instance();
    root->SetScreenSize(kWidth, kHeight);
    auto component = std::make_shared<ui::GComponent>();
    component->SetSize(kWidth, kHeight);
    const std::string url = ui::UIPackage::GetItemURL("Bench", "pic");
    for (const Placed& p : Layout()) {
        ui::GObjectPtr o;
        if (p.kind == 0) {
            auto g = std::make_shared<ui::GGraph>();
            // This fill is the same colour the plain loop uses: 0.2, 0.4 and 0.8 times 255 are 51,
            // 102 and 204.
            g->DrawRect(p.rect.w, p.rect.h, 0, {}, {0.2f, 0.4f, 0.8f, 1});
            o = g;
        } else if (p.kind == 1) {
            auto i = std::make_shared<ui::GImage>();
            i->SetURL(url);
            o = i;
        } else {
            auto t = std::make_shared<ui::GTextField>();
            t->SetText("Label");
            t->SetFontSize(20);
            o = t;
        }
        o->SetXY(p.rect.x, p.rect.y);
        o->SetSize(p.rect.w, p.rect.h);
        component->AddChild(o);
    }
    root->AddChild(component);
    render::OffscreenTarget target(kWidth, kHeight);
    target.Draw();  // pictures and texts are read and laid out once, outside the timing
    // Taken after the first Draw(), so allocations made while reading the picture and laying out
    // the texts do not count towards the frames.
    const long before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        target.Draw();
        // Pixel (1, 1) lies inside the first rectangle. The plain loop makes the same read, so its
        // cost falls on both sides of the comparison.
        benchmark::DoNotOptimize(target.Pixel(1, 1));
    }
    state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load(std::memory_order_relaxed) - before) /
                                         static_cast<double>(state.iterations());
    ui::GRoot::ResetInstance();
    ui::UIPackage::RemoveAllPackages();
}
BENCHMARK(BM_ComponentFrame)->Unit(benchmark::kMicrosecond);

// The baseline draws the same layout from two ready textures, with no object tree, so the
// difference from BM_ComponentFrame is what the component adds per frame.
void BM_PlainSdlLoop(benchmark::State& state) {
    render::OffscreenTarget target(kWidth, kHeight);
    SDL_Renderer* r = target.renderer();
    SDL_Surface* s = IMG_Load((SharedAssets().root / "Atlas" / "pic.png").string().c_str());
    SDL_Texture* picture = SDL_CreateTextureFromSurface(r, s);
    // SDL copies the pixels into the texture, so the surface can go at once.
    SDL_FreeSurface(s);
    render::TextStyle style;
    style.size = 20;
    SDL_Surface* laid = render::RasteriseText(target.canvas().fonts(), {{"Label", style}}, 1.0f, 60);
    SDL_Texture* text = SDL_CreateTextureFromSurface(r, laid);
    // The size is copied out here because laid is freed on the next line, and the loop still needs
    // it.
    const SDL_FRect textSize{0, 0, static_cast<float>(laid->w), static_cast<float>(laid->h)};
    SDL_FreeSurface(laid);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(text, SDL_BLENDMODE_BLEND);
    const std::vector<Placed> layout = Layout();
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // The last rectangle of the previous frame leaves the draw colour blue, so black has to be
        // set again before each clear.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (const Placed& p : layout) {
            if (p.kind == 0) {
                SDL_SetRenderDrawColor(r, 51, 102, 204, 255);
                SDL_RenderFillRectF(r, &p.rect);
            } else if (p.kind == 1) {
                SDL_RenderCopyF(r, picture, nullptr, &p.rect);
            } else {
                // A text is drawn at its rasterised size, not stretched to the 60 × 40 box as the
                // picture is.
                const SDL_FRect at{p.rect.x, p.rect.y, textSize.w, textSize.h};
                SDL_RenderCopyF(r, text, nullptr, &at);
            }
        }
        benchmark::DoNotOptimize(target.Pixel(1, 1));
    }
    // The textures belong to the renderer obtained from target, so they are destroyed while target
    // is still alive.
    SDL_DestroyTexture(picture);
    SDL_DestroyTexture(text);
}
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
