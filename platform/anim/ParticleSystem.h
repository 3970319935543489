#pragma once
// A particle emitter's playback state. No particle is made or drawn: the system keeps its play state
// and its simulation time, advances that time once a frame while playing, and records every
// Simulate call so code that steps effects by hand can be checked.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tovrane::anim {

class ParticleSystem : public engine::Component {
public:
    // withChildren: the particle systems below this object's children too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stopping rewinds the simulation time.
    void Stop(bool withChildren = true);
    // Advances by seconds at once and leaves the system paused; restart rewinds first.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    int simulateCount() const { return simulateCount_; }
    float lastSimulateSeconds() const { return lastSimulate_; }

    // Advance on unscaled time while playing, whatever the time scale.
    bool useUnscaledTime = false;
    // The emission shape's scale and the start-size multiplier, as effects fit them to the screen.
    engine::Vector3 shapeScale{1, 1, 1};
    float startSizeMultiplier = 1;

protected:
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int simulateCount_ = 0;
    float lastSimulate_ = 0;
};

}  // namespace tovrane::anim
