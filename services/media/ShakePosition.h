#pragma once
// Shakes an object's local position along a direction by a curve, then puts it back exactly.
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tovrane {

// An authored asset: the shake amount over normalised time.
struct ShakePositionData {
    engine::AnimationCurve shakeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

class ShakePosition : public engine::Component {
public:
    std::shared_ptr<const ShakePositionData> shakeData;
    engine::Vector3 direction{1, 0, 0};
    float duration = 0.5f;
    float magnitude = 0.5f;
    bool isShaking = false;

    // Starts a shake unless one runs or there is no data.
    void Shake();

protected:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ShakePosition>(*this); }

private:
    engine::Routine Run();
};

}  // namespace tovrane
