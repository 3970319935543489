#pragma once
// A named animation of a component. Nothing is animated on screen yet; what matters to the code above
// is that it plays for its duration on the toolkit's frame clock and then reports completion.
#include <functional>
#include <string>

#include "platform/ui/Fwd.h"
#include "platform/ui/UITicker.h"

namespace tovrane::ui {

class Transition {
public:
    Transition(std::string name, float duration);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    GComponent* owner() const { return owner_; }
    bool playing() const { return playing_; }
    float elapsed() const { return elapsed_; }

    // Completes on the first frame update at or past the duration (a zero duration: the next update).
    // Playing again while playing first completes the running play, so no completion is lost.
    void Play(std::function<void()> onComplete = {});
    // With complete, the completion of the running play is called; without, it is dropped.
    void Stop(bool complete = true);

private:
    friend class GComponent;

    bool Tick(float dt);

    std::string name_;
    float duration_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
    std::function<void()> onComplete_;
    UITicker::Id tickId_ = 0;
    GComponent* owner_ = nullptr;
};

}  // namespace tovrane::ui
