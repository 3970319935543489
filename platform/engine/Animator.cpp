/*
 * Resolves a state hash to a clip through the controller, which may be an override wrapping
 * another, and moves a clock along that clip. Play and PlayGraph choose what CurrentClip returns;
 * both Update methods feed Advance, which moves the time and then calls the receiver for events
 * passed. A graph clip takes precedence over the state until Play drops it.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tovrane::engine {

std::vector<ClipRef> RuntimeAnimatorController::animationClips() const {
    std::vector<ClipRef> out;
    // Goes through the virtual calls, so overrides show up here. States without a clip add a null
    // entry.
    for (const auto& s : States()) out.push_back(ClipOf(s));
    return out;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<std::pair<ClipRef, ClipRef>>& overrides) {
    for (const auto& [original, replacement] : overrides)
        if (original) Set(original->name, replacement);
}

void AnimatorOverrideController::Set(const std::string& originalName, ClipRef replacement) {
    // Erasing first keeps at most one override per name and lets a null replacement mean removal,
    // so a null from Get means no override.
    std::erase_if(overrides_, [&](const auto& o) { return o.first == originalName; });
    if (replacement) overrides_.emplace_back(originalName, std::move(replacement));
}

ClipRef AnimatorOverrideController::Get(std::string_view originalName) const {
    for (const auto& o : overrides_)
        if (o.first == originalName) return o.second;
    return nullptr;
}

const std::vector<RuntimeAnimatorController::State>& AnimatorOverrideController::States() const {
    return runtimeAnimatorController ? runtimeAnimatorController->States() : states;
}

ClipRef AnimatorOverrideController::ClipOf(const State& state) const {
    // The wrapped controller answers first, so in a chain the outer override is matched by the
    // name of the clip the inner one returns.
    ClipRef original = runtimeAnimatorController ? runtimeAnimatorController->ClipOf(state) : state.clip;
    if (original)
        if (ClipRef o = Get(original->name)) return o;
    return original;
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same name always gives the same hash, like the engine's state hashes.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended, and the unsigned
    // product wraps by definition. The resulting int may be negative.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool Animator::HasState(int layer, int stateHash) const {
    if (layer != 0 || !runtimeAnimatorController) return false;
    for (const auto& s : runtimeAnimatorController->States())
        if (StringToHash(s.name) == stateHash) return true;
    return false;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // A negative layer is treated as layer 0. Without a controller the hash is kept unchecked, and
    // resolves once a controller with that state is assigned.
    if (runtimeAnimatorController && !HasState(layer < 0 ? 0 : layer, stateHash)) {
        LogSink::Warning("[Animator]no state " + std::to_string(stateHash) + " on " +
                         (gameObject() ? gameObject()->name() : std::string("?")));
        return;
    }
    // Must be worked out before the graph clip is dropped, and that must happen before
    // CurrentClip, which would otherwise return the graph clip's length.
    const bool same = stateHash == stateHash_ && !graphClip_;
    graphClip_.reset();
    stateHash_ = stateHash;
    const ClipRef clip = CurrentClip();
    const float length = clip ? clip->length : 0.0f;
    // 0.5 on a clip of 2 seconds starts at 1 second. Without a given time, replaying the current
    // state keeps its position.
    if (normalizedTime != kNoTime) time_ = normalizedTime * length;
    else if (!same) time_ = 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

ClipRef Animator::CurrentClip() const {
    if (graphClip_) return graphClip_;
    if (!runtimeAnimatorController) return nullptr;
    for (const auto& s : runtimeAnimatorController->States())
        if (StringToHash(s.name) == stateHash_) return runtimeAnimatorController->ClipOf(s);
    return nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    info.shortNameHash = stateHash_;
    if (const ClipRef clip = CurrentClip()) {
        info.length = clip->length;
        info.loop = clip->isLooping;
        // 5 seconds into a looping clip of 2 seconds gives 2.5: two full loops and half of the
        // third.
        info.normalizedTime = clip->length > 0 ? time_ / clip->length : 0.0f;
    }
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer != 0) return {};
    if (ClipRef clip = CurrentClip()) return {AnimatorClipInfo{std::move(clip), 1}};
    return {};
}

void Animator::PlayGraph(ClipRef clip, std::string outputName) {
    // stateHash_ is left alone, so the state info keeps reporting the earlier state's hash with
    // this clip's length.
    graphClip_ = std::move(clip);
    graphOutput_ = std::move(outputName);
    time_ = 0;
}

void Animator::Update(float deltaTime) {
    ++manualUpdates_;
    Advance(deltaTime);
}

void Animator::Update() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float dt) {
    const ClipRef clip = CurrentClip();
    if (!clip || clip->length <= 0 || dt <= 0 || speed <= 0) return;
    const float before = time_;
    float after = before + dt * speed;
    // A once clip holds its last pose; a looping one keeps counting, as its normalised time does.
    if (!clip->isLooping) after = std::min(after, clip->length);
    // Stored before the receiver runs, so a Play from inside it is not overwritten.
    time_ = after;
    if (!onAnimationEvent || clip->events.empty()) return;
    // Events passed in (before, after], loop by loop; collected first, the receiver may play another state.
    std::vector<const AnimationEvent*> due;
    const double len = clip->length;
    // For a looping clip of length 2 stepping from 1.5 to 4.2, base takes 0, 2 and 4. An event at
    // 0.1 is due at 2.1 and 4.1, one at 0.5 just at 2.5.
    for (double base = std::floor(before / len) * len; base <= after; base += len)
        for (const auto& e : clip->events) {
            const double at = base + e.time;
            if (at > before && at <= after) due.push_back(&e);
        }
    // The receiver may edit the clip's events or replace onAnimationEvent, so both are copied
    // before the first call.
    std::vector<AnimationEvent> copies;
    for (const auto* e : due) copies.push_back(*e);
    const auto receiver = onAnimationEvent;
    for (const auto& e : copies) {
        // A receiver may destroy this component, which ends the remaining calls.
        if (!IsAlive()) return;
        receiver(e.functionName, e.floatParameter);
    }
}

}  // namespace tovrane::engine
