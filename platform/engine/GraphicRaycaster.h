#pragma once
// The raycaster of the engine's own UI: hits graphics that are raycast targets under the pointer,
// the one drawn last (later in the scene's order) first. With a camera the graphics lie in its world;
// without one they are in screen pixels (an overlay).
#include "platform/engine/EventSystem.h"

namespace tovrane::engine {

class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    // The camera of its object, if any; none means screen space.
    Camera* eventCamera() const override { return GetComponent<Camera>(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }
};

}  // namespace tovrane::engine
