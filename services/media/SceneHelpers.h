#pragma once
// Small scene components: a spinner, a fixed-rate switch and an editing aid for isometric props.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tovrane {

// Spins its object about Y at 100 degrees per second of game time.
class Rotate : public engine::Component {
public:
    engine::Vector3 euler{};

protected:
    void Start() override;
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Rotate>(*this); }
};

// Vertical sync off and 60 frames per second, from its start.
class OnDemandRendering : public engine::Component {
public:
    static constexpr int kFrameRate = 60;

protected:
    void Start() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OnDemandRendering>(*this); }
};

// Marks an isometric prop's floor line for the scene editor; it does nothing at run time beyond
// measuring its sprite when it starts.
class IsometricStaticObject : public engine::Component {
public:
    float m_floorHeight = 0;
    float halfHeight = 0;
    float halfWidth = 0;

protected:
    void Start() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<IsometricStaticObject>(*this); }
};

}  // namespace tovrane
