#include "services/media/ShakePosition.h"

#include "framework/clock/TimeSource.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

void ShakePosition::Shake() {
    if (isShaking || !shakeData) return;
    StartCoroutine(Run());
}

engine::Routine ShakePosition::Run() {
    isShaking = true;
    engine::Transform& t = transform();
    const engine::Vector3 origin = t.localPosition();
    const engine::Vector3 worldDirection = t.rotation() * direction;
    const auto data = shakeData;  // the asset may be swapped meanwhile
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += TimeSource::DeltaTime();
        const float amount = data->shakeCurve.Evaluate(duration > 0 ? elapsed / duration : 1.0f);
        t.SetLocalPosition(origin + worldDirection * (amount * magnitude));
        co_await engine::WaitForEndOfFrame{};
    }
    isShaking = false;
    t.SetLocalPosition(origin);
}

}  // namespace tovrane
