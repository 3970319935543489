#include "platform/engine/EventSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Rendering.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

std::vector<std::string> g_events;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { g_events.push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { g_events.push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { g_events.push_back(name() + ":click"); }
    void OnBeginDrag(PointerEventData&) override { g_events.push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { g_events.push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { g_events.push_back(name() + ":end"); }
    void OnPointerEnter(PointerEventData&) override { g_events.push_back(name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { g_events.push_back(name() + ":exit"); }
};

class EventSystemTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events.clear();
        Screen::SetResolution(1000, 1000);
        auto* camObj = GameObject::Create("Cam");
        camObj->transform().SetPosition({0, 0, -10});
        cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;  // 100 pixels a unit, origin at the screen centre
        caster = camObj->AddComponent<Physics2DRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    GameObject* Box(const std::string& name, Vector3 at, int order = 0, GameObject* parent = nullptr) {
        auto* obj = GameObject::Create(name, parent);
        obj->transform().SetPosition(at);
        obj->AddComponent<BoxCollider2D>();
        obj->AddComponent<SpriteRenderer>()->sortingOrder = order;
        return obj;
    }
    Camera* cam = nullptr;
    Physics2DRaycaster* caster = nullptr;
    EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, RaycastOrdersBySortingOrderThenDistance) {
    Box("far", {0, 0, 5}, 0);
    Box("near", {0, 0, 0}, 0);
    Box("top", {0, 0, 8}, 3);
    Box("aside", {3, 0, 0}, 9);
    PointerEventData data;
    data.position = {500, 500};
    std::vector<RaycastResult> hits;
    events->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"top", "near", "far"}));
}

// Hands back preset hits, as a raycaster of any kind might; a hit may come without its module.
class ScriptedRaycaster : public BaseRaycaster {
public:
    struct Hit {
        std::string name;
        int sortingOrder;
        float distance;
        bool withModule;
    };
    std::vector<Hit> hits;
    void Raycast(const PointerEventData&, std::vector<RaycastResult>& results) override {
        for (const auto& h : hits) {
            RaycastResult r;
            r.gameObject = Handle<GameObject>(GameObject::Create(h.name));
            if (h.withModule) r.module = Handle<BaseRaycaster>(this);
            r.sortingOrder = h.sortingOrder;
            r.distance = h.distance;
            r.index = static_cast<int>(results.size());
            results.push_back(r);
        }
    }
};

TEST_F(EventSystemTest, RaycastOrderIsOneKeyEvenForModulelessAndNaNHits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caster {
        float depth;
        std::vector<ScriptedRaycaster::Hit> hits;
    };
    struct Case {
        const char* what;
        std::vector<Caster> casters;  // in order of enabling
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a hit without its raycaster ranks as depth 0",
         {{0, {{"b", 5, 1, false}}}, {0, {{"c", 10, 1, true}}}, {1, {{"a", 0, 1, true}}}},
         {"a", "c", "b"}},
        {"a NaN distance ranks farthest",
         {{0, {{"z", 0, 2, true}, {"x", 0, nan, true}, {"y", 0, 1, true}}}},
         {"y", "z", "x"}},
        {"a NaN camera depth ranks last",
         {{nan, {{"n", 0, 1, true}}}, {-5, {{"m", 0, 1, true}}}},
         {"m", "n"}},
    };
    for (const auto& c : cases) {
        std::vector<GameObject*> made;
        for (const auto& caster : c.casters) {
            auto* obj = GameObject::Create("Scripted");
            obj->AddComponent<Camera>()->depth = caster.depth;
            obj->AddComponent<ScriptedRaycaster>()->hits = caster.hits;
            made.push_back(obj);
        }
        PointerEventData data;
        std::vector<RaycastResult> hits;
        events->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject->name());
        EXPECT_EQ(names, c.expected) << c.what;
        for (auto* obj : made) Object::DestroyImmediate(obj);
    }
}

TEST_F(EventSystemTest, DisabledRaycasterAndMaskedLayerSeeNothing) {
    auto* obj = Box("box", {0, 0, 0});
    PointerEventData data;
    data.position = {500, 500};
    std::vector<RaycastResult> hits;
    caster->SetEnabled(false);
    events->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
    caster->SetEnabled(true);
    obj->SetLayer(5);
    cam->cullingMask = 1;
    events->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(EventSystemTest, PressAndReleaseClickTheHandlerUpTheParents) {
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>();
    Box("child", {0, 0, 0}, 0, parent);
    events->PointerDown({500, 500});
    events->PointerUp({500, 500});
    EXPECT_EQ(g_events, (std::vector<std::string>{"parent:enter", "parent:down", "parent:up", "parent:click"}));
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(parent->GetChild(0)), parent);
}

TEST_F(EventSystemTest, DragPastThresholdOnThePressedObjectStillClicks) {
    auto* box = Box("box", {0, 0, 0});
    box->transform().SetLocalScale({4, 4, 1});
    box->AddComponent<Recorder>();
    events->PointerDown({500, 500});
    events->PointerMove({505, 500});  // under the threshold
    events->PointerMove({530, 500});
    events->PointerUp({530, 500});
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"box:enter", "box:down", "box:begin", "box:drag", "box:up", "box:click", "box:end"}));
}

class DragOnly : public Component, public IDragHandler, public IBeginDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { g_events.push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { g_events.push_back(name() + ":drag"); }
};

class PressOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { g_events.push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { g_events.push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { g_events.push_back(name() + ":click"); }
};

TEST_F(EventSystemTest, DragOfAParentEndsTheChildsPressWithoutClick) {
    auto* list = GameObject::Create("list");
    list->AddComponent<DragOnly>();
    auto* item = Box("item", {0, 0, 0}, 0, list);
    item->transform().SetLocalScale({4, 4, 1});
    item->AddComponent<PressOnly>();
    events->PointerDown({500, 500});
    events->PointerMove({530, 500});
    events->PointerUp({530, 500});
    EXPECT_EQ(g_events, (std::vector<std::string>{"item:down", "list:begin", "item:up", "list:drag"}));
}

TEST_F(EventSystemTest, PointerOffEverythingDoesNothing) {
    Box("box", {0, 0, 0})->AddComponent<Recorder>();
    events->PointerDown({50, 50});
    events->PointerUp({50, 50});
    events->PointerUp({50, 50}, 7);  // a pointer never pressed
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(events->IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::current(), events);
}

}  // namespace
}  // namespace tovrane::engine
