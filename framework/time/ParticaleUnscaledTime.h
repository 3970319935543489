#pragma once
// Keeps the particle system of its object moving at normal speed whatever the time scale: every
// frame it steps the system, with its children and without restarting it, by the real time passed.
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tovrane {

class ParticaleUnscaledTime : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<anim::ParticleSystem> particle_;
    float lastTime_ = 0;
};

}  // namespace tovrane
