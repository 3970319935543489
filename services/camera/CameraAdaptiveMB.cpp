/*
 * Fits camera views and a full-screen sprite to the screen's proportions. Each component computes
 * its result once, when called or started, and does not follow later screen changes. The sprite
 * component reads the main camera's size or field of view, so that camera should be adapted before
 * the sprite wakes.
 */
#include "services/camera/CameraAdaptiveMB.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Rendering.h"
#include "services/camera/ScreenAdapter.h"

namespace tovrane {

void CameraAdaptiveMB::DoAdaptive(bool orthographic_, float size) {
    orthographic = orthographic_;
    baseSize = size;
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    camera->orthographic = orthographic;
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    const bool taller = ScreenAdapter::DesignAspect() < ScreenAdapter::ScreenAspect();
    if (orthographic) {
        // On a taller screen the size grows so that the width stays visible. With a DesignAspect
        // of 1.5, a 1000x2000 screen and size 6, this is 2000 / 1500 * 6 = 8.
        camera->orthographicSize = taller ? screenH / (ScreenAdapter::DesignAspect() * screenW) * size : size;
    } else {
        const float designH = ScreenAdapter::DesignHeight();
        // The height the design would need at this screen's proportions: a 640x960 design on
        // 1000x2000 gives 1280, and the field of view becomes 60 * 1280 / 960 = 80 degrees.
        const float height = taller ? std::round(ScreenAdapter::DesignWidth() / screenW * screenH) : designH;
        camera->fieldOfView = 60.0f * height / designH;
    }
}

void Camera2dBGAdaptiveMB::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float screenRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float shownWidth = 2 * camera->orthographicSize * screenRatio;
    // The size is only ever raised. At size 5 and ratio 0.5 the view is 5 wide, so a designWidth
    // of 6.4 raises the size to 6.4.
    if (designWidth > shownWidth) camera->orthographicSize = designWidth / (screenRatio * 2);
}

void SpriteFullAdaptiveMB::Awake() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer) {
        if (!renderer->material) renderer->material = std::make_shared<engine::Material>();
        renderer->material->renderQueue = kRenderQueue;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The sizes below assume a camera looking straight along z, so the main camera's own rotation
    // is reset.
    camera->transform().SetRotation(engine::Quaternion::identity());
    float viewH = 0, viewW = 0;
    if (camera->orthographic) {
        viewH = 2 * camera->orthographicSize;
        viewW = viewH / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width());
    } else {
        // Half the view height is distance times the tangent of half the angle, which is converted
        // from degrees to radians first.
        viewH = 2 * distance * std::tan(camera->fieldOfView * 0.5f * 0.017453292f);
        viewW = viewH * camera->aspect();
    }
    const engine::Vector3 at = camera->transform().position();
    transform().SetPosition({at.x, at.y, distance});
    engine::Vector2 spriteSize{1, 1};
    if (renderer && renderer->sprite) spriteSize = renderer->sprite->size;
    // A 5x10 view and a 2x2 sprite give scales 2.5 and 5. Without a sprite the size counts as 1x1,
    // and a zero side gives scale 0 instead of a division by zero.
    transform().SetLocalScale({spriteSize.x > 0 ? viewW / spriteSize.x : 0, spriteSize.y > 0 ? viewH / spriteSize.y : 0, 0});
}

}  // namespace tovrane
