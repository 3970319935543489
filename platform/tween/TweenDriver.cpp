/*
 * Hands each frame's scaled and unscaled deltas from the engine's clock to the tween manager and
 * the delayed invoker, with each Ensure asking the engine for the root component whose Update does
 * so.
 */
#include "platform/tween/TweenDriver.h"

#include "platform/engine/RootComponent.h"
#include "platform/engine/Time.h"
#include "platform/tween/DelayedInvoke.h"
#include "platform/tween/TweenManager.h"

namespace tovrane::tween {

TweenDriver* TweenDriver::Ensure() { return engine::EnsureRootComponent<TweenDriver>(RootName); }

void TweenDriver::Update() {
    TweenManager::Instance().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

DelayedInvokeDriver* DelayedInvokeDriver::Ensure() {
    return engine::EnsureRootComponent<DelayedInvokeDriver>(RootName);
}

void DelayedInvokeDriver::Update() {
    DelayedInvoke::Instance().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

}  // namespace tovrane::tween
