/*
 * Start finds the particle system and takes a first clock reading; Update then simulates the
 * difference between successive readings, or does nothing without a system.
 */
#include "framework/time/ParticaleUnscaledTime.h"

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

void ParticaleUnscaledTime::Start() {
    particle_ = GetComponent<anim::ParticleSystem>();
    // Without this reading the first step would simulate all the time since the clock's zero.
    lastTime_ = TimeSource::Realtime();
    if (!particle_) LogUtil::LogWarning("[ParticaleUnscaledTime]no particle system on " + gameObject()->name());
}

void ParticaleUnscaledTime::Update() {
    anim::ParticleSystem* particle = particle_.Get();
    if (!particle) return;
    const float now = TimeSource::Realtime();
    particle->Simulate(now - lastTime_, true, false);
    lastTime_ = now;
}

}  // namespace tovrane
