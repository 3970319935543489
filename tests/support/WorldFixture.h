#pragma once
// A 2-D world seen by one orthographic camera with a 2-D raycaster, and an event system: the screen
// is 1000 × 1000 pixels, 100 pixels a world unit, world (0, 0) at the screen's centre.
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {

class WorldFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1000, 1000);
        auto* camObj = engine::GameObject::Create("Cam");
        camObj->transform().SetPosition({0, 0, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        raycaster = camObj->AddComponent<engine::Physics2DRaycaster>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A unit square with a 2-D box collider at (x, y) world units, drawn at sorting order `order`.
    engine::GameObject* Square(const std::string& name, float x, float y, int order = 0,
                               engine::GameObject* parent = nullptr) {
        auto* obj = engine::GameObject::Create(name, parent);
        obj->transform().SetPosition({x, y, 0});
        obj->AddComponent<engine::BoxCollider2D>();
        obj->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
        return obj;
    }
    // Screen pixels of a world point.
    static engine::Vector2 Px(float x, float y) { return {500 + 100 * x, 500 + 100 * y}; }

    engine::Camera* camera = nullptr;
    engine::Physics2DRaycaster* raycaster = nullptr;
    engine::EventSystem* events = nullptr;
};

}  // namespace tovrane::test
