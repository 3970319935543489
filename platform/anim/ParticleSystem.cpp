/*
 * Applies each playback call to one system or to the whole active subtree through ForEach,
 * changing only flags and a clock. Playing and paused are never both set, and Update moves the
 * clock only while playing.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tovrane::anim {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    // Self first, then the systems of the active subtree.
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.playing_ = true;
        ps.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // Tested before playing_ is cleared, so a stopped system does not become paused and one
        // already paused stays so.
        if (ps.playing_) ps.paused_ = true;
        ps.playing_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.paused_ = false;
        ps.time_ = 0;
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& ps) {
        if (restart) ps.time_ = 0;
        // Zero or negative seconds leave the clock alone, yet the call is still counted and its
        // raw argument recorded.
        if (seconds > 0) ps.time_ += seconds;
        ps.playing_ = false;
        ps.paused_ = true;
        ++ps.simulateCount_;
        ps.lastSimulate_ = seconds;
    });
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

}  // namespace tovrane::anim
