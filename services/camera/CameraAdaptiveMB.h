#pragma once
// Camera adaptation components: fit the design width on any screen.
#include "platform/engine/Camera.h"

namespace tovrane {

// On a camera: orthographic size or field of view such that the design width always fits.
class CameraAdaptiveMB : public engine::Component {
public:
    bool orthographic = true;
    float baseSize = 0;

    // Keeps both values and adapts the camera on this object once; nothing without a camera.
    void DoAdaptive(bool orthographic, float size);

protected:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CameraAdaptiveMB>(*this); }
};

// On a background camera: widens the view when the design width would not be seen whole.
class Camera2dBGAdaptiveMB : public engine::Component {
public:
    float designWidth = 6.4f;

protected:
    void Start() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Camera2dBGAdaptiveMB>(*this); }
};

// On a sprite: fills the main camera's view at `distance` in front of it.
class SpriteFullAdaptiveMB : public engine::Component {
public:
    static constexpr int kRenderQueue = 2980;
    float distance = 1;

protected:
    void Awake() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SpriteFullAdaptiveMB>(*this); }
};

}  // namespace tovrane
