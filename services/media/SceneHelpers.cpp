#include "services/media/SceneHelpers.h"

#include "framework/clock/TimeSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

void Rotate::Start() { euler = transform().eulerAngles(); }

void Rotate::Update() {
    euler.y += TimeSource::DeltaTime() * 100.0f;
    transform().SetEulerAngles(euler);
}

void OnDemandRendering::Start() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(kFrameRate);
}

void IsometricStaticObject::Start() {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    const engine::Vector3 scale = transform().lossyScale();
    halfHeight = renderer->sprite->size.y * scale.y * 0.5f;
    halfWidth = renderer->sprite->size.x * scale.x * 0.5f;
}

}  // namespace tovrane
