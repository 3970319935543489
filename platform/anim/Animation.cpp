/*
 * Keeps one heap-allocated state per clip name and moves the playing ones forward by the chosen
 * frame clock. Play rewinds every state and marks one as playing; Update then advances it, wraps
 * loops and stops once clips at their edge. Ended names are collected during the walk and passed
 * to onClipEnd afterwards.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tovrane::anim {

float AnimationState::normalizedTime() const { return length_ > 0 ? time / length_ : 0.0f; }

void AnimationState::SetNormalizedTime(float normalized) { time = normalized * length_; }

// States are copied one by one, so the clone's playback is independent of the source's; its sample
// count starts at 0.
Animation::Animation(const Animation& other)
    : engine::Component(other), updateMode(other.updateMode), onClipEnd(other.onClipEnd) {
    states_.reserve(other.states_.size());
    for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(*s));
}

std::unique_ptr<engine::Component> Animation::Clone() const { return std::make_unique<Animation>(*this); }

void Animation::AddClip(AnimationClip clip) {
    // A state already held is overwritten in place, so pointers obtained from GetState stay valid
    // when a clip is replaced.
    AnimationState* state = GetState(clip.name);
    if (!state) {
        states_.push_back(std::make_unique<AnimationState>());
        state = states_.back().get();
    }
    *state = AnimationState();
    state->name_ = std::move(clip.name);
    state->length_ = clip.length > 0 ? clip.length : 0.0f;
    state->wrapMode = clip.wrapMode;
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        engine::LogSink::Warning("[Animation]no clip named " + std::string(name) + " on " +
                                 (gameObject() ? gameObject()->name() : std::string("?")));
        return false;
    }
    for (const auto& s : states_) {
        if (s.get() == state) continue;
        s->playing_ = false;
        s->time = 0;
    }
    // Speed is kept, but time goes to 0, so a once clip with negative speed ends on the next
    // Update unless time is set after Play.
    state->time = 0;
    state->playing_ = true;
    return true;
}

void Animation::Stop() {
    for (const auto& s : states_) {
        s->playing_ = false;
        s->time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->playing_ = false;
        state->time = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->playing_;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s->playing_) return true;
    return false;
}

void Animation::Update() {
    const float dt = updateMode == UpdateMode::UnscaledTime ? engine::Time::unscaledDeltaTime()
                                                            : engine::Time::deltaTime();
    std::vector<std::string> ended;
    for (const auto& s : states_) {
        if (!s->playing_) continue;
        s->time += dt * s->speed;
        if (s->wrapMode == WrapMode::Loop) {
            if (s->length_ > 0) {
                // fmod keeps the sign of the time, hence the correction for backward play. With
                // length 2, 2.1 wraps to 0.1, and -0.2 stays -0.2 and becomes 1.8.
                s->time = std::fmod(s->time, s->length_);
                if (s->time < 0) s->time += s->length_;
            }
            continue;
        }
        // A once clip ends at the edge it runs towards; a clip held at speed 0 on its end ends too.
        const bool atEnd = s->speed >= 0 ? s->time >= s->length_ : s->time <= 0;
        if (!atEnd) continue;
        s->time = s->speed >= 0 ? s->length_ : 0.0f;
        s->playing_ = false;
        ended.push_back(s->name_);
    }
    // Told after the walk, so a listener that plays or adds clips does not change the states under it.
    if (ended.empty() || !onClipEnd) return;
    const ClipEnd listener = onClipEnd;  // the listener may replace itself
    for (const auto& name : ended) {
        // An earlier listener call may have destroyed this component, so the remaining names are
        // dropped.
        if (!IsAlive()) return;
        listener(name);
    }
}

}  // namespace tovrane::anim
