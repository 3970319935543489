// Touch pass-through under 50 stacked objects: PassEvent from the top one to the only handler at the
// bottom, against a plain loop over the same hit list (the same raycast, then the first handler up
// the parents). The "ratio" counter is pass time over plain-loop time; the goal is <= 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rendering.h"
#include "services/ui/TouchPassPenetrater.h"

namespace {

using namespace tovrane;

// Times a click on its way down a pile of objects that lie at the same point. Scene builds the
// pile with the TouchPassPenetrater on the first layer and the click handler on the last, then
// presses and releases once to get a pointer record. PassEvent and PlainLoop both start from that
// record, and each pass ends in a real call to the handler, which raises gClicks.
constexpr int kStack = 50;
long long gClicks = 0;

class Bottom : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++gClicks; }
};

// The engine is the first member, so it exists before the constructor body creates objects. The
// other members are plain pointers that this struct does not free.
struct Scene {
    engine::Engine engine;
    engine::EventSystem* events = nullptr;
    TouchPassPenetrater* pass = nullptr;
    engine::PointerEventData* pointer = nullptr;

    Scene() {
        engine::Screen::SetResolution(1000, 1000);
        auto* cam = engine::GameObject::Create("Cam");
        cam->transform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        cam->AddComponent<engine::Physics2DRaycaster>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        for (int i = 0; i < kStack; ++i) {
            auto* obj = engine::GameObject::Create("layer" + std::to_string(i));
            obj->AddComponent<engine::BoxCollider2D>();
            // The order falls from 50 on layer0 to 1 on layer49, which puts the passing object in
            // front and the handler behind all the others.
            obj->AddComponent<engine::SpriteRenderer>()->sortingOrder = kStack - i;
            if (i == 0) pass = obj->AddComponent<TouchPassPenetrater>();
            if (i == kStack - 1) obj->AddComponent<Bottom>();
        }
        // One frame runs before any input, so the new components have had their start.
        engine.Step(0.02f);
        // (500, 500) is the middle of the 1000 x 1000 screen, under the centred camera; the layers
        // are given no position of their own, so they all lie there.
        events->PointerDown({500, 500});
        events->PointerUp({500, 500});
        pointer = events->GetPointerData(0);
    }
};

// Returns the object that took the click, or null when no hit leads to a handler. The caller
// passes in hits so that its storage is reused from pass to pass.
engine::GameObject* PlainLoop(Scene& scene, std::vector<engine::RaycastResult>& hits) {
    hits.clear();
    scene.events->RaycastAll(*scene.pointer, hits);
    const engine::Handle<engine::GameObject> skip = scene.pointer->pointerCurrentRaycast.gameObject;
    for (const engine::RaycastResult& r : hits) {
        engine::GameObject* obj = r.gameObject.Get();
        // A hit whose object is gone is passed over, and so is the one the pointer is on. With all
        // 50 layers hit, that leaves 49 handler lookups, of which the last succeeds.
        if (!obj || r.gameObject == skip) continue;
        engine::GameObject* handler = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(obj);
        if (!handler) continue;
        engine::ExecuteEvents::Execute(handler, *scene.pointer, &engine::IPointerClickHandler::OnPointerClick);
        return handler;
    }
    return nullptr;
}

void BM_PassEvent(benchmark::State& state) {
    Scene scene;
    double passSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::GameObject* got = scene.pass->PassEvent(*scene.pointer, &engine::IPointerClickHandler::OnPointerClick);
        passSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(got);
    }
    std::vector<engine::RaycastResult> hits;
    // After the timed loop, iterations() is the number of passes it made, so both sums cover
    // equally many passes and divide directly. The clock is read around each PassEvent call but
    // only once around this whole loop, so the ratio carries that small extra cost.
    const auto t0 = std::chrono::steady_clock::now();
    for (long long i = 0; i < state.iterations(); ++i) benchmark::DoNotOptimize(PlainLoop(scene, hits));
    const double plainSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["plain_ns"] = plainSeconds * 1e9 / static_cast<double>(state.iterations());
    state.counters["ratio"] = passSeconds / plainSeconds;
    benchmark::DoNotOptimize(gClicks);
}
BENCHMARK(BM_PassEvent);

void BM_PlainLoop(benchmark::State& state) {
    Scene scene;
    std::vector<engine::RaycastResult> hits;
    for (auto _ : state) benchmark::DoNotOptimize(PlainLoop(scene, hits));
}
BENCHMARK(BM_PlainLoop);

}  // namespace

BENCHMARK_MAIN();
